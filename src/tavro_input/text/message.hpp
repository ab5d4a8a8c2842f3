#pragma once

// Putting values into the English texts of errors and reasons.

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace tavro_input {

/// What fills one "{}": a text as it stands, or an integer in decimal.
class Insertion {
public:
    explicit Insertion(std::string_view text) : value_(text) {}
    explicit Insertion(std::signed_integral auto number) : value_(std::int64_t{number}) {}
    explicit Insertion(std::unsigned_integral auto number) : value_(std::uint64_t{number}) {}

    void append_to(std::string& text) const;

private:
    std::variant<std::string_view, std::int64_t, std::uint64_t> value_;
};

std::string interpolate_all(std::string_view pattern, std::initializer_list<Insertion> values);

/// `pattern` with each "{}" replaced by the next value; there must be one for each.
std::string interpolate(std::string_view pattern, const auto&... values) {
    return interpolate_all(pattern, {Insertion(values)...});
}

/// `text` between double quotes, with everything escaped that a log would hide or garble.
std::string quote(std::string_view text);

}  // namespace tavro_input
