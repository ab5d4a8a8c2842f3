#include <tavro_input/store/admission.hpp>

#include <tavro_input/json/layout.hpp>
#include <tavro_input/json/write.hpp>
#include <tavro_input/profile/validation.hpp>
#include <tavro_input/text/message.hpp>

namespace tavro_input {
namespace {

/// A snapshot and a store file hold each profile inside their object and its "profiles" array. Every
/// other message and file that carries a profile wraps it in less. The JSON entry puts one more level
/// around its arguments and its answers, and reads its arguments with room for it.
constexpr std::size_t levels_around_a_listed_profile = 2;

/// Counting the profile's own object.
constexpr std::size_t deepest_profile = json::max_depth - levels_around_a_listed_profile;

}  // namespace

Result<void> check_travels(const Profile& profile) {
    // With every `extra` in it, also one that a writer would leave out for taking its text too deep.
    if (json::written_depth(profile) > deepest_profile) {
        return invalid_profile(interpolate("nested deeper than {} levels", deepest_profile));
    }
    if (const auto replaced = json::member_named_in_extra(profile)) {
        return invalid_profile(interpolate("{}: extra holds a member of that name", *replaced));
    }
    return {};
}

Result<void> check_storable(const Profile& profile) {
    if (Result<void> valid = validate_profile(profile, false); !valid) return valid;
    return check_travels(profile);
}

Result<void> check_acceptable(const ClaimedProfile& entry) {
    if (Result<void> storable = check_storable(entry.profile); !storable) return storable;
    if (entry.claim.is_empty()) return invalid_profile("appKey: appKey is empty");
    return {};
}

std::string identity_text(const Profile& profile) {
    return json::without_negative_zeros(json::write<json::Order::Sorted>(profile));
}

}  // namespace tavro_input
