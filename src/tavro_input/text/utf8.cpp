/*
 * Decodes UTF-8 without ever rejecting a text. first_character decides what is well formed, and
 * last_character, well_formed_length and utf16_length build on its answer. A bad byte comes back
 * as U+FFFD over one byte, so a walk through a text that is not empty moves forward at each step
 * and ends. Runs of ASCII skip the decoding through ascii_length.
 */
#include <tavro_input/text/utf8.hpp>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace tavro_input {
namespace {

constexpr std::size_t longest_sequence = 4;

/// By the length of a sequence: the smallest code point that needs it.
constexpr std::array<char32_t, longest_sequence + 1> smallest_of_length{0, 0, 0x80, 0x800, 0x10000};

bool is_continuation(char byte) { return (static_cast<std::uint8_t>(byte) & 0xC0) == 0x80; }

bool is_scalar_value(char32_t code_point) {
    return code_point < 0xD800 || (code_point > 0xDFFF && code_point <= 0x10FFFF);
}

/// How many bytes at the start of `text` are ASCII; looks at eight at a time.
std::size_t ascii_length(std::string_view text) {
    constexpr std::uint64_t high_bits = 0x8080'8080'8080'8080;
    std::size_t length = 0;
    for (std::uint64_t word = 0; text.size() - length >= sizeof word; length += sizeof word) {
        std::memcpy(&word, text.data() + length, sizeof word);
        // A set high bit somewhere in the word ends the fast scan, and the byte loop below finds
        // which byte has it. The mask is the same for each byte, so the machine's byte order does
        // not matter.
        if ((word & high_bits) != 0) break;
    }
    while (length < text.size() && static_cast<std::uint8_t>(text[length]) < 0x80) ++length;
    return length;
}

}  // namespace

Character first_character(std::string_view text) {
    if (text.empty()) return {};
    const auto lead = static_cast<std::uint8_t>(text.front());
    if (lead < 0x80) return {lead, text.substr(0, 1)};

    const Character malformed{replacement_character, text.substr(0, 1)};
    // The leading one bits give the length: 0xE2 is 11100010, so three. A stray continuation byte
    // gives one and 0xFF gives eight; both are refused next, as is a sequence that the end of the
    // text cuts short.
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length < 2 || length > std::min(longest_sequence, text.size())) return malformed;

    // For E2 82 AC the mask is 0x0F and leaves 2; two steps of six bits then make 0x20AC.
    char32_t code_point = lead & (0x7FU >> length);
    for (const char byte : text.substr(1, length - 1)) {
        if (!is_continuation(byte)) return malformed;
        code_point = code_point << 6 | (static_cast<std::uint8_t>(byte) & 0x3FU);
    }
    // The bit pattern alone would let through overlong forms, such as C0 80 for zero, surrogates,
    // and values above U+10FFFF.
    if (code_point < smallest_of_length[length] || !is_scalar_value(code_point)) return malformed;
    return {code_point, text.substr(0, length)};
}

Character last_character(std::string_view text) {
    if (text.empty()) return {};
    std::size_t start = text.size() - 1;
    while (start > 0 && text.size() - start < longest_sequence && is_continuation(text[start])) --start;

    const Character found = first_character(text.substr(start));
    // The character must end exactly where the text ends. In "A" followed by a lone 0x80, the
    // search steps back to "A", which covers one byte of two, so the last byte counts as
    // malformed.
    if (start + found.bytes.size() == text.size()) return found;
    return {replacement_character, text.substr(text.size() - 1)};
}

std::size_t well_formed_length(std::string_view text) {
    std::size_t length = ascii_length(text);
    while (length < text.size()) {
        const Character next = first_character(text.substr(length));
        if (next.is_malformed()) break;
        length += next.bytes.size();
        length += ascii_length(text.substr(length));
    }
    return length;
}

bool is_ascii(std::string_view text) { return ascii_length(text) == text.size(); }

std::size_t utf16_length(std::string_view text) {
    std::size_t units = 0;
    for (const Character character : Characters(text)) units += character.code_point > 0xFFFF ? 2 : 1;
    return units;
}

void append_utf8(std::string& text, char32_t code_point) {
    std::size_t length = longest_sequence;
    while (code_point < smallest_of_length[length]) --length;

    // Only the low byte survives the cast below: for three bytes, 0xFF00 >> 3 is 0x1FE0, which
    // leaves the marker 0xE0.
    const char32_t length_marker = length == 1 ? 0 : 0xFF00U >> length;
    text += static_cast<char>(length_marker | code_point >> (6 * (length - 1)));
    for (std::size_t left = length - 1; left > 0; --left) {
        text += static_cast<char>(0x80 | (code_point >> (6 * (left - 1)) & 0x3F));
    }
}

}  // namespace tavro_input
