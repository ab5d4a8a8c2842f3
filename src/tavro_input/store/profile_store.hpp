#pragma once

#include <tavro_input/model/error.hpp>
#include <tavro_input/reflect/ref.hpp>
#include <tavro_input/store/outcomes.hpp>
#include <tavro_input/store/preset_library.hpp>
#include <tavro_input/store/store_file.hpp>
#include <tavro_input/wire/profile_messages.hpp>

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavro_input {

/// The user's profiles over a library of presets: the host's own, or a client's mirror of it.
/// It sends and saves nothing; its outcomes tell the caller what to send and when to save.
///
/// Any thread may call any method, and each is one atomic step. A refusal changes nothing, and so
/// does a failure for want of memory, unless it comes once the change is whole.
class ProfileStore : public RefCounted {
public:
    explicit ProfileStore(Ref<PresetLibrary> presets = PresetLibrary::builtin()) : presets_(std::move(presets)) {}

    static Ref<ProfileStore> with_presets(Ref<PresetLibrary> presets);

    Ref<PresetLibrary> presets() const { return presets_; }
    std::vector<Profile> user_profiles() const;

    /// Each change by the host raises it by one, up to the largest value. A load or a mirror's update sets it.
    std::uint64_t revision() const;

    /// The app's own profile or preset, else `deleted`.
    ProfileChangedMessage current(std::string_view app_key) const;

    /// The app's own profile or preset, else the "*" profile or preset.
    std::optional<Profile> resolve(std::string_view app_key) const;

    // The host.

    /// Stores a valid profile in place of all that it overlaps, if it is newer than each of them;
    /// if there are none, it must be newer than the app's preset.
    UpsertOutcome upsert(Profile profile);

    DeleteOutcome delete_(std::string_view app_key);

    /// Upserts each profile that overlaps no user profile, and returns the changes.
    std::vector<ProfileChangedMessage> import_if_missing(std::vector<Profile> profiles);

    /// The user's profiles, then each preset that they do not wholly cover.
    ProfilesSnapshotMessage snapshot() const;

    /// The text of `profiles.json`.
    std::string save_json() const;

    /// Replaces everything with a store file or a bare array of profiles. Bad and duplicate entries
    /// are skipped and reported. An object without "profiles" loads as an empty store.
    [[nodiscard]] Result<LoadReport> load_json(std::string_view json);

    // The mirror. Its user profiles are all that the host sent, presets included.

    /// False when the message is older than the mirror, invalid or empty. A change replaces every
    /// profile that it overlaps, so until the next snapshot a partly covered preset can be missing.
    bool apply_changed(ProfileChangedMessage message);

    /// Takes the snapshot's valid profiles and its revision, even a lower one.
    void apply_snapshot(ProfilesSnapshotMessage snapshot);

private:
    // These need the lock held.
    const Profile* find(const AppClaim& claim) const;
    ProfileChangedMessage current_message(std::string_view app_key) const;
    bool holds_identical(const ClaimedProfile& entry) const;
    std::optional<std::string> why_stale(const ClaimedProfile& entry) const;
    std::optional<std::string> why_preset_stays(const ClaimedProfile& entry) const;

    const Ref<PresetLibrary> presets_;
    mutable std::mutex mutex_;
    StoreState state_;
};

template <>
inline constexpr auto declaration<ProfileStore> = object(
    "ProfileStore",
    "The user's profiles over a preset library: the host's store, or a client's mirror of it.");

}  // namespace tavro_input
