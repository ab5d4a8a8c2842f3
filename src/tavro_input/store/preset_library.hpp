#pragma once

// A preset is a profile that applies to an app until the user stores one of their own.

#include <tavro_input/model/error.hpp>
#include <tavro_input/reflect/record.hpp>
#include <tavro_input/reflect/ref.hpp>
#include <tavro_input/store/profile_list.hpp>

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tavro_input {

struct PresetFile {
    std::vector<Profile> profiles{};
    std::vector<std::string> skipped{};
};

template <>
inline constexpr auto declaration<PresetFile> = record(
    "PresetFile",
    "What was read from one preset file.",
    field("profiles", &PresetFile::profiles).doc("The valid ones; each without a preset id got the file's."),
    field("skipped", &PresetFile::skipped).doc("One line for each entry left out, with the reason."));

/// Reads one profile, an array of them, or {"profiles":[…]}. Fails only for text that is not JSON.
[[nodiscard]] Result<PresetFile> parse_preset_file(std::string_view id, std::string_view json);

/// The same for a file that is parsed already.
PresetFile read_preset_file(std::string_view id, const json::Value& root);

struct PresetFileText {
    std::string_view id{};
    std::string_view json{};
};

/// Never changes once made, so any thread may read it without a lock.
class PresetLibrary : public RefCounted {
public:
    /// The one library of the process, parsed on first use.
    static Ref<PresetLibrary> builtin();

    /// Takes the profiles as they are, valid or not. Only one that would not come back whole from a
    /// snapshot is left out, with a line in `failures`.
    static Ref<PresetLibrary> from_profiles(std::vector<Profile> presets);

    static Ref<PresetLibrary> from_files(std::span<const PresetFileText> files);

    std::vector<Profile> presets() const { return presets_.copies(); }

    /// One line for each file or entry that did not load.
    std::vector<std::string> failures() const { return failures_; }

    /// The "*" preset.
    std::optional<Profile> every_other_app() const;

    /// The preset made for this app, by its key or an alias; never the "*" preset.
    std::optional<Profile> preset_for(std::string_view app_key) const;

    /// The same without a copy: null, or valid as long as the library.
    const Profile* find_preset_for(std::string_view app_key) const;

    /// Ids are compared exactly.
    std::optional<Profile> preset_with_id(std::string_view id) const;

    const ProfileList& list() const { return presets_; }

private:
    void append(std::vector<Profile> presets);

    ProfileList presets_;
    std::vector<std::string> failures_;
};

template <>
inline constexpr auto declaration<PresetLibrary> = object("PresetLibrary", "A fixed set of presets, by app and by id.");

std::vector<Profile> builtin_presets();

}  // namespace tavro_input
