/*
 * Turns a key press or committed text into messages that suit the host's capabilities. route_key
 * and route_text first resolve the stored modifiers to literal ones for the host. Text goes out
 * whole where it can; otherwise text_to_shortcut_taps splits it into taps, which take the same way
 * through send as a key press does. There a host without keyShortcut support gets key packets by
 * US position, and what has no such position collects in unsent.
 */
#include <tavro_input/routing/typing.hpp>

#include <tavro_input/model/keyboard.hpp>
#include <tavro_input/text/unicode.hpp>
#include <tavro_input/text/utf8.hpp>

#include <algorithm>

namespace tavro_input {
namespace {

KeyShortcutMessage named_tap(NamedKey key, LiteralModifiers literal) {
    return {{.named = std::string(named_key_name(key))}, literal};
}

// True for empty text, which is why is_shifted also asks that the small form differ.
bool is_all_uppercase(std::string_view text) {
    bool all = true;
    for (const Character character : Characters(text)) all = all && is_uppercase(character.code_point);
    return all;
}

/// Whether `typed` is what the key `lower` types with Shift. A title-case letter is not.
bool is_shifted(std::string_view typed, std::string_view lower) { return lower != typed && is_all_uppercase(typed); }

KeyShortcutMessage tap_for(Character character, LiteralModifiers literal) {
    if (character.code_point == '\t') return named_tap(NamedKey::Tab, literal);
    if (character.code_point == '\n' || character.code_point == '\r') return named_tap(NamedKey::Return, literal);

    // "A" becomes "a" with Shift added; a character that is not shifted goes without it.
    std::string lower = to_lowercase(character.bytes);
    if (is_shifted(character.bytes, lower)) literal |= modifier::shift;
    return {{.character = std::move(lower)}, literal};
}

/// Where to press on a US keyboard. A character's own position wins over the key's `hid`.
std::optional<UsKey> us_position(const KeySpec& key) {
    if (const auto position = us_key_for_char(key.character.value_or(""))) return position;
    if (const auto hid = key.has_character() ? key.hid : key_spec_hid(key)) return UsKey{*hid};
    return std::nullopt;
}

void send_as_packets(const KeyShortcutMessage& press, RoutedInput& routed) {
    const std::optional<UsKey> position = us_position(press.key);
    // Nothing is sent for such a key. Its character, or else its name, is added to unsent, and the
    // keys after it still go out.
    if (!position) {
        routed.unsent += press.key.has_character() ? *press.key.character : press.key.named.value_or("");
        return;
    }
    const LiteralModifiers literal = position->shift ? press.modifiers | modifier::shift : press.modifiers;
    // A phase that is neither Up nor Down passes both tests and gives a down packet followed by
    // its up packet. The packets do not carry the auto-repeat flag.
    if (press.phase != KeyPhase::Up) routed.messages.emplace_back(outgoing::Key{{true, position->hid, literal}});
    if (press.phase != KeyPhase::Down) routed.messages.emplace_back(outgoing::Key{{false, position->hid, literal}});
}

void send(KeyShortcutMessage press, HostCapabilities capabilities, RoutedInput& routed) {
    if (capabilities.key_shortcut) {
        routed.messages.emplace_back(outgoing::KeyShortcut{std::move(press)});
    } else {
        send_as_packets(press, routed);
    }
}

}  // namespace

RoutedInput route_key(
    KeySpec key,
    KeyPhase phase,
    bool auto_repeat,
    StoredModifiers requested,
    StoredModifiers latched,
    StoredModifiers held,
    HostOs host,
    HostCapabilities capabilities) {
    LiteralModifiers literal = resolve_modifiers(requested | latched | held, host);
    if (key.character) {
        // The same folding as in tap_for, done before send so that both kinds of message see the
        // small letter and Shift.
        if (std::string lower = to_lowercase(*key.character); is_shifted(*key.character, lower)) {
            key.character = std::move(lower);
            literal |= modifier::shift;
        }
    }
    RoutedInput routed;
    // The repeat flag survives only on a Down; for other phases it is cleared.
    send({std::move(key), literal, phase, auto_repeat && phase == KeyPhase::Down}, capabilities, routed);
    return routed;
}

RoutedInput route_text(
    std::string_view text,
    std::uint32_t replace_before,
    StoredModifiers latched,
    StoredModifiers held,
    HostOs host,
    HostCapabilities capabilities) {
    RoutedInput routed;
    if (text.empty() && replace_before == 0) return routed;

    const LiteralModifiers literal = resolve_modifiers(latched | held, host);
    // A text message has no place for modifiers, so those that make no shortcut are dropped here.
    // The replace count goes out uncapped, since it costs one number and not one message each.
    if (capabilities.text_input && !makes_shortcuts(literal, host)) {
        routed.messages.emplace_back(outgoing::Text{{std::string(text), replace_before}});
        return routed;
    }
    // The taps come first because they remove what stands before the new text. They carry no
    // modifiers, so a latched or held one cannot change what Backspace does. A count of 70,000 is
    // cut to 65,536.
    for (std::uint32_t left = std::min(replace_before, most_backspaces); left > 0; --left) {
        send(named_tap(NamedKey::Backspace, 0), capabilities, routed);
    }
    for (KeyShortcutMessage& tap : text_to_shortcut_taps(text, literal)) send(std::move(tap), capabilities, routed);
    return routed;
}

std::vector<KeyShortcutMessage> text_to_shortcut_taps(std::string_view text, LiteralModifiers literal) {
    std::vector<KeyShortcutMessage> taps;
    char32_t previous = 0;
    for (const Character character : Characters(text)) {
        // Only an LF right after a CR is dropped: CR LF gives one Return, LF CR gives two, and CR
        // CR LF gives two.
        const bool completes_line_break = previous == '\r' && character.code_point == '\n';
        if (!completes_line_break) taps.push_back(tap_for(character, literal));
        previous = character.code_point;
    }
    return taps;
}

}  // namespace tavro_input
