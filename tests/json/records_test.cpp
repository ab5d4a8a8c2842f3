/*
 * Reads short JSON texts into message records and compares what comes back as text. Most tests
 * hand rows of input and expected text to read_back, which answers with the record written as JSON
 * or with the detail of the error, so one column holds both outcomes. The remaining tests look at
 * a single value or field through from_json, or build a record by hand and write it. The wording
 * of the errors is compared in full, so a reworded message in the decoder has to be reworded here
 * as well.
 */
#include <support/literals.hpp>

#include <tavro_input/profile/shortcut.hpp>
#include <tavro_input/wire/key_messages.hpp>

namespace tavro_input {
namespace {

template <class T>
std::string read_back(std::string_view text) {
    const Result<T> value = decode_json<T>(text, ErrorKind::InvalidMessage);
    return value ? json::write(*value) : value.error().detail;
}

TEST(JsonRecords, DescribeWhatWasFoundInPlaceOfAnObject) {
    expect_rows(
        read_back<KeySpec>,
        {
            {"null", "invalid type: null, expected struct KeySpec"},
            {"-5", "invalid type: integer `-5`, expected struct KeySpec"},
            {"[]", "invalid type: sequence, expected struct KeySpec"},
        });
    expect_rows(
        read_back<KeyPacket>,
        {
            {"5.0", "invalid type: a number, expected an object"},
            {"true", "invalid type: boolean `true`, expected an object"},
            {R"("a\n")", R"(invalid type: string "a\n", expected an object)"},
        });
}

// In the first row three members are bad, and the error is that of `hidUsage`, first by name
// though last in the text. A bad member is also reported before a missing one: with only
// `modifiers` given as 256, its range is named and not the absent `isDown`. In the last row the
// bad "x" goes unreported, because the later 200 replaces it.
TEST(JsonRecords, ReportTheFirstBadMemberByNameThenTheFirstMissingByDeclaration) {
    expect_rows(
        read_back<KeyPacket>,
        {
            {R"({"modifiers":256,"isDown":1,"hidUsage":{}})", "invalid type: map, expected u16"},
            {R"({"modifiers":256,"isDown":1})", "invalid type: integer `1`, expected a boolean"},
            {R"({"modifiers":256})", "invalid value: integer `256`, expected u8"},
            {R"({"modifiers":-0})", "invalid type: floating point `-0.0`, expected u8"},
            {R"({"hidUsage":-1})", "invalid value: integer `-1`, expected u16"},
            {R"({"IsDown":true})", "missing field `isDown`"},
            {R"({"modifiers":"x","isDown":true,"hidUsage":4,"modifiers":200,"x":1})",
             R"({"isDown":true,"hidUsage":4,"modifiers":200})"},
        });
}

// A repeated name counts as one member with its last value, so `{"mac":1,"mac":null}` is a single
// key holding null and reads as `mac`, while two different names are refused.
TEST(JsonRecords, ReadAnEnumerationFromANameOrAOneMemberObject) {
    expect_rows(
        read_back<HostOs>,
        {
            {R"("windows")", R"("windows")"},
            {R"({"mac":1,"mac":null})", R"("mac")"},
            {R"("Mac")", "unknown variant `Mac`, expected `mac` or `windows`"},
            {R"({"x":1})", "unknown variant `x`, expected `mac` or `windows`"},
            {R"({"mac":{ }})", "invalid type: {}, expected a unit variant"},
            {"{}", "invalid value: map, expected map with a single key"},
            {R"({"mac":null,"windows":null})", "invalid value: map, expected map with a single key"},
            {"1", "invalid type: integer `1`, expected string or map"},
        });
    EXPECT_EQ(read_back<KeyPhase>(R"("Tap")"), "unknown variant `Tap`, expected one of `tap`, `down`, `up`");
}

// Null stands for an absent `char` or `hosts`, but not for `modifiers`. A modifier value is read
// as an i64 before its own range is checked, so -1 gets the range message, while
// 9223372036854775808, one above the largest i64, fails earlier.
TEST(JsonRecords, ReadModifiersAndUsagesAsStrictIntegers) {
    expect_rows(
        read_back<Shortcut>,
        {
            {R"({"key":{"hid":65535,"char":null},"modifiers":255,"hosts":null})",
             R"({"key":{"hid":65535},"modifiers":255})"},
            {R"({"key":{"hid":65536}})", "hid 65536 out of range 0...65535"},
            {R"({"key":{"char":5}})", "invalid type: integer `5`, expected a string"},
            {R"({"modifiers":-1})", "modifiers -1 out of range"},
            {R"({"modifiers":3.0})", "invalid type: floating point `3.0`, expected i64"},
            {R"({"modifiers":null})", "invalid type: null, expected i64"},
            {R"({"modifiers":9223372036854775808})", "invalid value: integer `9223372036854775808`, expected i64"},
        });
}

TEST(JsonRecords, RoundAnIntegerToAFloatOnce) {
    // 2^60 + 2^36 + 1: through a double it would lose the 1, land on a tie and round down.
    EXPECT_EQ(from_json<float>("1152921573326323713"), 0x1.000002p60F);
    // The largest finite float is about 3.4e38, so a number that still fits a double becomes
    // infinity here instead of an error.
    EXPECT_EQ(from_json<float>("1e300"), std::numeric_limits<float>::infinity());
}

TEST(JsonRecords, KeepUnknownMembersSorted) {
    EXPECT_EQ(
        from_json<KeySpec>(R"({"b":1,"char":"c","a":{"y":null,"x":1.50}})").extra, R"({"a":{"x":1.5,"y":null},"b":1})");
    EXPECT_EQ(from_json<KeySpec>(R"({"char":"c"})").extra, std::nullopt);
}

TEST(JsonRecords, WriteACallersExtraInBothOrders) {
    Shortcut shortcut{.modifiers = 8, .extra = R"( {"z":1,"modifiers":2,"hosts":3,"a":4} )"};
    // `hosts` is not set yet, so the 3 from the extra text stands alone, and the extra 2 replaces
    // the record's own 8.
    EXPECT_EQ(json::write<json::Order::Sorted>(shortcut), R"({"a":4,"hosts":3,"key":{},"modifiers":2,"z":1})");

    shortcut.hosts.emplace();
    // Declaration order drops no duplicates: the extra members go in sorted between `modifiers`
    // and `hosts`. The sorted form keeps the last of each name in this sequence, which is 2 for
    // `modifiers` and the record's own `{}` for `hosts`.
    EXPECT_EQ(json::write(shortcut), R"({"key":{},"modifiers":8,"a":4,"hosts":3,"modifiers":2,"z":1,"hosts":{}})");
    EXPECT_EQ(json::write<json::Order::Sorted>(shortcut), R"({"a":4,"hosts":{},"key":{},"modifiers":2,"z":1})");

    // Extra text that is no object, holds no members or has characters after its end adds nothing,
    // and the record's own members are still written.
    for (const char* no_object : {"", "[1]", "{}", R"({"a":1} x)"}) {
        EXPECT_EQ(json::write(KeySpec{.hid = 4, .extra = no_object}), R"({"hid":4})");
        EXPECT_EQ(json::write<json::Order::Sorted>(KeySpec{.extra = no_object}), "{}");
    }
}

}  // namespace
}  // namespace tavro_input
