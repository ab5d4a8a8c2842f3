#include <tavro_input/profile/app_keys.hpp>

#include <tavro_input/model/constants.hpp>
#include <tavro_input/model/timestamp.hpp>
#include <tavro_input/text/unicode.hpp>

#include <algorithm>

namespace tavro_input {
namespace {

bool ends_in_exe(std::string_view key) {
    constexpr std::string_view exe = ".exe";
    return key.size() >= exe.size() && equals_ignoring_ascii_case(key.substr(key.size() - exe.size()), exe);
}

bool is_windows_path(std::string_view key) { return key.contains('\\') || (key.contains('/') && ends_in_exe(key)); }

void add_normalized(AppKeys& keys, std::string_view app_key) {
    if (std::string key = normalize_app_key(app_key); !key.empty()) keys.insert(std::move(key));
}

}  // namespace

std::string normalize_app_key(std::string_view app_key) {
    std::string_view key = trim(app_key);
    if (is_windows_path(key)) key = trim(key.substr(key.find_last_of("\\/") + 1));
    return to_lowercase(key);
}

bool is_every_other_app_key(std::string_view app_key) { return trim(app_key) == every_other_app_key(); }

AppKeys profile_app_keys(const Profile& profile) {
    AppKeys keys;
    add_normalized(keys, profile.app_key);
    if (profile.aliases) {
        for (const std::string& alias : *profile.aliases) add_normalized(keys, alias);
    }
    return keys;
}

bool profile_applies_to(const Profile& profile, std::string_view app_key) {
    const std::string wanted = normalize_app_key(app_key);
    const auto matches = [&](std::string_view key) { return normalize_app_key(key) == wanted; };
    if (wanted.empty()) return false;
    return matches(profile.app_key) || (profile.aliases && std::ranges::any_of(*profile.aliases, matches));
}

AppClaim::AppClaim(const Profile& profile) : every_other_app_(is_every_other_app_key(profile.app_key)) {
    if (!every_other_app_) keys_ = profile_app_keys(profile);
}

AppClaim::AppClaim(std::string_view app_key) : every_other_app_(is_every_other_app_key(app_key)) {
    if (!every_other_app_) add_normalized(keys_, app_key);
}

AppClaim AppClaim::of_named_app(std::string_view app_key) {
    AppClaim claim;
    add_normalized(claim.keys_, app_key);
    return claim;
}

bool AppClaim::overlaps(const AppClaim& other) const {
    if (other.keys_.size() > keys_.size()) return other.overlaps(*this);
    return (every_other_app_ && other.every_other_app_) ||
           std::ranges::any_of(other.keys_, [&](const std::string& key) { return keys_.contains(key); });
}

void AppClaim::add(const AppClaim& other) {
    every_other_app_ = every_other_app_ || other.every_other_app_;
    keys_.insert(other.keys_.begin(), other.keys_.end());
}

bool profiles_overlap(const Profile& a, const Profile& b) { return AppClaim(a).overlaps(AppClaim(b)); }

bool profile_is_newer(const Profile& a, const Profile& b) { return compare_timestamps(a.updated_at, b.updated_at) > 0; }

}  // namespace tavro_input
