#include <tavro_input/store/profile_list.hpp>

#include <algorithm>

namespace tavro_input {

std::vector<Profile> ProfileList::copies() const {
    std::vector<Profile> profiles;
    profiles.reserve(entries_.size());
    for (const ClaimedProfile& entry : *this) profiles.push_back(entry.profile);
    return profiles;
}

bool ProfileList::covers(const AppClaim& claim) const {
    return (!claim.is_every_other_app() || !every_other_app_places_.empty()) &&
           std::ranges::all_of(claim.keys(), [&](const std::string& key) { return places_by_key_.contains(key); });
}

const Profile* ProfileList::find(const AppClaim& claim) const {
    const std::vector<const Places*> claiming = places_claiming(claim);
    if (claiming.empty()) return nullptr;
    const Place first = std::ranges::min(
        claiming | std::views::transform([](const Places* places) { return *places->begin(); }));
    return &entries_.at(first).profile;
}

std::vector<const ClaimedProfile*> ProfileList::overlapping(const AppClaim& claim) const {
    std::vector<const ClaimedProfile*> entries;
    for (const Place place : places_overlapping(claim)) entries.push_back(&entries_.at(place));
    return entries;
}

void ProfileList::put(ClaimedProfile entry) {
    const Places places = places_overlapping(entry.claim);
    if (places.empty()) {
        append(std::move(entry));
        return;
    }
    for (const Place place : places) remove(place);
    insert(*places.begin(), std::move(entry));
}

bool ProfileList::remove_overlapping(const AppClaim& claim) {
    const Places places = places_overlapping(claim);
    for (const Place place : places) remove(place);
    return !places.empty();
}

std::vector<const ProfileList::Places*> ProfileList::places_claiming(const AppClaim& claim) const {
    std::vector<const Places*> claiming;
    if (claim.is_every_other_app() && !every_other_app_places_.empty()) claiming.push_back(&every_other_app_places_);
    for (const std::string& key : claim.keys()) {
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
    for (const std::string& key : entry.claim.keys()) places_by_key_[key].insert(place);
    entries_.emplace(place, std::move(entry));
}

void ProfileList::remove(Place place) {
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
