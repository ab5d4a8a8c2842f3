#pragma once

#include <tavro_input/profile/app_keys.hpp>
#include <tavro_input/profile/profile.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <ranges>
#include <set>
#include <string>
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
///
/// Beside the profiles it keeps their places by normalised key, and apart from those the places of
/// the profiles for every other app. So finding the profiles that a claim overlaps, and each change,
/// costs time logarithmic in the length of the list.
class ProfileList {
public:
    auto begin() const { return std::views::values(entries_).begin(); }
    auto end() const { return std::views::values(entries_).end(); }
    std::size_t size() const { return entries_.size(); }

    std::vector<Profile> copies() const;

    /// Whether its profiles together claim all that `claim` does.
    bool covers(const AppClaim& claim) const;

    /// The first profile that overlaps `claim`, or null. Valid until that profile is replaced or removed.
    const Profile* find(const AppClaim& claim) const;

    /// Every profile that overlaps `claim`, in order. Valid until the list changes.
    std::vector<const ClaimedProfile*> overlapping(const AppClaim& claim) const;

    /// For a list that is being built: a failure leaves it part built.
    void append(ClaimedProfile entry) { insert(next_place_++, std::move(entry)); }

    /// An empty list whose places follow this one's. What is appended to it can be added here with
    /// `absorb`, in one step that cannot fail.
    ProfileList extension() const;
    void absorb(ProfileList&& extension) noexcept;

    /// Replaces every profile that `entry` overlaps, in the place of the first; else appends.
    /// A failure changes nothing.
    void put(ClaimedProfile entry);

    /// Whether there was any. A failure changes nothing.
    bool remove_overlapping(const AppClaim& claim);

private:
    /// Rises along the list; a profile that replaces others takes the place of the first of them.
    using Place = std::uint64_t;
    using Places = std::set<Place>;

    /// The places claimed by each of the claim's keys, and by every other app if it is for those.
    /// None is empty.
    std::vector<const Places*> places_claiming(const AppClaim& claim) const;
    Places places_overlapping(const AppClaim& claim) const;

    void insert(Place place, ClaimedProfile entry);
    void remove(Place place) noexcept;

    std::map<Place, ClaimedProfile> entries_;
    std::map<std::string, Places, std::less<>> places_by_key_;
    Places every_other_app_places_;
    Place next_place_ = 0;
};

inline std::optional<Profile> copy_of(const Profile* found) { return found ? std::optional(*found) : std::nullopt; }

}  // namespace tavro_input
