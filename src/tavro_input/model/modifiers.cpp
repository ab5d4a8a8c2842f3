#include <tavro_input/model/modifiers.hpp>

#include <tavro_input/text/message.hpp>
#include <tavro_input/text/unicode.hpp>

#include <array>
#include <utility>

namespace tavro_input {
namespace {

using namespace modifier;

/// The literal bits moved up by one, between caps lock (bit 0) and function (bit 5).
constexpr std::uint32_t all_vantrel_bits = 63;

struct Label {
    LiteralModifiers modifier;
    std::string_view text;
};

constexpr std::array<Label, 4> mac_labels{{{control, "⌃"}, {option, "⌥"}, {shift, "⇧"}, {command, "⌘"}}};
constexpr std::array<Label, 4> windows_labels{{{control, "Ctrl"}, {option, "Alt"}, {shift, "Shift"}, {command, "Win"}}};

}  // namespace

bool ModifierByte::read(json::Reader& reader, const json::Value& value, std::uint8_t& out) {
    std::int64_t number = 0;
    if (!reader.integer(value, number)) return false;
    if (!std::in_range<std::uint8_t>(number)) return reader.fail(interpolate("modifiers {} out of range", number));
    out = static_cast<std::uint8_t>(number);
    return true;
}

HostOs host_os_from_name(std::string_view name) {
    return equals_ignoring_ascii_case(trim(name), wire_name(HostOs::Windows)) ? HostOs::Windows : HostOs::Mac;
}

LiteralModifiers resolve_modifiers(StoredModifiers stored, HostOs host) {
    const LiteralModifiers primary = host == HostOs::Mac ? command : control;
    LiteralModifiers literal = stored & (shift | control | option);
    if (has_any(stored, command)) literal |= primary;
    if (has_any(stored, platform_key)) literal |= command;
    return literal;
}

bool makes_shortcuts(LiteralModifiers literal, HostOs host) {
    // On a Mac, Option types other characters.
    return has_any(literal, host == HostOs::Mac ? control | command : control | option | command);
}

std::string modifier_label(StoredModifiers stored, HostOs host) {
    const LiteralModifiers literal = resolve_modifiers(stored, host);
    std::string label;
    for (const auto& [modifier, text] : host == HostOs::Mac ? mac_labels : windows_labels) {
        if (!has_any(literal, modifier)) continue;
        if (host == HostOs::Windows && !label.empty()) label += '+';
        label += text;
    }
    return label;
}

Result<std::uint32_t> modifiers_to_vantrel(LiteralModifiers literal) {
    if (literal > all_literal) {
        return invalid_message(interpolate(
            "modifiers {} are not literal: only shift, control, option and command map to Vantrel", literal));
    }
    return std::uint32_t{literal} << 1;
}

Result<LiteralModifiers> modifiers_from_vantrel(std::uint32_t bits) {
    if (bits > all_vantrel_bits) {
        return invalid_message(interpolate("Vantrel modifier bits {} use bits other than 0 through 5", bits));
    }
    return static_cast<LiteralModifiers>(bits >> 1 & all_literal);
}

}  // namespace tavro_input
