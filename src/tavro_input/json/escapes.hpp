#pragma once

// What the scanner and the writer both know about JSON strings.

#include <array>
#include <cstddef>
#include <string_view>

namespace tavro_input::json {

/// A backslash and `escape_letters[i]` stand for `escaped_bytes[i]`.
inline constexpr std::string_view escape_letters = "\"\\bfnrt/";
inline constexpr std::string_view escaped_bytes = "\"\\\b\f\n\r\t/";

enum class ByteClass : unsigned char { Plain, NeedsEscape, BeyondAscii };

inline ByteClass classify(char byte) {
    static constexpr auto classes = [] {
        std::array<ByteClass, 256> table{};
        for (std::size_t value = 0; value < table.size(); ++value) {
            if (value < 0x20 || value == '"' || value == '\\') table[value] = ByteClass::NeedsEscape;
            if (value >= 0x80) table[value] = ByteClass::BeyondAscii;
        }
        return table;
    }();
    return classes[static_cast<unsigned char>(byte)];
}

}  // namespace tavro_input::json
