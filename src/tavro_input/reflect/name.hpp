#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace tavro_input {

/// A short ASCII name that owns its letters, so that it can be computed at compile time and serve
/// as a template argument. One that is too long does not compile.
struct Name {
    std::array<char, 32> letters{};
    std::size_t size = 0;

    constexpr Name() = default;

    constexpr explicit Name(std::string_view text) {
        for (const char letter : text) push_back(letter);
    }

    constexpr void push_back(char letter) { letters.at(size++) = letter; }
    constexpr std::string_view view() const { return {letters.data(), size}; }
};

constexpr char ascii_uppercase(char letter) {
    return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
}

/// "app_key" becomes "appKey".
constexpr Name snake_to_camel(std::string_view snake) {
    Name camel;
    bool starts_word = false;
    for (const char letter : snake) {
        if (letter != '_') camel.push_back(starts_word ? ascii_uppercase(letter) : letter);
        starts_word = letter == '_';
    }
    return camel;
}

/// "twoFinger" becomes "TwoFinger".
constexpr Name capitalized(std::string_view text) {
    Name name(text);
    name.letters[0] = ascii_uppercase(name.letters[0]);
    return name;
}

}  // namespace tavro_input
