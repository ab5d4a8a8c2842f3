#pragma once

// The few methods that do more than call one operation.

#include <tavro_input/json/writer.hpp>
#include <tavro_input/json_api/arguments.hpp>
#include <tavro_input/profile/validation.hpp>
#include <tavro_input/wire/pencil.hpp>

namespace tavro_input {

struct ValidationReport {
    bool valid = false;
    std::optional<std::string> error{};
    std::vector<ProfileIssue> issues{};
};

template <>
inline constexpr auto declaration<ValidationReport> = record(
    "ValidationReport",
    "The answer of profile.validate.",
    field("valid", &ValidationReport::valid),
    field("error", &ValidationReport::error).null_when_absent(),
    field("issues", &ValidationReport::issues));

struct LatchReport {
    StoredModifiers latched = 0;
    StoredModifiers held = 0;
    StoredModifiers active = 0;
    bool one_shot = false;
};

template <>
inline constexpr auto declaration<LatchReport> = record(
    "LatchReport",
    "The answer of latchState.state.",
    field("latched", &LatchReport::latched),
    field("held", &LatchReport::held),
    field("active", &LatchReport::active),
    field("one_shot", &LatchReport::one_shot));

namespace json_api {

std::optional<std::uint16_t> hid_of_named_key(std::string_view name);

/// Every failure is InvalidMessage, a syntax error too.
[[nodiscard]] Result<void> validate_key_shortcut_text(std::string_view text);

/// The argument's reader has done the decoding.
Profile decoded_profile(Profile profile);

/// The same.
PresetFile parsed_preset_file(PresetFile file);

ValidationReport validation_report(const Profile& profile, bool strict);

[[nodiscard]] Result<std::string> key_packet_as_hex(const KeyPacket& packet);
[[nodiscard]] Result<std::string> pencil_packet_as_hex(std::span<const PencilSample> samples, bool pen_v2);

std::optional<std::string> builtin_preset_id(std::string_view app_key);

/// Over the built-in presets when `presets` is empty.
Ref<ProfileStore> new_profile_store(Ref<PresetLibrary> presets);

/// Four separate reads, between which another thread may change the latch.
LatchReport latch_report(const Ref<LatchState>& latch);

std::optional<GestureMessage>
track_contacts(const Contacts& points, const Ref<TwoFingerTracker>& tracker, double width, double height);

[[nodiscard]] Result<void> release_handle(Arguments& arguments, json::Writer& writer);

}  // namespace json_api
}  // namespace tavro_input
