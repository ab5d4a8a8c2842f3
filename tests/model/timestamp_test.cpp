/*
 * Checks how RFC 3339 text is accepted, ordered and written for profile edits. Tables of strings
 * go through is_rfc3339 and compare_timestamps, then profile_timestamp_after is tried at the edges
 * of its range, and profile_timestamp_now is held against the system clock.
 */
#include <support/literals.hpp>

#include <tavro_input/model/timestamp.hpp>

namespace tavro_input {
namespace {

TEST(Timestamps, AreReadStrictly) {
    for (const char* valid : {"2024-02-29T00:00:00Z", "2000-02-29t23:59:60.5z", "0000-02-29 00:00:00-23:59"}) {
        EXPECT_TRUE(is_rfc3339(valid)) << valid;
    }
    for (const char* invalid :
         {"", "2024-01-01T00:00:00", "2024-01-01T00:00:00Z ", "2024-1-01T00:00:00.0Z", "2023-02-29T00:00:00Z",
          "1900-02-29T00:00:00Z", "2024-13-01T00:00:00Z", "2024-04-00T00:00:00Z", "2024-01-01_00:00:00Z",
          "2024-01-01T24:00:00Z", "2024-01-01T00:60:00Z", "2024-01-01T00:00:61Z", "2024-01-01T00:00:00.Z",
          "2024-01-01T00:00:00.5", "2024-01-01T00:00:00+0100", "2024-01-01T00:00:00+24:00",
          "2024-01-01T00:00:00+01:00:00"}) {
        EXPECT_FALSE(is_rfc3339(invalid)) << invalid;
    }
}

TEST(Timestamps, CompareAsInstants) {
    struct Case {
        const char *a, *b;
        int order;
    };
    // The first pair is 08:00Z on both sides. A leap second equals the midnight after it, and
    // digits past the ninth are ignored. Unreadable text sorts before year 0000 and equals other
    // unreadable text.
    for (const auto& [a, b, order] : {
             Case{"2024-05-01T10:00:00+02:00", "2024-05-01T06:30:00-01:30", 0},
             Case{"2016-12-31T23:59:60Z", "2017-01-01T00:00:00Z", 0},
             Case{"2024-01-01T00:00:00.1234567899Z", "2024-01-01T00:00:00.123456789Z", 0},
             Case{"2024-01-01T00:00:00.5Z", "2024-01-01T00:00:00.499999999Z", 1},
             Case{"9999-12-31T23:59:59Z", "0000-01-01T00:00:00Z", 1},
             Case{"yesterday", "0000-01-01T00:00:00Z", -1},
             Case{"yesterday", "today", 0},
         }) {
        EXPECT_EQ(compare_timestamps(a, b), order) << a;
        EXPECT_EQ(compare_timestamps(b, a), -order) << a;
    }
}

TEST(Timestamps, ForAnEditFollowTheVersionItReplaces) {
    const std::string beyond = "invalid message: profile timestamp exceeds the RFC 3339 year range";
    // The replaced version is later than now, so the result is one millisecond after it: .999
    // becomes 1.000 of the next second.
    EXPECT_EQ(
        profile_timestamp_after("2024-01-01T00:00:00.999999Z", "2024-01-01T00:00:00.500Z"), "2024-01-01T00:00:01.000Z");
    EXPECT_EQ(profile_timestamp_after("never", "2024-06-01T12:00:05.1239+02:00"), "2024-06-01T10:00:05.123Z");
    // Digits past the milliseconds are cut, because rounding .9999 up would move the result into
    // year 0001.
    EXPECT_EQ(profile_timestamp_after({}, "0001-01-01T00:59:59.9999+01:00"), "0000-12-31T23:59:59.999Z");
    EXPECT_EQ(profile_timestamp_after("9999-12-31T23:59:59.998Z", {}), "9999-12-31T23:59:59.999Z");
    // One more millisecond would need year 10000; on the next line the offset moves the instant
    // before year 0000.
    EXPECT_EQ(shown(profile_timestamp_after("9999-12-31T23:59:59.999Z", {})), beyond);
    EXPECT_EQ(shown(profile_timestamp_after({}, "0000-01-01T00:30:00+01:00")), beyond);
    EXPECT_EQ(shown(profile_timestamp_after({}, "")), "invalid message: now must be an RFC 3339 timestamp");
}

TEST(Timestamps, FromTheClockAreRecent) {
    const std::string now = profile_timestamp_now();
    // A four-digit year, milliseconds and the closing Z make exactly 24 characters.
    EXPECT_EQ(now.size(), 24U);
    EXPECT_LT(
        std::chrono::abs(std::chrono::system_clock::now() - parse_rfc3339(now).value().second), std::chrono::hours(1));
}

}  // namespace
}  // namespace tavro_input
