/*
 * Covers committed text, a key named by what it means, and a key named by its position. The first
 * two travel as JSON by their records, the third as a packet of fixed size. They differ in what is
 * checked: text only for its types, a shortcut on decoding but not on encoding, and a packet both
 * ways.
 */
#pragma once

// The three ways in which a client types on the host.

#include <tavro_input/json/rules.hpp>
#include <tavro_input/model/error.hpp>
#include <tavro_input/model/key_spec.hpp>
#include <tavro_input/model/modifiers.hpp>
#include <tavro_input/reflect/enumeration.hpp>
#include <tavro_input/reflect/record.hpp>

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tavro_input {

// The deletion comes before the typing, so one message can correct a word: "the" with a count of 3
// replaces the three characters before it.
struct TextMessage {
    std::string text{};
    std::uint32_t replace_before = 0;

    bool operator==(const TextMessage&) const = default;
};

/// Reads any signed 64-bit integer as the nearest count.
struct ClampedCount {
    // Forgives only the range. A value that the reader does not take as an integer still fails the
    // message.
    static bool read(json::Reader& reader, const json::Value& value, std::uint32_t& out);
};

template <>
inline constexpr auto declaration<TextMessage> = record(
    "TextMessage",
    "Committed text for the host to type.",
    field("text", &TextMessage::text),
    field("replace_before", &TextMessage::replace_before)
        .rule<ClampedCount>()
        .or_default()
        .doc("Characters to delete first."));

// Tap is the default in a shortcut, so a sender that knows only whole key strokes can leave the
// phase out.
enum class KeyPhase : std::uint8_t { Tap, Down, Up };

template <>
inline constexpr auto declaration<KeyPhase> = enumeration<KeyPhase>(
    "KeyPhase",
    "Whether a key is pressed and released, only pressed, or only released.",
    {
        {KeyPhase::Tap, "tap"},
        {KeyPhase::Down, "down"},
        {KeyPhase::Up, "up"},
    });

// The key is the only member without a default in the record. Validation checks the key and the
// modifiers, but does not tie auto_repeat to the phase, so a tap with auto_repeat set is accepted.
struct KeyShortcutMessage {
    KeySpec key{};
    LiteralModifiers modifiers = 0;
    KeyPhase phase = KeyPhase::Tap;
    // Called repeat on the wire, and left out when false.
    bool auto_repeat = false;

    bool operator==(const KeyShortcutMessage&) const = default;
};

template <>
inline constexpr auto declaration<KeyShortcutMessage> = record(
    "KeyShortcutMessage",
    "A key that the host looks up on its own keyboard layout.",
    field("key", &KeyShortcutMessage::key),
    field("modifiers", &KeyShortcutMessage::modifiers).rule<ModifierByte>().or_default().doc("Literal modifiers."),
    field("phase", &KeyShortcutMessage::phase).or_default(),
    field("auto_repeat", &KeyShortcutMessage::auto_repeat)
        .json("repeat")
        .or_default()
        .omitted_when_false()
        .doc("On a down: repeat until the up."));

// Any 16-bit usage is accepted, also one that no key has; only the modifiers are limited, to
// 0...15.
struct KeyPacket {
    bool is_down = false;
    std::uint16_t hid_usage = 0;
    LiteralModifiers modifiers = 0;

    bool operator==(const KeyPacket&) const = default;
};

// The binary functions do not use this record. A change to the packet's layout has to be made in
// both of them, and in KeyPacketBytes.
template <>
inline constexpr auto declaration<KeyPacket> = record(
    "KeyPacket",
    "A physical key, by its position on a US keyboard.",
    field("is_down", &KeyPacket::is_down),
    field("hid_usage", &KeyPacket::hid_usage),
    field("modifiers", &KeyPacket::modifiers).doc("Literal modifiers."));

/// Down or up, the usage with its low byte first, the modifiers.
using KeyPacketBytes = std::array<std::uint8_t, 4>;

[[nodiscard]] Result<TextMessage> decode_text(std::string_view json);
std::string encode_text(const TextMessage& message);

/// Also validates.
[[nodiscard]] Result<KeyShortcutMessage> decode_key_shortcut(std::string_view json);
// Does not validate, so it can write a message that decode_key_shortcut refuses. Call
// validate_key_shortcut first where that matters.
std::string encode_key_shortcut(const KeyShortcutMessage& message);

/// Unlike a profile, a message is refused for a named key that this version does not know.
[[nodiscard]] Result<void> validate_key_shortcut(const KeyShortcutMessage& message);

/// Both fail with InvalidBinary.
[[nodiscard]] Result<KeyPacket> decode_key_packet(std::span<const std::uint8_t> bytes);
// Fails only for modifiers above 15. With the down flag set, usage 0x0004 and modifiers 1, the
// bytes are 01 04 00 01.
[[nodiscard]] Result<KeyPacketBytes> encode_key_packet(const KeyPacket& packet);

}  // namespace tavro_input
