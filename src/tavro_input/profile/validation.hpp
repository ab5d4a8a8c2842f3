#pragma once

#include <tavro_input/model/error.hpp>
#include <tavro_input/profile/profile.hpp>
#include <tavro_input/reflect/record.hpp>

#include <string>
#include <vector>

namespace tavro_input {

struct ProfileIssue {
    std::string path{};
    std::string message{};
    bool unknown_value = false;
};

template <>
inline constexpr auto declaration<ProfileIssue> = record(
    "ProfileIssue",
    "One problem with a profile.",
    field("path", &ProfileIssue::path).doc("Where it is, as in groups[0].keys[2].action."),
    field("message", &ProfileIssue::message),
    field("unknown_value", &ProfileIssue::unknown_value).doc("A name that a newer version may know, not an error."));

/// Every problem: of the header, then of the Quick Keys, gestures, pen and fallbacks.
std::vector<ProfileIssue> profile_issues(const Profile& profile);

/// Fails with InvalidProfile at the first issue that counts. Unknown values count only when `strict`.
[[nodiscard]] Result<void> validate_profile(const Profile& profile, bool strict);

}  // namespace tavro_input
