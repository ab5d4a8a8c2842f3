#pragma once

// Between values and the literal texts in which tests state them.

#include <tavro_input/json/write.hpp>
#include <tavro_input/model/decode.hpp>
#include <tavro_input/text/hex.hpp>
#include <tavro_input/text/message.hpp>

#include <gtest/gtest.h>

#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace tavro_input {

inline constexpr double not_a_number = std::numeric_limits<double>::quiet_NaN();
inline constexpr double infinity = std::numeric_limits<double>::infinity();

/// Throws, and so fails the test, when the text is no `T`.
template <class T>
T from_json(std::string_view text) {
    return decode_json<T>(text, ErrorKind::InvalidJson).value();
}

/// A value as JSON in declared order, or an error as its display text.
template <class T>
std::string shown(const T& value) {
    if constexpr (std::same_as<T, Result<void>>) {
        return value ? "ok" : value.error().to_string();
    } else if constexpr (is_instance_of<T, std::expected>) {
        return value ? shown(*value) : value.error().to_string();
    } else {
        return json::write(value);
    }
}

struct Row {
    std::string input;
    std::string expected;
};

inline void expect_rows(auto transform, std::initializer_list<Row> rows) {
    for (const Row& row : rows) EXPECT_EQ(transform(row.input), row.expected) << "for " << row.input;
}

/// Decodes and encodes again; a failure gives its display text.
inline auto recoded(auto decode, auto encode) {
    return [=](std::string_view text) {
        const auto decoded = decode(text);
        return decoded ? encode(*decoded) : decoded.error().to_string();
    };
}

/// `depth` arrays inside one another.
inline std::string nested_arrays(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

/// Spaces are for the reader.
inline std::vector<std::uint8_t> from_hex(std::string digits) {
    std::erase(digits, ' ');
    std::vector<std::uint8_t> bytes;
    for (std::size_t at = 0; at < digits.size(); at += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(digits.substr(at, 2), nullptr, 16)));
    }
    return bytes;
}

}  // namespace tavro_input
