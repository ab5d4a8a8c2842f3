#include <tavro_input/text/unicode.hpp>

#include <tavro_input/text/utf8.hpp>

#include <algorithm>
#include <array>
#include <cstdint>

namespace tavro_input {
namespace {

struct Range {
    char32_t first;
    char32_t last;
};

/// Every `stride`th code point from `first` to `last` has its lower case `distance` away.
struct LowercaseRun {
    char32_t first;
    char32_t last;
    char32_t stride;
    std::int32_t distance;
};

#include <tavro_input/text/unicode_tables.inc>

// The only two characters whose lower case is not one fixed character.
constexpr char32_t capital_i_with_dot = 0x130;
constexpr char32_t capital_sigma = 0x3A3;

constexpr char32_t combining_dot_above = 0x307;
constexpr char32_t final_sigma = 0x3C2;

/// The entry of a sorted table that spans `code_point`, or null.
template <class Entry, std::size_t Size>
const Entry* find_entry(const std::array<Entry, Size>& table, char32_t code_point) {
    const auto entry = std::ranges::lower_bound(table, code_point, {}, &Entry::last);
    return entry != table.end() && entry->first <= code_point ? &*entry : nullptr;
}

char ascii_lowercase(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

char32_t simple_lowercase(char32_t code_point) {
    const LowercaseRun* run = find_entry(lowercase_runs, code_point);
    if (run == nullptr || (code_point - run->first) % run->stride != 0) return code_point;
    return static_cast<char32_t>(static_cast<std::int32_t>(code_point) + run->distance);
}

bool starts_with_cased_letter(std::string_view text) {
    for (const Character character : Characters(text)) {
        if (!find_entry(case_ignorable, character.code_point)) return find_entry(cased, character.code_point);
    }
    return false;
}

bool ends_with_cased_letter(std::string_view text) {
    while (!text.empty()) {
        const Character character = last_character(text);
        if (!find_entry(case_ignorable, character.code_point)) return find_entry(cased, character.code_point);
        text.remove_suffix(character.bytes.size());
    }
    return false;
}

bool ends_a_word(Character character, std::string_view text) {
    const auto start = static_cast<std::size_t>(character.bytes.data() - text.data());
    return ends_with_cased_letter(text.substr(0, start)) &&
           !starts_with_cased_letter(text.substr(start + character.bytes.size()));
}

}  // namespace

bool is_white_space(char32_t code_point) { return find_entry(white_space, code_point) != nullptr; }

bool is_uppercase(char32_t code_point) { return find_entry(uppercase, code_point) != nullptr; }

bool is_printable(char32_t code_point) { return find_entry(unprintable, code_point) == nullptr; }

std::string_view trim(std::string_view text) {
    // Most texts begin and end with printable ASCII, which is never white space.
    const auto is_printable_ascii = [](char byte) { return byte > ' ' && byte < '\x7F'; };
    if (!text.empty() && is_printable_ascii(text.front()) && is_printable_ascii(text.back())) return text;
    for (auto first = first_character(text); is_white_space(first.code_point); first = first_character(text)) {
        text.remove_prefix(first.bytes.size());
    }
    for (auto last = last_character(text); is_white_space(last.code_point); last = last_character(text)) {
        text.remove_suffix(last.bytes.size());
    }
    return text;
}

std::string to_lowercase(std::string_view text) {
    std::string lower;
    if (is_ascii(text)) {
        lower = text;
        std::ranges::transform(lower, lower.begin(), ascii_lowercase);
        return lower;
    }
    for (const Character character : Characters(text)) {
        if (character.is_malformed()) {
            lower += character.bytes;
        } else if (character.code_point == capital_i_with_dot) {
            lower += 'i';
            append_utf8(lower, combining_dot_above);
        } else if (character.code_point == capital_sigma && ends_a_word(character, text)) {
            append_utf8(lower, final_sigma);
        } else {
            append_utf8(lower, simple_lowercase(character.code_point));
        }
    }
    return lower;
}

bool equals_ignoring_ascii_case(std::string_view text, std::string_view lowercase) {
    return std::ranges::equal(text, lowercase, {}, ascii_lowercase);
}

}  // namespace tavro_input
