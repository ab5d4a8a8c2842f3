#include <tavro_input/store/profile_store.hpp>

#include <tavro_input/model/constants.hpp>
#include <tavro_input/model/timestamp.hpp>
#include <tavro_input/store/admission.hpp>
#include <tavro_input/text/message.hpp>

#include <algorithm>
#include <limits>

namespace tavro_input {
namespace {

std::uint64_t next_revision(std::uint64_t revision) {
    // Were it to wrap, every mirror would take all later changes for old ones.
    return revision < std::numeric_limits<std::uint64_t>::max() ? revision + 1 : revision;
}

}  // namespace

Ref<ProfileStore> ProfileStore::with_presets(Ref<PresetLibrary> presets) {
    return make_ref<ProfileStore>(std::move(presets));
}

std::vector<Profile> ProfileStore::user_profiles() const {
    const std::scoped_lock lock(mutex_);
    return state_.users.copies();
}

std::uint64_t ProfileStore::revision() const {
    const std::scoped_lock lock(mutex_);
    return state_.revision;
}

ProfileChangedMessage ProfileStore::current(std::string_view app_key) const {
    const std::scoped_lock lock(mutex_);
    return current_message(app_key);
}

std::optional<Profile> ProfileStore::resolve(std::string_view app_key) const {
    const std::scoped_lock lock(mutex_);
    const Profile* own = find(AppClaim(app_key));
    return copy_of(own ? own : find(AppClaim(every_other_app_key())));
}

UpsertOutcome ProfileStore::upsert(Profile profile) {
    ClaimedProfile entry(std::move(profile));
    const std::scoped_lock lock(mutex_);
    const auto unchanged = [&](UpsertResult result, std::optional<std::string> reason) {
        return UpsertOutcome{result, false, state_.revision, current_message(entry.profile.app_key), std::move(reason)};
    };
    if (const Result<void> valid = check_acceptable(entry); !valid) {
        return unchanged(UpsertResult::Invalid, valid.error().to_string());
    }
    if (holds_identical(entry)) return unchanged(UpsertResult::Accepted, std::nullopt);
    if (auto reason = why_stale(entry)) return unchanged(UpsertResult::Stale, std::move(reason));

    state_.users.put(entry);
    state_.revision = next_revision(state_.revision);
    return {UpsertResult::Accepted, true, state_.revision, {state_.revision, std::move(entry.profile)}};
}

DeleteOutcome ProfileStore::delete_(std::string_view app_key) {
    const std::scoped_lock lock(mutex_);
    const bool removed = state_.users.remove_overlapping(AppClaim(app_key));
    if (removed) state_.revision = next_revision(state_.revision);

    DeleteOutcome outcome{removed, state_.revision, current_message(app_key)};
    if (removed && outcome.message.profile) outcome.revealed_preset = outcome.message.profile->preset;
    outcome.send_snapshot = outcome.revealed_preset.has_value();
    return outcome;
}

std::vector<ProfileChangedMessage> ProfileStore::import_if_missing(std::vector<Profile> profiles) {
    const std::scoped_lock lock(mutex_);
    // Gathered apart and added in one step, so that a failure imports none of them.
    ProfileList imported = state_.users.extension();
    std::uint64_t revision = state_.revision;
    std::vector<ProfileChangedMessage> changes;
    for (Profile& profile : profiles) {
        ClaimedProfile entry(std::move(profile));
        const bool has_own = state_.users.find(entry.claim) || imported.find(entry.claim);
        if (has_own || !check_acceptable(entry) || why_preset_stays(entry)) continue;
        revision = next_revision(revision);
        changes.push_back({revision, entry.profile});
        imported.append(std::move(entry));
    }
    state_.users.absorb(std::move(imported));
    state_.revision = revision;
    return changes;
}

ProfilesSnapshotMessage ProfileStore::snapshot() const {
    const std::scoped_lock lock(mutex_);
    ProfilesSnapshotMessage message{.revision = state_.revision, .profiles = state_.users.copies()};
    for (const auto& [claim, preset] : presets_->list()) {
        if (claim.is_empty() || !state_.users.covers(claim)) message.profiles.push_back(preset);
    }
    return message;
}

std::string ProfileStore::save_json() const {
    const std::scoped_lock lock(mutex_);
    return write_store_file(state_);
}

Result<LoadReport> ProfileStore::load_json(std::string_view json) {
    Result<LoadedStore> loaded = read_store_file(json);
    if (!loaded) return Failure(loaded.error());
    const auto count = std::min<std::size_t>(loaded->state.users.size(), std::numeric_limits<std::uint32_t>::max());

    const std::scoped_lock lock(mutex_);
    state_ = std::move(loaded->state);
    return LoadReport{static_cast<std::uint32_t>(count), state_.revision, std::move(loaded->skipped)};
}

bool ProfileStore::apply_changed(ProfileChangedMessage message) {
    const std::scoped_lock lock(mutex_);
    if (message.revision < state_.revision) return false;
    if (message.profile) {
        if (!check_storable(*message.profile)) return false;
        state_.users.put(ClaimedProfile(std::move(*message.profile)));
    } else if (message.deleted) {
        state_.users.remove_overlapping(AppClaim(*message.deleted));
    } else {
        return false;
    }
    state_.revision = message.revision;
    return true;
}

void ProfileStore::apply_snapshot(ProfilesSnapshotMessage snapshot) {
    StoreState state{.revision = snapshot.revision};
    for (Profile& profile : snapshot.profiles) {
        if (check_storable(profile)) state.users.append(ClaimedProfile(std::move(profile)));
    }
    const std::scoped_lock lock(mutex_);
    state_ = std::move(state);
}

const Profile* ProfileStore::find(const AppClaim& claim) const {
    const Profile* user = state_.users.find(claim);
    return user ? user : presets_->list().find(claim);
}

ProfileChangedMessage ProfileStore::current_message(std::string_view app_key) const {
    if (const Profile* own = find(AppClaim(app_key))) return {.revision = state_.revision, .profile = *own};
    return {.revision = state_.revision, .deleted = std::string(app_key)};
}

bool ProfileStore::holds_identical(const ClaimedProfile& entry) const {
    const std::string identity = identity_text(entry.profile);
    return std::ranges::any_of(state_.users.overlapping(entry.claim), [&](const ClaimedProfile* user) {
        return identity_text(user->profile) == identity;
    });
}

std::optional<std::string> ProfileStore::why_stale(const ClaimedProfile& entry) const {
    const std::vector<const ClaimedProfile*> overlapping = state_.users.overlapping(entry.claim);
    if (overlapping.empty()) return why_preset_stays(entry);

    // The rule of `profile_is_newer`, reading the client's timestamp only once however much it overlaps.
    const std::optional<Instant> edited = parse_rfc3339(entry.profile.updated_at);
    for (const ClaimedProfile* user : overlapping) {
        if (edited <= parse_rfc3339(user->profile.updated_at)) {
            return interpolate(
                "the host's profile {} ({}) is as new or newer", quote(user->profile.name), user->profile.updated_at);
        }
    }
    return std::nullopt;
}

std::optional<std::string> ProfileStore::why_preset_stays(const ClaimedProfile& entry) const {
    const Profile* preset = presets_->list().find(entry.claim);
    if (!preset || profile_is_newer(entry.profile, *preset)) return std::nullopt;
    return interpolate("not newer than the preset {}; the preset keeps applying", quote(preset->preset.value_or("")));
}

}  // namespace tavro_input
