#pragma once

// On the client: a key press or committed text becomes the messages that this host can take.

#include <tavro_input/model/key_spec.hpp>
#include <tavro_input/model/modifiers.hpp>
#include <tavro_input/reflect/record.hpp>
#include <tavro_input/routing/capabilities.hpp>
#include <tavro_input/wire/key_messages.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tavro_input {

namespace outgoing {

struct Text {
    TextMessage message{};
};
struct KeyShortcut {
    KeyShortcutMessage message{};
};
struct Key {
    KeyPacket packet{};
};

}  // namespace outgoing

template <>
inline constexpr auto declaration<outgoing::Text> = record(
    "Text",
    "A text message, type 0x24.",
    constant("type", "text"),
    field("message", &outgoing::Text::message));

template <>
inline constexpr auto declaration<outgoing::KeyShortcut> = record(
    "KeyShortcut",
    "A keyShortcut message, type 0x25.",
    constant("type", "keyShortcut"),
    field("message", &outgoing::KeyShortcut::message));

template <>
inline constexpr auto declaration<outgoing::Key> = record(
    "Key",
    "A key packet, type 0x22.",
    constant("type", "key"),
    field("packet", &outgoing::Key::packet));

using OutgoingInput = std::variant<outgoing::Text, outgoing::KeyShortcut, outgoing::Key>;

template <>
inline constexpr auto declaration<OutgoingInput> = choice("OutgoingInput", "One message for the client to send.");

struct RoutedInput {
    std::vector<OutgoingInput> messages{};
    std::string unsent{};
};

template <>
inline constexpr auto declaration<RoutedInput> = record(
    "RoutedInput",
    "The messages for one input.",
    field("messages", &RoutedInput::messages).doc("In sending order."),
    field("unsent", &RoutedInput::unsent).doc("What has no US key, for a host that takes only key packets."));

/// So that no `replace_before` can exhaust memory.
inline constexpr std::uint32_t most_backspaces = 65'536;

/// Always a key event, never text. A capital goes as its small letter with Shift.
RoutedInput route_key(
    KeySpec key,
    KeyPhase phase,
    bool auto_repeat,
    StoredModifiers requested,
    StoredModifiers latched,
    StoredModifiers held,
    HostOs host,
    HostCapabilities capabilities);

/// One `text` message, if the host takes it and the modifiers make no shortcuts. Otherwise key by
/// key, after `replace_before` taps of Backspace, but no more than `most_backspaces`.
RoutedInput route_text(
    std::string_view text,
    std::uint32_t replace_before,
    StoredModifiers latched,
    StoredModifiers held,
    HostOs host,
    HostCapabilities capabilities);

/// One tap for each character, and one Return for a CR LF.
std::vector<KeyShortcutMessage> text_to_shortcut_taps(std::string_view text, LiteralModifiers literal);

}  // namespace tavro_input
