/*
 * Turns the members of one call's arguments object into typed values. A member is looked up by
 * `find_required` or `find_given`, then read by `reader_` or by a decoder of its own, and the
 * result goes into the caller's `out`. Whatever goes wrong ends in `fail`, which keeps the error
 * in `failure_` and returns false, so the caller must stop there and collect it with
 * `take_failure`.
 */
#include <tavro_input/json_api/arguments.hpp>

#include <tavro_input/model/decode.hpp>
#include <tavro_input/text/hex.hpp>
#include <tavro_input/text/message.hpp>
#include <tavro_input/text/unicode.hpp>
#include <tavro_input/text/utf8.hpp>

namespace tavro_input::json_api {
namespace {

// Elements after the fourth are never looked at, so an array of six numbers reads as its first
// four.
struct FirstFourNumbers {
    static bool read(json::Reader& reader, const json::Value& value, Contacts& out) {
        constexpr std::string_view expected = "an array of length 4";
        if (!value.is_array()) return reader.wrong_type(value, expected);
        for (std::size_t index = 0; index < out.size(); ++index) {
            // Checked before each element is indexed, so a short array is never read past its end.
            // With [1, 2] the loop stores two numbers, then fails at index 2 with "invalid length
            // 2". An element before the gap that is no number is reported first.
            if (index == value.elements().size())
                return reader.fail(interpolate("invalid length {}, expected {}", index, expected));
            if (!reader.number(value.elements()[index], out[index])) return false;
        }
        return true;
    }
};

/// A sequence of names, each read straight into its flag.
struct CapabilityNames {
    // Flags are added to what `out` holds already, so the caller has to clear it first.
    static bool read(json::Reader& reader, const json::Value& value, HostCapabilities& out) {
        if (!reader.expect_array(value)) return false;
        for (const json::Value& element : value.elements()) {
            std::string_view name;
            if (!reader.string(element, name)) return false;
            advertise(out, name);
        }
        return true;
    }
};

// Goes by whole characters, not bytes, so a character of several bytes is kept or dropped as one.
std::string without_white_space(std::string_view text) {
    std::string kept;
    for (const Character character : Characters(text)) {
        if (!is_white_space(character.code_point)) kept += character.bytes;
    }
    return kept;
}

}  // namespace

const json::Value* Arguments::find_given(std::string_view name) const {
    const json::Value* value = object_.find(name);
    return value && !value->is_null() ? value : nullptr;
}

// `out` owns nothing: for a value that is not a string it views `json_text_`, which a second call
// would overwrite. An explicit null counts as present and is written out as text.
bool Arguments::read_json_text(std::string_view name, std::string_view& out) {
    const json::Value* value = find_required(name);
    if (!value) return false;
    if (!value->is_string()) json_text_ = json::compact_text(*value);
    out = value->is_string() ? value->as_string() : json_text_;
    return true;
}

bool Arguments::read_profile_text(std::string_view name, Profile& out) {
    const json::Value* value = find_required(name);
    if (!value) return false;
    // A value given directly would parse back to itself, so it is not written out first.
    Result<Profile> profile = value->is_string() ? decode_profile(value->as_string())
                                                 : decode_value<Profile>(*value, ErrorKind::InvalidProfile);
    // The decoder's error is passed on as it is, without the argument's name that `fail_to_read`
    // would put before it.
    if (!profile) return fail(Failure(profile.error()));
    out = std::move(*profile);
    return true;
}

bool Arguments::read_preset_file_text(std::string_view name, PresetFile& out) {
    std::string_view id;
    // Read first, so a missing `id` is reported ahead of a missing file.
    if (!read("id", id)) return false;
    const json::Value* value = find_required(name);
    if (!value) return false;
    // As for a profile, a value given directly is not written out first.
    Result<PresetFile> file = value->is_string() ? parse_preset_file(id, value->as_string())
                                                 : read_preset_file(id, *value);
    if (!file) return fail(Failure(file.error()));
    out = std::move(*file);
    return true;
}

bool Arguments::read_capabilities(std::string_view name, HostCapabilities& out) {
    const json::Value* value = find_given(name);
    if (!value) {
        out = all_host_capabilities();
        return true;
    }
    // An empty array therefore leaves the flags at their initial values, unlike an absent member,
    // which gives every capability.
    out = {};
    return read<CapabilityNames>(name, *value, out);
}

bool Arguments::read_hex(std::string_view name, std::vector<std::uint8_t>& out) {
    std::string_view text;
    if (!read(name, text)) return false;
    // White space goes before the digits are counted, so "0a 1" has three digits and fails, while
    // "0 a" is one byte.
    const std::string digits = without_white_space(text);
    if (digits.size() % 2 != 0 || !is_ascii(digits)) return fail(invalid_arguments("hex has an odd length"));

    out.reserve(digits.size() / 2);
    for (std::size_t index = 0; index < digits.size(); index += 2) {
        const std::optional<unsigned> high = hex_digit_value(digits[index]);
        const std::optional<unsigned> low = hex_digit_value(digits[index + 1]);
        if (!high || !low) return fail(invalid_arguments("hex has a non-hex digit"));
        // The first digit is the high half: "3f" gives 3 << 4 | 15, which is 63. Bytes are
        // appended, so `out` should come in empty, and after a failure it may hold those read so
        // far.
        out.push_back(static_cast<std::uint8_t>(*high << 4 | *low));
    }
    return true;
}

bool Arguments::read_contacts(std::string_view name, Contacts& out) { return read<FirstFourNumbers>(name, out); }

const json::Value* Arguments::find_required(std::string_view name) {
    const json::Value* value = object_.find(name);
    if (!value) fail(invalid_arguments(interpolate("missing argument {}", quote(name))));
    return value;
}

// Takes the error out of the reader and keeps only its message, so any misread argument is
// reported as invalid arguments.
bool Arguments::fail_to_read(std::string_view name) {
    return fail(invalid_arguments(interpolate("argument {}: {}", quote(name), reader_.take_error().message)));
}

bool Arguments::fail(Failure failure) {
    failure_ = std::move(failure.error());
    return false;
}

}  // namespace tavro_input::json_api
