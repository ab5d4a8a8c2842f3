/*
 * Builds preset libraries from JSON text or ready profiles, and looks presets up by app or id.
 * parse_preset_file parses the text and read_preset_file walks its entries; a bad entry becomes a
 * line in skipped while the rest carry on. from_files gathers the results of several files into
 * one library, and builtin does this once for the embedded ones. from_profiles skips the parsing
 * and applies only check_travels.
 */
#include <tavro_input/store/preset_library.hpp>

#include <tavro_input/model/constants.hpp>
#include <tavro_input/model/decode.hpp>
#include <tavro_input/store/admission.hpp>
#include <tavro_input/text/message.hpp>

#include <array>

namespace tavro_input {
namespace {

// The build makes this from the files in presets/.
constexpr auto BUILTIN_PRESET_FILES = std::to_array<PresetFileText>({
#include <builtin_presets.inc>
});

// An object counts as a wrapper only if "profiles" is an array and there is no "appKey"; any other
// object is taken as one profile. A root that is neither array nor object has no entries, so it
// yields neither profiles nor skipped lines. The span points into the value passed in, which must
// outlive it.
std::span<const json::Value> entries_of(const json::Value& file) {
    if (file.is_array()) return file.elements();
    if (!file.is_object()) return {};
    const json::Value* list = file.find("profiles");
    if (list && list->is_array() && !file.find("appKey")) return list->elements();
    return {&file, 1};
}

/// The profile, or why it is skipped.
std::expected<Profile, std::string> read_preset(const json::Value& entry) {
    auto profile = json::read<Profile>(entry);
    if (!profile) return std::unexpected(profile.error().message);
    if (const Result<void> storable = check_storable(*profile); !storable)
        return std::unexpected(storable.error().to_string());
    return std::move(*profile);
}

}  // namespace

Result<PresetFile> parse_preset_file(std::string_view id, std::string_view json) {
    // The value is parsed into this document, so it has to live until read_preset_file has
    // returned.
    json::Document document;
    const Result<json::Value> root = parse_json(document, json);
    if (!root) return Failure(root.error());
    return read_preset_file(id, *root);
}

PresetFile read_preset_file(std::string_view id, const json::Value& root) {
    PresetFile file;
    const std::span<const json::Value> entries = entries_of(root);
    for (std::size_t index = 0; index < entries.size(); ++index) {
        if (auto preset = read_preset(entries[index])) {
            // An entry's own preset id wins over the file's. Several entries without one therefore
            // share the file's id.
            if (!preset->preset) preset->preset = id;
            file.profiles.push_back(std::move(*preset));
        } else {
            // The index counts every entry, also those skipped before: a bad third entry of a file
            // with id "office" is reported as office[2].
            file.skipped.push_back(interpolate("{}[{}]: {}", id, index, preset.error()));
        }
    }
    return file;
}

// The static is set up once even if several threads call at the same moment, and each caller gets
// a Ref of its own.
Ref<PresetLibrary> PresetLibrary::builtin() {
    // Never destroyed: another thread may still be using it while the process exits.
    static const auto& library = *new Ref(from_files(BUILTIN_PRESET_FILES));
    return library;
}

Ref<PresetLibrary> PresetLibrary::from_profiles(std::vector<Profile> presets) {
    auto library = make_ref<PresetLibrary>();
    for (std::size_t index = 0; index < presets.size(); ++index) {
        // Validity is not asked here, unlike in read_preset, which goes through check_storable.
        if (const Result<void> travels = check_travels(presets[index]); !travels) {
            library->failures_.push_back(interpolate("presets[{}]: {}", index, travels.error().to_string()));
        } else {
            library->presets_.append(ClaimedProfile(std::move(presets[index])));
        }
    }
    return library;
}

Ref<PresetLibrary> PresetLibrary::from_files(std::span<const PresetFileText> files) {
    auto library = make_ref<PresetLibrary>();
    std::vector<std::string>& failures = library->failures_;
    for (const auto& [id, json] : files) {
        if (Result<PresetFile> file = parse_preset_file(id, json)) {
            library->append(std::move(file->profiles));
            failures.insert(failures.end(), file->skipped.begin(), file->skipped.end());
        } else {
            // Text that is not JSON costs one line for the whole file, and the loop goes on to the
            // next.
            failures.push_back(interpolate("{}: {}", id, file.error().to_string()));
        }
    }
    return library;
}

void PresetLibrary::append(std::vector<Profile> presets) {
    for (Profile& preset : presets) presets_.append(ClaimedProfile(std::move(preset)));
}

std::optional<Profile> PresetLibrary::every_other_app() const {
    return copy_of(presets_.find(AppClaim(every_other_app_key())));
}

std::optional<Profile> PresetLibrary::preset_for(std::string_view app_key) const {
    return copy_of(find_preset_for(app_key));
}

const Profile* PresetLibrary::find_preset_for(std::string_view app_key) const {
    return presets_.find(AppClaim::of_named_app(app_key));
}

// A linear search that returns the first match in list order, which matters when entries of one
// file share its id. A profile without an id matches nothing, not even an empty one.
std::optional<Profile> PresetLibrary::preset_with_id(std::string_view id) const {
    for (const ClaimedProfile& entry : presets_) {
        if (entry.profile.preset == id) return entry.profile;
    }
    return std::nullopt;
}

std::vector<Profile> builtin_presets() { return PresetLibrary::builtin()->presets(); }

}  // namespace tavro_input
