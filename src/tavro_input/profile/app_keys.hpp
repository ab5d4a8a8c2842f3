#pragma once

// Which apps a profile is for, and which of two profiles for one app wins.

#include <tavro_input/profile/profile.hpp>

#include <set>
#include <string>
#include <string_view>

namespace tavro_input {

/// Trimmed and in lower case, and of a Windows path only the file name. An empty result names no app.
std::string normalize_app_key(std::string_view app_key);

/// Whether it is "*" once trimmed. A path that merely normalises to "*" is not.
bool is_every_other_app_key(std::string_view app_key);

using AppKeys = std::set<std::string, std::less<>>;

/// The profile's key and aliases, normalised, without empty ones.
AppKeys profile_app_keys(const Profile& profile);

/// By its key or an alias. Falling back to the "*" profile is the store's rule, not this one's.
bool profile_applies_to(const Profile& profile, std::string_view app_key);

/// The apps that a profile, or a key being looked up, stands for: either every other app, or some
/// named ones. Keeping it saves normalising the same keys again.
class AppClaim {
public:
    explicit AppClaim(const Profile& profile);
    explicit AppClaim(std::string_view app_key);

    /// Takes even "*" for the name of an app, which only an alias can match.
    static AppClaim of_named_app(std::string_view app_key);

    /// Claims nothing.
    AppClaim() = default;

    bool is_empty() const { return !every_other_app_ && keys_.empty(); }
    bool is_every_other_app() const { return every_other_app_; }
    const AppKeys& keys() const { return keys_; }
    bool overlaps(const AppClaim& other) const;

    /// Widens this to claim all that `other` does too.
    void add(const AppClaim& other);

private:
    bool every_other_app_ = false;
    AppKeys keys_;
};

/// Whether both are for every other app, or neither is and they share a key or an alias.
bool profiles_overlap(const Profile& a, const Profile& b);

/// Last writer wins. An unreadable timestamp loses to every readable one.
bool profile_is_newer(const Profile& a, const Profile& b);

}  // namespace tavro_input
