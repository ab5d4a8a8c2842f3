#pragma once

#include <tavro_input/profile/app_keys.hpp>
#include <tavro_input/profile/profile.hpp>

#include <optional>
#include <utility>
#include <vector>

namespace tavro_input {

/// A profile with its keys already normalised.
struct ClaimedProfile {
    AppClaim claim;
    Profile profile;

    explicit ClaimedProfile(Profile whole) : claim(whole), profile(std::move(whole)) {}
};

/// Profiles in an order that matters: a lookup takes the first match.
class ProfileList {
public:
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    std::size_t size() const { return entries_.size(); }

    std::vector<Profile> copies() const;

    /// All that its profiles claim together.
    AppClaim whole_claim() const;

    /// The first profile that overlaps `claim`, or null. Valid until the list changes.
    const Profile* find(const AppClaim& claim) const;

    void append(ClaimedProfile entry) { entries_.push_back(std::move(entry)); }

    /// Replaces every profile that `entry` overlaps, in the place of the first; else appends.
    void put(ClaimedProfile entry);

    /// Whether there was any.
    bool remove_overlapping(const AppClaim& claim);

private:
    std::vector<ClaimedProfile> entries_;
};

inline std::optional<Profile> copy_of(const Profile* found) { return found ? std::optional(*found) : std::nullopt; }

}  // namespace tavro_input
