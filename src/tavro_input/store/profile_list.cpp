/*
 * Keeps profiles ordered by place, with indexes that lead from each claimed key, and from the
 * claim on every other app, to the places claiming it. insert and remove keep the entries and both
 * indexes in step. Lookups collect places through places_claiming and then fetch the entries. put
 * prepares its new entry in a separate list first, so a failed allocation there leaves this list
 * as it was.
 */
#include <tavro_input/store/profile_list.hpp>

#include <algorithm>

namespace tavro_input {

std::vector<Profile> ProfileList::copies() const {
    std::vector<Profile> profiles;
    profiles.reserve(entries_.size());
    for (const ClaimedProfile& entry : *this) profiles.push_back(entry.profile);
    return profiles;
}

// Different entries may cover the claim between them; no single one has to claim all its keys.
bool ProfileList::covers(const AppClaim& claim) const {
    return (!claim.is_every_other_app() || !every_other_app_places_.empty()) &&
           std::ranges::all_of(claim.keys(), [&](const std::string& key) { return places_by_key_.contains(key); });
}

const Profile* ProfileList::find(const AppClaim& claim) const {
    const std::vector<const Places*> claiming = places_claiming(claim);
    if (claiming.empty()) return nullptr;
    // Each set is sorted, so its first element is its lowest place, and the lowest of those is the
    // earliest entry. Sets {4,7} and {2,9} give place 2.
    const Place first = std::ranges::min(
        claiming | std::views::transform([](const Places* places) { return *places->begin(); }));
    return &entries_.at(first).profile;
}

std::vector<const ClaimedProfile*> ProfileList::overlapping(const AppClaim& claim) const {
    std::vector<const ClaimedProfile*> entries;
    // The places come as a set, so an entry that shares two keys with the claim is listed once.
    for (const Place place : places_overlapping(claim)) entries.push_back(&entries_.at(place));
    return entries;
}

ProfileList ProfileList::extension() const {
    ProfileList extension;
    // Starting from the same next place keeps entries appended to the extension clear of the
    // places used here.
    extension.next_place_ = next_place_;
    return extension;
}

void ProfileList::absorb(ProfileList&& extension) noexcept {
    // Merging moves the nodes of the maps and sets over, allocating nothing. A key that both lists
    // claim stays behind in the extension's map, so its places move over one level down.
    entries_.merge(extension.entries_);
    every_other_app_places_.merge(extension.every_other_app_places_);
    places_by_key_.merge(extension.places_by_key_);
    // If a key has {1} here and {5} in the extension, it ends as {1,5}. The find cannot miss,
    // since a key stays behind only when this map already has it.
    for (auto& [key, places] : extension.places_by_key_) places_by_key_.find(key)->second.merge(places);
    next_place_ = std::max(next_place_, extension.next_place_);
}

void ProfileList::put(ClaimedProfile entry) {
    const Places replaced = places_overlapping(entry.claim);
    ProfileList addition = extension();
    if (replaced.empty()) {
        addition.append(std::move(entry));
    } else {
        // The new entry takes the lowest place it replaces, so it keeps its rank: one that
        // overlaps places 3 and 8 goes to 3.
        addition.insert(*replaced.begin(), std::move(entry));
    }
    // The old entries must go before absorb, because merging would leave the new one behind if its
    // place were still taken. Neither step throws.
    for (const Place place : replaced) remove(place);
    absorb(std::move(addition));
}

bool ProfileList::remove_overlapping(const AppClaim& claim) {
    // This is a copy of the places, as remove changes the index sets while the loop runs.
    const Places places = places_overlapping(claim);
    for (const Place place : places) remove(place);
    return !places.empty();
}

std::vector<const ProfileList::Places*> ProfileList::places_claiming(const AppClaim& claim) const {
    std::vector<const Places*> claiming;
    if (claim.is_every_other_app() && !every_other_app_places_.empty()) claiming.push_back(&every_other_app_places_);
    for (const std::string& key : claim.keys()) {
        // Sets returned from here are never empty, since remove drops a key with its last place;
        // find relies on this when it reads the first element.
        if (const auto found = places_by_key_.find(key); found != places_by_key_.end())
            claiming.push_back(&found->second);
    }
    return claiming;
}

ProfileList::Places ProfileList::places_overlapping(const AppClaim& claim) const {
    Places places;
    for (const Places* claiming : places_claiming(claim)) places.insert(claiming->begin(), claiming->end());
    return places;
}

void ProfileList::insert(Place place, ClaimedProfile entry) {
    if (entry.claim.is_every_other_app()) every_other_app_places_.insert(place);
    // The keys are read before the entry is moved into entries_ below.
    for (const std::string& key : entry.claim.keys()) places_by_key_[key].insert(place);
    entries_.emplace(place, std::move(entry));
}

// The place must be in the list, as neither lookup is checked. The entry is erased last because
// its claim supplies the keys.
void ProfileList::remove(Place place) noexcept {
    const auto entry = entries_.find(place);
    every_other_app_places_.erase(place);
    for (const std::string& key : entry->second.claim.keys()) {
        const auto places = places_by_key_.find(key);
        places->second.erase(place);
        if (places->second.empty()) places_by_key_.erase(places);
    }
    entries_.erase(entry);
}

}  // namespace tavro_input
