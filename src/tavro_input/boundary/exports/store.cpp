/*
 * Publishes the presets and the profile store that lies over them, under tavro_input::presets and
 * tavro_input::store. A PresetLibrary supplies the read-only layer, and a ProfileStore adds the
 * user's profiles on top, which win over presets for the same app. A store plays one of two parts:
 * the host edits it with upsert, delete and import_if_missing, while a mirror follows through
 * apply_snapshot and apply_changed. The revision ties the two together, because a mirror uses it
 * to tell old changes from new. Saving and loading pass the whole store as JSON text.
 */
#include <tavro_input/boundary/export.hpp>
#include <tavro_input/store/profile_store.hpp>

namespace tavro_input::boundary {

namespace presets_module {
constexpr std::string_view module_path = "tavro_input::presets";

TAVRO_EXPORT_RECORD(PresetFile, PRESETFILE);
TAVRO_EXPORT_FUNCTION(builtin_presets, BUILTIN_PRESETS, "Every built-in preset, in order.");
// A bad entry does not fail the call, so a result with fewer presets than the file has entries is
// possible.
TAVRO_EXPORT_FUNCTION(parse_preset_file, PARSE_PRESET_FILE, "Reads a preset file, skipping bad entries.", id, json);

TAVRO_EXPORT_OBJECT(PresetLibrary, presetlibrary, PRESETLIBRARY);
// Bound to PresetLibrary::builtin and not to make_ref, so callers get the one shared library
// instead of building a new one.
TAVRO_EXPORT_CONSTRUCTOR(presetlibrary, builtin, PRESETLIBRARY_BUILTIN, &PresetLibrary::builtin,
                         "The built-in presets, shared by the whole process.");
// Validate the profiles first if they come from outside, because nothing is rejected here.
TAVRO_EXPORT_CONSTRUCTOR(presetlibrary, from_profiles, PRESETLIBRARY_FROM_PROFILES, &PresetLibrary::from_profiles,
                         "A library of these profiles, unchecked.", presets);
TAVRO_EXPORT_METHOD(presetlibrary, presets, PRESETLIBRARY_PRESETS, &PresetLibrary::presets, "Every preset, in order.");
TAVRO_EXPORT_METHOD(presetlibrary, failures, PRESETLIBRARY_FAILURES, &PresetLibrary::failures,
                    "One line for each file or entry that did not load.");
TAVRO_EXPORT_METHOD(presetlibrary, every_other_app, PRESETLIBRARY_EVERY_OTHER_APP, &PresetLibrary::every_other_app,
                    "The * preset, if any.");
// An app without its own preset gives nothing here even when a * preset exists; ask
// every_other_app for that one.
TAVRO_EXPORT_METHOD(presetlibrary, preset_for, PRESETLIBRARY_PRESET_FOR, &PresetLibrary::preset_for,
                    "The preset made for this app; never the * preset.", app_key);
TAVRO_EXPORT_METHOD(presetlibrary, preset_with_id, PRESETLIBRARY_PRESET_WITH_ID, &PresetLibrary::preset_with_id,
                    "The preset with exactly this id.", id);
}  // namespace presets_module

namespace store_module {
constexpr std::string_view module_path = "tavro_input::store";

TAVRO_EXPORT_ENUM(UpsertResult, UPSERTRESULT);
TAVRO_EXPORT_RECORD(UpsertOutcome, UPSERTOUTCOME);
TAVRO_EXPORT_RECORD(DeleteOutcome, DELETEOUTCOME);
TAVRO_EXPORT_RECORD(LoadReport, LOADREPORT);

TAVRO_EXPORT_OBJECT(ProfileStore, profilestore, PROFILESTORE);
TAVRO_EXPORT_CONSTRUCTOR(profilestore, new, PROFILESTORE_NEW, &make_ref<ProfileStore>,
                         "An empty store over the built-in presets.");
TAVRO_EXPORT_CONSTRUCTOR(profilestore, with_presets, PROFILESTORE_WITH_PRESETS, &ProfileStore::with_presets,
                         "An empty store over these presets.", presets);
// A profile with aliases may replace several stored ones, and a single newer one among them is
// enough to refuse it. Check the outcome, since a refusal is a normal result.
TAVRO_EXPORT_METHOD(profilestore, upsert, PROFILESTORE_UPSERT, &ProfileStore::upsert,
                    "Stores a valid profile that is newer than all it would replace.", profile);
// Bound to delete_ because delete is a keyword in C++. Presets are untouched, so the app may still
// have one afterwards.
TAVRO_EXPORT_METHOD(profilestore, delete, PROFILESTORE_DELETE, &ProfileStore::delete_,
                    "Forgets the user's profiles for an app.", app_key);
// Does not fall back to the * entry; use resolve to learn what really applies to an app.
TAVRO_EXPORT_METHOD(profilestore, current, PROFILESTORE_CURRENT, &ProfileStore::current,
                    "The app's own profile or preset, else deleted.", app_key);
TAVRO_EXPORT_METHOD(profilestore, resolve, PROFILESTORE_RESOLVE, &ProfileStore::resolve,
                    "What applies to an app, falling back to the * profile or preset.", app_key);
TAVRO_EXPORT_METHOD(profilestore, import_if_missing, PROFILESTORE_IMPORT_IF_MISSING, &ProfileStore::import_if_missing,
                    "Upserts those whose apps have no user profile yet, and returns the changes.", profiles);
TAVRO_EXPORT_METHOD(profilestore, snapshot, PROFILESTORE_SNAPSHOT, &ProfileStore::snapshot,
                    "The user's profiles, then each preset that they do not wholly cover.");
TAVRO_EXPORT_METHOD(profilestore, user_profiles, PROFILESTORE_USER_PROFILES, &ProfileStore::user_profiles,
                    "The stored profiles, in order.");
TAVRO_EXPORT_METHOD(profilestore, revision, PROFILESTORE_REVISION, &ProfileStore::revision,
                    "Each change by the host raises it; a load or a mirror's update sets it.");
TAVRO_EXPORT_METHOD(profilestore, presets, PROFILESTORE_PRESETS, &ProfileStore::presets,
                    "The library that the store lies over.");
// A mirror must use this and not upsert, which would raise the revision on its own and put it out
// of step with the host.
TAVRO_EXPORT_METHOD(profilestore, apply_changed, PROFILESTORE_APPLY_CHANGED, &ProfileStore::apply_changed,
                    "Mirror: applies a change. False when it is old, invalid or empty.", message);
// Apply a snapshot first and changes after it: it sets the revision against which later changes
// are judged.
TAVRO_EXPORT_METHOD(profilestore, apply_snapshot, PROFILESTORE_APPLY_SNAPSHOT, &ProfileStore::apply_snapshot,
                    "Mirror: replaces everything with the snapshot's valid profiles.", snapshot);
TAVRO_EXPORT_METHOD(profilestore, save_json, PROFILESTORE_SAVE_JSON, &ProfileStore::save_json,
                    "The text of profiles.json.");
// User profiles that were not saved before this call are lost.
TAVRO_EXPORT_METHOD(profilestore, load_json, PROFILESTORE_LOAD_JSON, &ProfileStore::load_json,
                    "Replaces everything with a store file, skipping bad entries.", json);
}  // namespace store_module

}  // namespace tavro_input::boundary
