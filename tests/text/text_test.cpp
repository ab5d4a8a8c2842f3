#include <support/literals.hpp>

#include <tavro_input/text/number.hpp>
#include <tavro_input/text/unicode.hpp>
#include <tavro_input/text/utf8.hpp>

namespace tavro_input {
namespace {

TEST(Utf8, EveryScalarValueComesBackFromEitherEnd) {
    for (char32_t code_point = 0; code_point <= 0x10FFFF; code_point += code_point == 0xD7FF ? 0x801 : 1) {
        std::string text;
        append_utf8(text, code_point);
        if (!is_utf8(text) || first_character(text).code_point != code_point || last_character(text).bytes != text) {
            FAIL() << std::uint32_t{code_point};
        }
    }
}

TEST(Utf8, RefusesWhatIsOverlongCutShortOrNoScalarValue) {
    for (const std::string bad : {"\x80", "\xC0\xAF", "\xE0\x9F\xBF", "\xF0\x8F\xBF\xBF", "\xED\xA0\x80",
                                  "\xF4\x90\x80\x80", "\xF8\x88\x80\x80\x80", "\xE2\x82", "\xE2\x82x", "\xFF"}) {
        EXPECT_EQ(well_formed_length("12345678é" + bad), 10U) << bad;
        EXPECT_EQ(to_lowercase("É" + bad), "é" + bad);
        EXPECT_EQ(trim(" " + bad + " "), bad);
    }
}

TEST(Unicode, TrimsWhiteSpaceFromTheEndsOnly) {
    expect_rows(
        trim,
        {{"\t\u00A0\u3000a b\u2028\u0085\n", "a b"},
         {" \u2003 ", ""},
         {"\u200Ba\uFEFF", "\u200Ba\uFEFF"},
         {"{ }", "{ }"},
         {"a\r", "a"},
         {"\x1F\x7F", "\x1F\x7F"},
         {"", ""}});
}

TEST(Unicode, LowerCasesInFull) {
    expect_rows(
        to_lowercase,
        {
            {"AZ@[az", "az@[az"},
            {"ÀĀāĂǅẞ\U00010400\u212A×", "àāāăǆß\U00010428k×"},
            {"İ", "i\u0307"},
            {"ΟΔΟΣ ΣΟΣ", "οδος σος"},
            {"Σ", "σ"},
            {"Α.Σ'", "α.ς'"},
            {"ΑΣ.Α", "ασ.α"},
        });
}

TEST(Message, QuotesWhatALogWouldHide) {
    expect_rows(
        quote,
        {
            {"it's é \U0001F600", "\"it's é \U0001F600\""},
            {std::string("\"\\\t\r\n\0", 6), R"("\"\\\t\r\n\0")"},
            {"\x01\x7F\u00A0\u00ADe\u0301\uE000\U0010FFFF", R"("\u{1}\u{7f}\u{a0}\u{ad}e\u{301}\u{e000}\u{10ffff}")"},
            {"\xFF", "\"\uFFFD\""},
        });
}

TEST(Message, DoesNotTakeAnInsertedTextForAPattern) { EXPECT_EQ(interpolate("{} and {}", "{}", -1), "{} and -1"); }

TEST(Number, HasThreeTexts) {
    struct Case {
        double number;
        std::string canonical, floating, plain;
    };
    for (const auto& [number, canonical, floating, plain] : {
             Case{3, "3", "3.0", "3"},
             Case{-0.0, "0", "-0.0", "-0"},
             Case{-12.5, "-12.5", "-12.5", "-12.5"},
             Case{0.1, "0.1", "0.1", "0.1"},
             Case{0.75, "0.75", "0.75", "0.75"},
             Case{-1.125, "-1.125", "-1.125", "-1.125"},
             Case{0.000015, "0.000015", "0.000015", "0.000015"},
             Case{999999999.999999, "999999999.999999", "999999999.999999", "999999999.999999"},
             Case{0.1234567, "0.1234567", "0.1234567", "0.1234567"},
             Case{1234567890.5, "1234567890.5", "1234567890.5", "1234567890.5"},
             Case{0.30000000000000004, "0.30000000000000004", "0.30000000000000004", "0.30000000000000004"},
             Case{0.00001, "0.00001", "0.00001", "0.00001"},
             Case{-0.000010000000000000003, "-0.000010000000000000003", "-0.000010000000000000003",
                  "-0.000010000000000000003"},
             Case{0.000009999999999999999, "9.999999999999999e-6", "9.999999999999999e-6", "0.000009999999999999999"},
             Case{0.0000015, "1.5e-6", "1.5e-6", "0.0000015"},
             Case{1e15, "1000000000000000", "1000000000000000.0", "1000000000000000"},
             Case{9007199254740991, "9007199254740991", "9007199254740991.0", "9007199254740991"},
             Case{-9007199254740992, "-9007199254740992.0", "-9007199254740992.0", "-9007199254740992"},
             Case{9007199254740994, "9007199254740994.0", "9007199254740994.0", "9007199254740994"},
             Case{9999999999999998, "9999999999999998.0", "9999999999999998.0", "9999999999999998"},
             Case{1e16, "1e+16", "1e+16", "10000000000000000"},
             Case{-123456.789, "-123456.789", "-123456.789", "-123456.789"},
             Case{-2.5e300, "-2.5e+300", "-2.5e+300", "-25" + std::string(299, '0')},
             Case{5e-324, "5e-324", "5e-324", "0." + std::string(323, '0') + "5"},
             Case{2.2250738585072014e-308, "2.2250738585072014e-308", "2.2250738585072014e-308",
                  "0." + std::string(307, '0') + "22250738585072014"},
             Case{1.7976931348623157e308, "1.7976931348623157e+308", "1.7976931348623157e+308",
                  "17976931348623157" + std::string(292, '0')},
             Case{not_a_number, "null", "null", "NaN"},
             Case{-infinity, "null", "null", "-inf"},
         }) {
        json::Writer writer;
        writer.canonical(number);
        EXPECT_EQ(std::move(writer).finish(), canonical);
        EXPECT_EQ(json::write(number), floating);
        EXPECT_EQ(plain_decimal(number), plain);
    }
}

}  // namespace
}  // namespace tavro_input
