/*
 * Maps between characters and HID usages on a US keyboard, and adapts a key to the host's system.
 * Both directions of the mapping search one table of key runs, so they agree on every key it
 * holds; Tab and Return are handled apart and only from character to key.
 */
#include <tavro_input/model/keyboard.hpp>

#include <tavro_input/model/constants.hpp>
#include <tavro_input/model/named_key.hpp>
#include <tavro_input/text/utf8.hpp>

#include <array>

namespace tavro_input {
namespace {

/// Keys with consecutive usages, and what each types.
struct KeyRun {
    std::uint16_t first_hid;
    std::string_view plain;
    std::string_view shifted;
};

// A character's index in its string is its offset from `first_hid`, so inserting one moves every
// later key of the run. Usage 0x32 belongs to no run, which is why the last one starts afresh at
// 0x33.
constexpr std::array<KeyRun, 5> us_layout{{
    {0x04, "abcdefghijklmnopqrstuvwxyz", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
    {0x1E, "1234567890", "!@#$%^&*()"},
    {0x2C, " ", ""},
    {0x2D, "-=[]\\", "_+{}|"},
    {0x33, ";'`,./", ":\"~<>?"},
}};

}  // namespace

bool is_modifier_hid(std::uint16_t hid) { return hid >= hid_left_control() && hid <= hid_right_command(); }

std::optional<UsKey> us_key_for_code_point(char32_t code_point) {
    if (code_point == '\t') return UsKey{named_key_hid(NamedKey::Tab)};
    if (code_point == '\n' || code_point == '\r') return UsKey{named_key_hid(NamedKey::Return)};
    // This must come before the cast to char below, which could cut U+0141 down to 0x41 and find
    // "A".
    if (code_point > '~') return std::nullopt;

    for (const KeyRun& run : us_layout) {
        for (const bool shift : {false, true}) {
            const std::size_t place = (shift ? run.shifted : run.plain).find(static_cast<char>(code_point));
            // For '%' the match is at place 4 of the shifted digits, which gives 0x1E + 4 = 0x22
            // with shift.
            if (place != std::string_view::npos) return UsKey{static_cast<std::uint16_t>(run.first_hid + place), shift};
        }
    }
    return std::nullopt;
}

std::optional<UsKey> us_key_for_char(std::string_view character) {
    const Character first = first_character(character);
    // The first character must span the whole text, so "ab" gives no key.
    if (character.empty() || first.bytes.size() != character.size()) return std::nullopt;
    return us_key_for_code_point(first.code_point);
}

std::optional<std::string> us_key_for_hid(std::uint16_t hid, bool shift) {
    for (const KeyRun& run : us_layout) {
        const std::string_view typed = shift ? run.shifted : run.plain;
        // The range ends with the chosen string, so 0x2C with shift finds nothing because that
        // string is empty.
        if (hid >= run.first_hid && hid < run.first_hid + typed.size()) {
            return std::string(typed.substr(hid - run.first_hid, 1));
        }
    }
    return std::nullopt;
}

HostKey hardware_key_for_host(std::uint16_t hid, StoredModifiers stored, HostOs host) {
    // On Windows a command key becomes the control key of the same side, 0xE3 to 0xE0 and 0xE7 to
    // 0xE4. Other hosts keep the usage; the stored modifiers are resolved separately.
    if (host == HostOs::Windows && hid == hid_left_command()) hid = hid_left_control();
    if (host == HostOs::Windows && hid == hid_right_command()) hid = hid_right_control();
    return {hid, resolve_modifiers(stored, host)};
}

}  // namespace tavro_input
