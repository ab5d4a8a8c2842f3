/*
 * Parses JSON texts and writes them out again compactly, to pin down which spellings survive,
 * which error each fault gives and where it is placed. Nearly all cases go through rewritten,
 * which returns either the compact text or the error message. Texts that are already compact and
 * sorted must come back unchanged, and the larger tests build such texts so that the input doubles
 * as the expected output. The last test looks at the helpers that measure and indent a text
 * without going through rewritten.
 */
#include <support/literals.hpp>

#include <tavro_input/json/layout.hpp>

namespace tavro_input {
namespace {

std::string rewritten(std::string_view text) {
    json::Document document;
    const auto value = document.parse(text);
    return value ? json::compact_text(*value) : value.error().message;
}

TEST(JsonText, KeepsValuesButNotTheirSpelling) {
    expect_rows(
        rewritten,
        {
            {" \t\r\n[ null , true , false , { } , [ ] ] ", "[null,true,false,{},[]]"},
            {R"({"b":1,"é":0,"ab":2,"a":{"y":2,"x":1},"b":3,"\u0062":4})", R"({"a":{"x":1,"y":2},"ab":2,"b":4,"é":0})"},
            {"[0,-0,1.50,1E2,0e0,-1e-2]", "[0,-0.0,1.5,100.0,0.0,-0.01]"},
            {"[18446744073709551615,18446744073709551616]", "[18446744073709551615,1.8446744073709552e+19]"},
            {"[-9223372036854775808,-9223372036854775809]", "[-9223372036854775808,-9.223372036854776e+18]"},
            {"[0.75,-1.125,-0.000,123456789012.345,0.000000000000001,0.123456789012345,0.5,123456789012345678]",
             "[0.75,-1.125,-0.0,123456789012.345,1e-15,0.123456789012345,0.5,123456789012345678]"},
            {"[9007199254740993.0,0.30000000000000004,2.5e0,1.5E-1]",
             "[9007199254740992.0,0.30000000000000004,2.5,0.15]"},
            {"[1e-400,-1e-99999999999999999999,5e-324,0e999]", "[0.0,-0.0,5e-324,0.0]"},
            {"0." + std::string(400, '0') + "1e+1", "0.0"},
            {R"("\"\\\/\b\f\n\r\t\u0000\u001F\u007f\u00e9\ud83d\ude00é")",
             "\"\\\"\\\\/\\b\\f\\n\\r\\t\\u0000\\u001f\x7Fé\U0001F600é\""},
            {nested_arrays(127), nested_arrays(127)},
        });
}

// Lines and columns count from 1, and columns count bytes: in `{"é" 1}` the letter takes columns 3
// and 4, which puts the 1 at column 7. A text that ends early is reported one past its last byte,
// so `[1,` gives column 4. A number out of range is placed at its first digit, not its last. 127
// nested arrays are accepted in the test above, so the bracket at column 128 is the first one
// refused.
TEST(JsonText, NamesEachSyntaxFaultAndItsPlace) {
    expect_rows(
        rewritten,
        {
            {"", "EOF while parsing a value at line 1 column 1"},
            {"[1,", "EOF while parsing a value at line 1 column 4"},
            {R"({"a":)", "EOF while parsing a value at line 1 column 6"},
            {R"({"a":1,)", "EOF while parsing a value at line 1 column 8"},
            {"tru", "EOF while parsing a value at line 1 column 4"},
            {"-", "EOF while parsing a value at line 1 column 2"},
            {"1.5e+", "EOF while parsing a value at line 1 column 6"},
            {"[", "EOF while parsing a list at line 1 column 2"},
            {"[1", "EOF while parsing a list at line 1 column 3"},
            {"{", "EOF while parsing an object at line 1 column 2"},
            {R"({"a")", "EOF while parsing an object at line 1 column 5"},
            {R"("a\u12)", "EOF while parsing a string at line 1 column 7"},
            {R"("\ud800)", "EOF while parsing a string at line 1 column 8"},
            {R"({"é" 1})", "expected `:` at line 1 column 7"},
            {"[1\n\n  2]", "expected `,` or `]` at line 3 column 3"},
            {R"({"a":1])", "expected `,` or `}` at line 1 column 7"},
            {"nul!", "expected ident at line 1 column 4"},
            {"[,]", "expected value at line 1 column 2"},
            {"\u00A0{}", "expected value at line 1 column 1"},
            {R"("\x")", "invalid escape at line 1 column 3"},
            {R"("\u12x4")", "invalid escape at line 1 column 6"},
            {"01", "invalid number at line 1 column 2"},
            {"-x", "invalid number at line 1 column 2"},
            {"1.x", "invalid number at line 1 column 3"},
            {"[1e]", "invalid number at line 1 column 4"},
            {"[1e400]", "number out of range at line 1 column 2"},
            {"1" + std::string(400, '0') + "e-1", "number out of range at line 1 column 1"},
            {"\"a\xFF\"", "invalid unicode code point at line 1 column 3"},
            {"\"a\n\"", "control character (\\u0000-\\u001F) found while parsing a string at line 1 column 3"},
            {R"({"a":1,2})", "key must be a string at line 1 column 8"},
            {R"("\ud800x")", "unexpected end of hex escape at line 1 column 8"},
            {R"("\ud800\u0041")", "lone leading surrogate in hex escape at line 1 column 14"},
            {R"("\udc00")", "lone leading surrogate in hex escape at line 1 column 8"},
            {"[1,]", "trailing comma at line 1 column 4"},
            {R"({"a":1, })", "trailing comma at line 1 column 9"},
            {"{} x", "trailing characters at line 1 column 4"},
            {"1e5e", "trailing characters at line 1 column 4"},
            {std::string(100'000, '['), "recursion limit exceeded at line 1 column 128"},
        });
}

TEST(JsonText, SortsALargeObjectAndKeepsEachLastValue) {
    std::string text = "{";
    // Counting down makes the smallest number the last value of each name. The first value for "0"
    // is 99999 and the last is 0, so keeping a first value by mistake would show at once.
    for (int member = 99'999; member >= 0; --member) text += interpolate(R"("{}":{},)", member % 3, member);
    // The comma after the last member becomes the closing brace.
    text.back() = '}';
    EXPECT_EQ(rewritten(text), R"({"0":0,"1":1,"2":2})");
}

/// Arrays and objects inside one another, `width` items before and after the next level down, so that
/// many items wait at once while each container is open.
std::string wide_and_deep(int depth, int width) {
    // The text grows from the inside out: even levels wrap it in an array and odd levels in an
    // object.
    std::string inner = "0";
    for (int level = 0; level < depth; ++level) {
        std::string before;
        std::string after;
        for (int item = 0; item < width; ++item) {
            // Names of four digits keep the text in the order in which its members are sorted.
            before += level % 2 == 0 ? interpolate("{},", item) : interpolate(R"("b{}":{},)", 1000 + item, level);
            after += level % 2 == 0 ? interpolate(",{}", item) : interpolate(R"(,"c{}":{})", 1000 + item, -level);
        }
        // The inner value's name "c" sorts after "b1000" and before "c1000", so it stays between
        // the two groups.
        inner = level % 2 == 0 ? "[" + before + inner + after + "]" : "{" + before + R"("c":)" + inner + after + "}";
    }
    return inner;
}

TEST(JsonText, KeepsEveryItemInItsPlaceHoweverManyWaitAtOnce) {
    // Level 0 wraps the 0 into [0,1,0,0,1], and level 1 puts that under "c" with two members on
    // each side, valued 1 before it and -1 after it.
    EXPECT_EQ(rewritten(wide_and_deep(2, 2)), R"({"b1000":1,"b1001":1,"c":[0,1,0,0,1],"c1000":-1,"c1001":-1})");
    // The widths lie just below, at and just above 64 and 128, and 300 lies well beyond both.
    for (const int width : {63, 64, 65, 127, 128, 129, 300}) {
        const std::string text = wide_and_deep(10, width);
        EXPECT_EQ(rewritten(text), text) << "for " << width << " items on each side";
    }
}

std::string long_string(std::size_t length) { return R"(")" + std::string(length, 'a') + R"(")"; }

/// A long string, a short one of `length` letters, and then items of each kind in turn, in an
/// object: a compact text with sorted members. The long string takes the writer's first block but
/// for about 640 bytes, and the short one moves every item to another place against its end.
std::string items_after_strings(std::size_t length) {
    constexpr std::array<std::string_view, 4> kinds{"[[]]", R"("\n")", R"({"k":null})", "true"};
    std::string text = R"({"a":[)" + long_string(70000) + "," + long_string(length);
    // The kinds take turns by the remainder of the item number, 50 of each in 200 items.
    for (std::size_t item = 0; item < 200; ++item) text.append(",").append(kinds[item % kinds.size()]);
    return text + R"(],"b":{}})";
}

TEST(JsonText, IsWrittenAlikeHoweverItsBlocksFall) {
    // Each round moves the items that follow by one byte, so over 40 rounds the end of a block
    // falls at different places within them.
    for (std::size_t length = 0; length < 40; ++length) {
        const std::string text = items_after_strings(length);
        ASSERT_EQ(rewritten(text), text) << "after a string of " << length << " bytes";
    }
    // The lengths lie around 65536, and the quotes add two bytes to each. The long string comes
    // after a small item, before one, and after another string of 70000 letters.
    for (const std::size_t length : {65535U, 65536U, 65537U, 200000U}) {
        const std::string longer = long_string(length);
        for (const std::string& text :
             {"[[0]," + longer + "]", "[" + longer + ",[0]]", "[" + long_string(70000) + "," + longer + ",[0]]"}) {
            ASSERT_EQ(rewritten(text), text) << "with a string of " << length << " bytes";
        }
    }
}

// The string value holds brackets, a comma, a colon and an escaped quote, none of which may count
// as structure. The name `b\\` ends in an escaped backslash, so the quote after it does close the
// string. An empty container counts as a level, which makes the depth 3: the object, the array and
// the `{}` or `[]` inside it. When indented, such a container stays on one line.
TEST(JsonLayout, IsNotMisledByWhatStringsHold) {
    const std::string_view compact = R"({"a":[1,{},[]],"b\\":"[{,:\"]"})";
    EXPECT_EQ(json::nesting_depth(compact), 3U);
    EXPECT_EQ(json::pretty(compact), R"({
  "a": [
    1,
    {},
    []
  ],
  "b\\": "[{,:\"]"
})");
}

}  // namespace
}  // namespace tavro_input
