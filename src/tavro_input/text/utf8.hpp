#pragma once

// UTF-8 that is safe on any bytes: a byte that starts no well-formed sequence counts as one
// malformed character.

#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>

namespace tavro_input {

inline constexpr char32_t replacement_character = 0xFFFD;

/// One character of a text.
struct Character {
    char32_t code_point = 0;   ///< U+FFFD when malformed.
    std::string_view bytes{};  ///< Its place in the text.

    bool is_malformed() const { return code_point == replacement_character && bytes.size() == 1; }
};

/// Both give a character without bytes for the empty text.
Character first_character(std::string_view text);
Character last_character(std::string_view text);

/// The characters of a text, for a range-based `for`.
class Characters {
public:
    explicit Characters(std::string_view text) : rest_(text), current_(first_character(text)) {}

    Characters begin() const { return *this; }
    static std::default_sentinel_t end() { return {}; }

    Character operator*() const { return current_; }
    void operator++() { *this = Characters(rest_.substr(current_.bytes.size())); }
    bool operator==(std::default_sentinel_t /*end*/) const { return rest_.empty(); }

private:
    std::string_view rest_;
    Character current_;
};

/// How many bytes at the start of `text` are well-formed.
std::size_t well_formed_length(std::string_view text);

inline bool is_utf8(std::string_view text) { return well_formed_length(text) == text.size(); }

bool is_ascii(std::string_view text);

std::size_t utf16_length(std::string_view text);

/// `code_point` must be a Unicode scalar value.
void append_utf8(std::string& text, char32_t code_point);

}  // namespace tavro_input
