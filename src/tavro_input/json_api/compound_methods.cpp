/*
 * Adapts library operations to the shape that a method row calls: plain arguments in, one writable
 * answer out. Most functions here only convert a result, as packets into hex text or several reads
 * into one report. `release_handle` is the exception, for it takes the arguments and the writer
 * itself.
 */
#include <tavro_input/json_api/compound_methods.hpp>

#include <tavro_input/text/hex.hpp>
#include <tavro_input/wire/codec.hpp>

namespace tavro_input::json_api {
namespace {

Result<std::string> as_hex(const auto& bytes) {
    if (!bytes) return Failure(bytes.error());
    return hex_text(*bytes);
}

}  // namespace

std::optional<std::uint16_t> hid_of_named_key(std::string_view name) {
    if (const std::optional<NamedKey> key = named_key_from_name(name)) return named_key_hid(*key);
    return std::nullopt;
}

// Only the detail of the decoder's error is kept, and its kind is replaced. The decoded message is
// dropped.
Result<void> validate_key_shortcut_text(std::string_view text) {
    const Result<KeyShortcutMessage> message = decode_key_shortcut(text);
    if (!message) return invalid_message(message.error().detail);
    return {};
}

Profile decoded_profile(Profile profile) { return profile; }

PresetFile parsed_preset_file(PresetFile file) { return file; }

// An invalid profile is an answer, not a failed call: `valid` is false and `error` holds the text.
// The issues are gathered either way.
ValidationReport validation_report(const Profile& profile, bool strict) {
    const Result<void> valid = validate_profile(profile, strict);
    ValidationReport report{.valid = valid.has_value(), .issues = profile_issues(profile)};
    if (!valid) report.error = valid.error().to_string();
    return report;
}

Result<std::string> key_packet_as_hex(const KeyPacket& packet) { return as_hex(encode_key_packet(packet)); }

Result<std::string> pencil_packet_as_hex(std::span<const PencilSample> samples, bool pen_v2) {
    return as_hex(encode_pencil_packet(samples, pen_v2));
}

// Empty in two cases: no preset is found for the app, or the one found has no preset id of its
// own.
std::optional<std::string> builtin_preset_id(std::string_view app_key) {
    const Ref<PresetLibrary> library = PresetLibrary::builtin();
    const Profile* preset = library->find_preset_for(app_key);
    return preset ? preset->preset : std::nullopt;
}

Ref<ProfileStore> new_profile_store(Ref<PresetLibrary> presets) {
    return presets ? ProfileStore::with_presets(std::move(presets)) : make_ref<ProfileStore>();
}

LatchReport latch_report(const Ref<LatchState>& latch) {
    return {latch->latched(), latch->held(), latch->active(), latch->one_shot()};
}

std::optional<GestureMessage>
track_contacts(const Contacts& points, const Ref<TwoFingerTracker>& tracker, double width, double height) {
    const auto [x1, y1, x2, y2] = points;
    return tracker->touches(x1, y1, x2, y2, width, height);
}

// Reads the handle as a bare number without looking up its object, so any kind can be released,
// and a handle that is not in the table answers false instead of failing.
Result<void> release_handle(Arguments& arguments, json::Writer& writer) {
    std::uint64_t handle = 0;
    if (!arguments.read("handle", handle)) return arguments.take_failure();
    json::write_into<json::Order::Declared>(writer, arguments.table().remove(handle));
    return {};
}

}  // namespace tavro_input::json_api
