#include <tavro_input/store/profile_list.hpp>

#include <algorithm>

namespace tavro_input {
namespace {

auto overlapping(const AppClaim& claim) {
    return [&claim](const ClaimedProfile& entry) { return entry.claim.overlaps(claim); };
}

}  // namespace

std::vector<Profile> ProfileList::copies() const {
    std::vector<Profile> profiles;
    profiles.reserve(entries_.size());
    for (const ClaimedProfile& entry : entries_) profiles.push_back(entry.profile);
    return profiles;
}

AppClaim ProfileList::whole_claim() const {
    AppClaim whole;
    for (const ClaimedProfile& entry : entries_) whole.add(entry.claim);
    return whole;
}

const Profile* ProfileList::find(const AppClaim& claim) const {
    const auto found = std::ranges::find_if(entries_, overlapping(claim));
    return found == entries_.end() ? nullptr : &found->profile;
}

void ProfileList::put(ClaimedProfile entry) {
    const auto first = std::ranges::find_if(entries_, overlapping(entry.claim));
    if (first == entries_.end()) {
        append(std::move(entry));
        return;
    }
    entries_.erase(std::remove_if(first + 1, entries_.end(), overlapping(entry.claim)), entries_.end());
    *first = std::move(entry);
}

bool ProfileList::remove_overlapping(const AppClaim& claim) { return std::erase_if(entries_, overlapping(claim)) > 0; }

}  // namespace tavro_input
