#pragma once

// Keys by their physical position: the USB HID usage that the key has on a US keyboard.

#include <tavro_input/model/modifiers.hpp>
#include <tavro_input/reflect/record.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tavro_input {

struct UsKey {
    std::uint16_t hid = 0;
    bool shift = false;

    bool operator==(const UsKey&) const = default;
};

template <>
inline constexpr auto declaration<UsKey> = record(
    "UsKey",
    "Where a character sits on a US keyboard.",
    field("hid", &UsKey::hid),
    field("shift", &UsKey::shift).doc("Whether Shift is needed to type it."));

struct HostKey {
    std::uint16_t hid_usage = 0;
    LiteralModifiers modifiers = 0;

    bool operator==(const HostKey&) const = default;
};

template <>
inline constexpr auto declaration<HostKey> = record(
    "HostKey",
    "A key as the host receives it.",
    field("hid_usage", &HostKey::hid_usage),
    field("modifiers", &HostKey::modifiers).doc("Literal modifiers."));

bool is_modifier_hid(std::uint16_t hid);

/// None for what a US keyboard cannot type.
std::optional<UsKey> us_key_for_code_point(char32_t code_point);

/// The same for a text, which must be exactly one character.
std::optional<UsKey> us_key_for_char(std::string_view character);

/// The printing character, or the space, that this key types.
std::optional<std::string> us_key_for_hid(std::uint16_t hid, bool shift);

/// A key of the tablet's own keyboard. On Windows ⌘ acts as Ctrl, the ⌘ keys themselves included.
HostKey hardware_key_for_host(std::uint16_t hid, StoredModifiers stored, HostOs host);

}  // namespace tavro_input
