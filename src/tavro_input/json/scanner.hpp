#pragma once

#include <tavro_input/json/escapes.hpp>
#include <tavro_input/json/value.hpp>

#include <algorithm>
#include <memory_resource>
#include <string>
#include <string_view>

namespace tavro_input::json {

inline constexpr const char* early_end_of_value = "EOF while parsing a value";

/// The parser's cursor over a text: reads strings, numbers and literals, and notes where a fault is.
/// A `scan_` function returns false after `fail`.
class Scanner {
public:
    /// Strings with escapes are decoded into `arena`; all others stay views of `text`.
    Scanner(std::string_view text, std::pmr::memory_resource& arena) :
        start_(text.data()), cursor_(start_), end_(start_ + text.size()), arena_(arena) {}

    /// False when the text ends first.
    bool skip_blanks() {
        while (!at_end() && is_blank(peek())) advance();
        return !at_end();
    }

    /// Whether `skip_blanks` would move or fail. Most texts are compact, so a caller that asks this first
    /// seldom has to call it.
    bool at_blank_or_end() const { return at_end() || is_blank(peek()); }

    // These two, `scan_scalar` and `scan_string` must not be called at the end of the text.
    char peek() const { return *cursor_; }
    void advance() { ++cursor_; }

    /// Advances if `expected` comes next.
    bool take(char expected) {
        if (at_end() || peek() != expected) return false;
        advance();
        return true;
    }

    /// Any value but an array or an object.
    bool scan_scalar(Value& value);

    /// From the opening quote.
    bool scan_string(std::string_view& text);

    /// Notes a fault at the cursor. Always false.
    bool fail(const char* description) {
        fault_ = description;
        return false;
    }

    /// The fault with its line and column, both from 1; a column is a byte.
    Error failure() const;

private:
    static bool is_blank(char byte) {
        return byte <= ' ' && (byte == ' ' || byte == '\n' || byte == '\t' || byte == '\r');
    }

    bool at_end() const { return cursor_ == end_; }

    bool scan_number_or_literal(Value& value);
    bool scan_literal(std::string_view literal);
    bool scan_number(Value& value);
    bool scan_decimal(const char* first, Value& value);
    bool scan_double(const char* first, Value& value);
    bool expect_digit();
    bool scan_rest_of_string(const char* first, std::string_view& text);
    bool scan_unescaped_run();
    bool scan_escape(std::string& decoded);
    bool scan_unicode_escape(std::string& decoded);
    bool scan_code_unit(char32_t& unit);

    const char* start_;
    const char* cursor_;
    const char* end_;
    std::pmr::memory_resource& arena_;
    const char* fault_ = "";
};

// Most of a text is short plain strings, so that much is inline.

inline bool Scanner::scan_string(std::string_view& text) {
    const char* const first = cursor_ + 1;
    const char* const last = std::find_if(first, end_, [](char byte) { return classify(byte) != ByteClass::Plain; });
    cursor_ = last;
    if (!take('"')) return scan_rest_of_string(first, text);
    text = {first, last};
    return true;
}

inline bool Scanner::scan_scalar(Value& value) {
    if (peek() != '"') return scan_number_or_literal(value);
    std::string_view text;
    if (!scan_string(text)) return false;
    value = Value(text);
    return true;
}

}  // namespace tavro_input::json
