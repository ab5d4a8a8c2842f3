#include <tavro_input/model/timestamp.hpp>

#include <algorithm>

namespace tavro_input {
namespace {

using namespace std::chrono;

using Millisecond = sys_time<milliseconds>;

constexpr std::string_view digits = "0123456789";

/// In a shape, '9' stands for any digit and every other byte for itself.
bool has_shape(std::string_view text, std::string_view shape) {
    return std::ranges::equal(
        text, shape, [](char byte, char wanted) { return wanted == '9' ? digits.contains(byte) : byte == wanted; });
}

unsigned number_at(std::string_view text, std::size_t start, std::size_t length) {
    unsigned number = 0;
    for (const char digit : text.substr(start, length)) number = number * 10 + static_cast<unsigned>(digit - '0');
    return number;
}

std::optional<sys_days> parse_date(std::string_view text) {
    if (!has_shape(text, "9999-99-99")) return std::nullopt;
    const year_month_day date{
        year(static_cast<int>(number_at(text, 0, 4))), month(number_at(text, 5, 2)), day(number_at(text, 8, 2))};
    return date.ok() ? std::optional(sys_days(date)) : std::nullopt;
}

std::optional<minutes> parse_hour_and_minute(std::string_view text) {
    if (!has_shape(text, "99:99")) return std::nullopt;
    const hours hour(number_at(text, 0, 2));
    const minutes minute(number_at(text, 3, 2));
    return hour < 24h && minute < 60min ? std::optional(hour + minute) : std::nullopt;
}

std::optional<seconds> parse_second(std::string_view text) {
    if (!has_shape(text, ":99")) return std::nullopt;
    const seconds second(number_at(text, 1, 2));
    return second <= 60s ? std::optional(second) : std::nullopt;
}

/// Removes the fraction, if there is one, from the front of `text`.
std::optional<nanoseconds> take_fraction(std::string_view& text) {
    if (!text.starts_with('.')) return 0ns;
    text.remove_prefix(1);
    const std::string_view written = text.substr(0, text.find_first_not_of(digits));
    if (written.empty()) return std::nullopt;
    text.remove_prefix(written.size());

    nanoseconds fraction = 0ns;
    nanoseconds digit_value = 1s;
    for (const char digit : written) {
        digit_value /= 10;
        fraction += digit_value * (digit - '0');
    }
    return fraction;
}

std::optional<minutes> parse_offset(std::string_view text) {
    if (text == "Z" || text == "z") return 0min;
    if (!text.starts_with('+') && !text.starts_with('-')) return std::nullopt;
    const std::optional<minutes> distance = parse_hour_and_minute(text.substr(1));
    return distance && text.front() == '-' ? -*distance : distance;
}

Millisecond round_down(Instant instant) { return instant.second + floor<milliseconds>(instant.fraction); }

Millisecond read_clock() { return std::max(floor<milliseconds>(system_clock::now()), Millisecond{}); }

/// The year must lie in 0 to 9999.
std::string format_rfc3339_millis(Millisecond instant) {
    const sys_days midnight = floor<days>(instant);
    const year_month_day date(midnight);
    const hh_mm_ss time(instant - midnight);

    std::string text = "0000-00-00T00:00:00.000Z";
    const auto put_ending_at = [&](std::size_t last, auto number) {
        for (; number > 0; number /= 10) text[last--] = static_cast<char>('0' + number % 10);
    };
    put_ending_at(3, static_cast<int>(date.year()));
    put_ending_at(6, static_cast<unsigned>(date.month()));
    put_ending_at(9, static_cast<unsigned>(date.day()));
    put_ending_at(12, time.hours().count());
    put_ending_at(15, time.minutes().count());
    put_ending_at(18, time.seconds().count());
    put_ending_at(22, time.subseconds().count());
    return text;
}

}  // namespace

std::optional<Instant> parse_rfc3339(std::string_view text) {
    constexpr std::string_view shortest = "0000-00-00T00:00:00Z";
    if (text.size() < shortest.size() || !std::string_view("Tt ").contains(text[10])) return std::nullopt;

    const auto date = parse_date(text.substr(0, 10));
    const auto minute = parse_hour_and_minute(text.substr(11, 5));
    const auto second = parse_second(text.substr(16, 3));
    text.remove_prefix(19);
    const auto fraction = take_fraction(text);
    const auto offset = parse_offset(text);
    if (!date || !minute || !second || !fraction || !offset) return std::nullopt;
    return Instant{sys_seconds(*date) + *minute + *second - *offset, *fraction};
}

bool is_rfc3339(std::string_view text) { return parse_rfc3339(text).has_value(); }

std::int32_t compare_timestamps(std::string_view a, std::string_view b) {
    const auto order = parse_rfc3339(a) <=> parse_rfc3339(b);  // An empty optional sorts first.
    if (std::is_eq(order)) return 0;
    return std::is_lt(order) ? -1 : 1;
}

std::string profile_timestamp_now() { return format_rfc3339_millis(read_clock()); }

Result<std::string> profile_timestamp_after(std::optional<std::string_view> previous,
                                            std::optional<std::string_view> now) {
    const std::optional<Instant> given_now = parse_rfc3339(now.value_or(""));
    if (now && !given_now) return invalid_message("now must be an RFC 3339 timestamp");

    Millisecond stamp = given_now ? round_down(*given_now) : read_clock();
    if (const std::optional<Instant> replaced = parse_rfc3339(previous.value_or(""))) {
        stamp = std::max(stamp, round_down(*replaced) + 1ms);
    }
    if (stamp < sys_days(0y / January / 1) || stamp >= sys_days(10000y / January / 1)) {
        return invalid_message("profile timestamp exceeds the RFC 3339 year range");
    }
    return format_rfc3339_millis(stamp);
}

}  // namespace tavro_input
