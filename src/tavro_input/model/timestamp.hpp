#pragma once

// A profile's `updatedAt` is RFC 3339 text. It is compared as an instant and never rewritten.

#include <tavro_input/model/error.hpp>

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tavro_input {

/// In two parts, since 10,000 years of nanoseconds do not fit 64 bits.
struct Instant {
    std::chrono::sys_seconds second{};
    std::chrono::nanoseconds fraction{};  ///< From zero up to one second.

    auto operator<=>(const Instant&) const = default;
};

/// Takes "T", "t" or a space before the time, a leap second, and any number of fraction digits, of
/// which nine count.
std::optional<Instant> parse_rfc3339(std::string_view text);

bool is_rfc3339(std::string_view text);

/// -1, 0 or 1. An unreadable timestamp sorts before every readable one.
std::int32_t compare_timestamps(std::string_view a, std::string_view b);

/// The system clock, as in 2024-05-01T10:00:00.000Z.
std::string profile_timestamp_now();

/// A stamp for an edit: now, but at least a millisecond after `previous`, if that is readable.
/// `now` stands in for the clock. Fails when `now` is unreadable or the year would leave 0 to 9999.
[[nodiscard]] Result<std::string> profile_timestamp_after(std::optional<std::string_view> previous,
                                                          std::optional<std::string_view> now);

}  // namespace tavro_input
