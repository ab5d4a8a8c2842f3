// Any bytes as a store file and as a preset file: a failed load changes nothing, and whatever a
// store holds afterwards survives its file and its snapshot.

#include "harness.hpp"

#include <tavro_input/profile/validation.hpp>
#include <tavro_input/store/profile_store.hpp>

using namespace tavro_input;

namespace {

void require_nothing_is_lost(const ProfileStore& store) {
    ProfileStore restarted;
    require(restarted.load_json(store.save_json()).value().skipped.empty());
    require(restarted.user_profiles() == store.user_profiles() && restarted.revision() == store.revision());

    const ProfilesSnapshotMessage snapshot = store.snapshot();
    require(decode_profiles_snapshot(encode_profiles_snapshot(snapshot)) == snapshot);
}

}  // namespace

void fuzz(std::string_view input) {
    ProfileStore store(PresetLibrary::from_profiles({}));
    store.upsert({.app_key = "before", .updated_at = "2024-01-01T00:00:00Z"});
    if (const std::string before = store.save_json(); !store.load_json(input)) require(store.save_json() == before);
    require_nothing_is_lost(store);

    const Result<PresetFile> file = parse_preset_file("id", input);
    if (!file) return;
    for (const Profile& preset : file->profiles) {
        require(preset.preset && validate_profile(preset, false));
        if (store.upsert(preset).changed) require(store.upsert(preset).result == UpsertResult::Accepted);
    }
    require_nothing_is_lost(store);
}
