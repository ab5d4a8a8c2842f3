/*
 * Turns the bytes of a JSON text into strings, numbers and literals by moving one cursor through
 * functions that hand over to each other. `scan_number` settles plain integers itself, passes a
 * number with a point to `scan_decimal`, and one with an exponent or too many digits to
 * `scan_double`. A string that the inline `scan_string` cannot finish goes on in
 * `scan_rest_of_string`, which alternates unescaped runs with escapes. A fault is kept as a
 * description alone, and `failure` derives its line and column from the cursor, so the cursor must
 * not move between the two.
 */
#include <tavro_input/json/scanner.hpp>

#include <tavro_input/text/hex.hpp>
#include <tavro_input/text/message.hpp>
#include <tavro_input/text/utf8.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <limits>

namespace tavro_input::json {
namespace {

constexpr const char* early_end_of_string = "EOF while parsing a string";
constexpr const char* invalid_escape = "invalid escape";
constexpr const char* invalid_number = "invalid number";
constexpr const char* lone_surrogate = "lone leading surrogate in hex escape";

bool is_digit(char byte) { return byte >= '0' && byte <= '9'; }

bool is_exponent_mark(char byte) { return byte == 'e' || byte == 'E'; }

bool is_leading_surrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }

bool is_trailing_surrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Leaves `value` untouched when the integer does not fit `Number`, so that `scan_number` can fall
// back to a double. `literal` must be digits after at most a minus, since a stop before its end
// would go unnoticed.
template <class Number>
bool convert(std::string_view literal, Value& value) {
    Number number{};
    if (std::from_chars(literal.data(), literal.data() + literal.size(), number).ec != std::errc{}) return false;
    value = Value(number);
    return true;
}

/// Up to so many digits stand for an integer that fits in both an `std::int64_t` and an `std::uint64_t`.
constexpr std::size_t most_sure_digits = 18;

/// `number` with `digits` written after it.
std::uint64_t read_digits(std::string_view digits, std::uint64_t number = 0) {
    // Overflow is not checked, so callers pass at most 18 digits in total. Starting from `number`
    // joins two parts: 12 followed by "5" gives 125.
    for (const char digit : digits) number = number * 10 + static_cast<unsigned>(digit - '0');
    return number;
}

constexpr std::size_t most_short_digits = 15;
constexpr std::array<double, most_short_digits + 1> powers_of_ten{
    1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

/// Reads the digits of a decimal literal, the common kind, around its point if they are at most 15.
/// Then both they as an integer and the power of ten are exact doubles, and one division rounds to
/// the nearest as reading the whole literal would.
bool read_short_decimal(std::string_view whole, std::string_view fraction, double& number) {
    if (whole.size() + fraction.size() > most_short_digits) return false;
    // For 12.5 this divides 125 by 10; the length of the fraction picks the power.
    number = static_cast<double>(read_digits(fraction, read_digits(whole))) / powers_of_ten[fraction.size()];
    return true;
}

/// Tells which way a literal lies outside the range of a double, which `std::from_chars` does not.
bool is_too_small(std::string_view literal) {
    // Finds where the first nonzero digit stands relative to the point, then shifts it by the
    // exponent. 0.001e-400 gives 1 - 4 - 400 = -403, too small; 1e400 gives 1 - 0 + 400, too
    // large. A leading minus moves both positions alike. The literal must have a nonzero digit.
    const std::string_view mantissa = literal.substr(0, literal.find_first_of("eE"));
    const auto point = static_cast<std::int64_t>(std::min(mantissa.find('.'), mantissa.size()));
    const auto first_digit = static_cast<std::int64_t>(mantissa.find_first_of("123456789"));

    // The cap leaves room for one more multiplication by ten, so an exponent of any length cannot
    // overflow.
    constexpr std::int64_t beyond_any_text = std::numeric_limits<std::int64_t>::max() / 100;
    const std::string_view exponent_text = literal.substr(mantissa.size());
    std::int64_t exponent = 0;
    for (const char byte : exponent_text) {
        if (is_digit(byte)) exponent = std::min(exponent * 10 + (byte - '0'), beyond_any_text);
    }
    return point - first_digit + (exponent_text.contains('-') ? -exponent : exponent) < 0;
}

}  // namespace

Error Scanner::failure() const {
    // Counts over the text already read, so the cost falls on failure alone. Without a newline
    // `rfind` gives `npos`, and adding 1 wraps it to 0, the start of the text.
    const std::string_view read(start_, cursor_);
    const std::size_t line_start = read.rfind('\n') + 1;
    return {interpolate(
        "{} at line {} column {}", fault_, std::ranges::count(read, '\n') + 1, read.size() - line_start + 1)};
}

bool Scanner::scan_number_or_literal(Value& value) {
    switch (peek()) {
        case 'n': value = Value(); return scan_literal("null");
        case 't': value = Value(true); return scan_literal("true");
        case 'f': value = Value(false); return scan_literal("false");
        default: return peek() == '-' || is_digit(peek()) ? scan_number(value) : fail("expected value");
    }
}

// Stops after the last letter without looking at what follows: of "nullx" the x is left to the
// caller.
bool Scanner::scan_literal(std::string_view literal) {
    for (const char letter : literal) {
        if (!take(letter)) return fail(at_end() ? early_end_of_value : "expected ident");
    }
    return true;
}

bool Scanner::scan_number(Value& value) {
    const char* const first = cursor_;
    const bool negative = take('-');
    if (!expect_digit()) return false;
    // A zero may not lead other digits: 0 and 0.5 pass, 01 fails at the 1.
    if (take('0') && !at_end() && is_digit(peek())) return fail(invalid_number);
    while (!at_end() && is_digit(peek())) advance();

    if (take('.')) return expect_digit() && scan_decimal(first, value);
    const std::string_view literal(first, cursor_);
    const std::string_view digits(first + negative, cursor_);
    // An integer has no negative zero, so -0 becomes a double to keep its sign.
    if ((negative && digits == "0") || (!at_end() && is_exponent_mark(peek()))) return scan_double(first, value);
    if (digits.size() <= most_sure_digits) {
        const std::uint64_t magnitude = read_digits(digits);
        // With at most 18 digits the magnitude fits the signed type, so both the cast and the
        // negation are exact.
        value = negative ? Value(-static_cast<std::int64_t>(magnitude)) : Value(magnitude);
        return true;
    }
    // From 19 digits on the value may or may not fit: 18446744073709551615 stays an integer, and
    // one more becomes a rounded double.
    const bool fits = negative ? convert<std::int64_t>(literal, value) : convert<std::uint64_t>(literal, value);
    return fits || scan_double(first, value);
}

/// Reads the number at `first` from the first digit after its point.
bool Scanner::scan_decimal(const char* first, Value& value) {
    // A literal with a 16th digit has it where this looks, and goes the long way at once.
    const auto sixteenth_digit = static_cast<std::ptrdiff_t>((*first == '-') + most_short_digits + 1);
    // The index allows for the minus and the point. If the digit seen there belongs to a later
    // value, the long way still reads this number correctly.
    if (end_ - first > sixteenth_digit && is_digit(first[sixteenth_digit])) return scan_double(first, value);

    const char* const point = cursor_ - 1;
    while (!at_end() && is_digit(peek())) advance();
    const bool negative = *first == '-';
    double number = 0;
    // The short way knows nothing of exponents, so 1.5e3 is read again from `first`.
    if ((!at_end() && is_exponent_mark(peek())) ||
        !read_short_decimal({first + negative, point}, {point + 1, cursor_}, number)) {
        return scan_double(first, value);
    }
    value = Value(negative ? -number : number);
    return true;
}

/// Reads the number at `first`, whose start has been checked, up to its end.
bool Scanner::scan_double(const char* first, Value& value) {
    double number = 0;
    // Reads up to the end of the text, since the end of the number is not yet known; `last` tells
    // where it stopped.
    const auto [last, error] = std::from_chars(first, end_, number);
    const std::string_view literal(first, last);
    cursor_ = last;

    // An exponent without digits is left unread.
    if (!at_end() && is_exponent_mark(peek()) && std::ranges::none_of(literal, is_exponent_mark)) {
        // `std::from_chars` reads "1e+" as 1 and stops at the e. Stepping over the mark and the
        // sign puts the fault where the digit is missing.
        advance();
        if (!take('+')) take('-');
        return expect_digit();
    }
    if (error != std::errc{}) {
        if (!is_too_small(literal)) {
            // The fault is placed at the start of the number, not after it.
            cursor_ = first;
            return fail("number out of range");
        }
        // A number too close to zero is accepted as zero with its sign: 1e-400 gives 0.0.
        number = literal.starts_with('-') ? -0.0 : 0.0;
    }
    value = Value(number);
    return true;
}

// Checks the next byte but leaves it unread, so the caller still has to consume the digit.
bool Scanner::expect_digit() {
    if (at_end()) return fail(early_end_of_value);
    return is_digit(peek()) || fail(invalid_number);
}

/// Stops at the next quote or backslash.
bool Scanner::scan_unescaped_run() {
    while (true) {
        cursor_ = std::find_if(cursor_, end_, [](char byte) { return classify(byte) != ByteClass::Plain; });
        if (at_end()) return fail(early_end_of_string);
        // Tested ahead of `NeedsEscape`, so that a quote or a backslash is not reported as a
        // control character.
        if (peek() == '"' || peek() == '\\') return true;
        if (classify(peek()) == ByteClass::NeedsEscape) {
            return fail("control character (\\u0000-\\u001F) found while parsing a string");
        }
        // What remains is not ASCII: it must be a well-formed UTF-8 character and is passed over
        // whole.
        const Character character = first_character({cursor_, end_});
        if (character.is_malformed()) return fail("invalid unicode code point");
        cursor_ += character.bytes.size();
    }
}

/// Goes on with the string that began at `first`, from its first byte that is not plain ASCII.
bool Scanner::scan_rest_of_string(const char* first, std::string_view& text) {
    if (!scan_unescaped_run()) return false;
    text = {first, cursor_};
    if (take('"')) return true;

    // A backslash ended the run, so the text can no longer be a view of the input. It is built
    // here, then copied to the arena once its length is known.
    std::string decoded(text);
    while (take('\\')) {
        if (!scan_escape(decoded)) return false;
        const char* const run = cursor_;
        if (!scan_unescaped_run()) return false;
        decoded.append(run, cursor_);
    }
    // The last run ended at a quote and not at a backslash, so this steps over the closing quote.
    advance();
    auto* const kept = static_cast<char*>(arena_.allocate(decoded.size(), 1));
    text = {kept, std::ranges::copy(decoded, kept).out};
    return true;
}

bool Scanner::scan_escape(std::string& decoded) {
    if (at_end()) return fail(early_end_of_string);
    if (take('u')) return scan_unicode_escape(decoded);
    // The letter's position in `escape_letters` is that of its byte in `escaped_bytes`. An unknown
    // letter stays unread, so the fault points at it.
    const std::size_t known = escape_letters.find(peek());
    if (known == std::string_view::npos) return fail(invalid_escape);
    decoded += escaped_bytes[known];
    advance();
    return true;
}

// Characters beyond U+FFFF take two escapes, a leading and a trailing surrogate. Either one alone
// is refused, as it has no valid UTF-8 form.
bool Scanner::scan_unicode_escape(std::string& decoded) {
    char32_t code_point = 0;
    if (!scan_code_unit(code_point)) return false;
    if (is_trailing_surrogate(code_point)) return fail(lone_surrogate);
    if (is_leading_surrogate(code_point)) {
        if (!take('\\') || !take('u')) return fail(at_end() ? early_end_of_string : "unexpected end of hex escape");
        char32_t trailing = 0;
        if (!scan_code_unit(trailing)) return false;
        if (!is_trailing_surrogate(trailing)) return fail(lone_surrogate);
        // Each half gives its low ten bits: D83D and DE00 give 0x3D and 0x200, joined to 0xF600,
        // and adding 0x10000 makes U+1F600.
        code_point = 0x10000 + ((code_point & 0x3FF) << 10 | (trailing & 0x3FF));
    }
    append_utf8(decoded, code_point);
    return true;
}

// Shifts four hex digits into `unit` without clearing it first, so the caller must pass zero.
bool Scanner::scan_code_unit(char32_t& unit) {
    for (int digits = 0; digits < 4; ++digits) {
        if (at_end()) return fail(early_end_of_string);
        const std::optional<unsigned> digit = hex_digit_value(peek());
        if (!digit) return fail(invalid_escape);
        unit = unit << 4 | *digit;
        advance();
    }
    return true;
}

}  // namespace tavro_input::json
