#include <support/literals.hpp>

#include <tavro_input/model/key_spec.hpp>
#include <tavro_input/model/keyboard.hpp>

namespace tavro_input {
namespace {

using enum HostOs;

TEST(Modifiers, ResolveAndAreLabelledPerHost) {
    struct Case {
        StoredModifiers stored;
        int mac, windows;
        std::string mac_label, windows_label;
    };
    for (const Case& row : {
             Case{224, 0, 0, "", ""},
             Case{4, 4, 4, "⌥", "Alt"},
             Case{8, 8, 2, "⌘", "Ctrl"},
             Case{10, 10, 2, "⌃⌘", "Ctrl"},
             Case{17, 9, 9, "⇧⌘", "Shift+Win"},
             Case{24, 8, 10, "⌘", "Ctrl+Win"},
             Case{255, 15, 15, "⌃⌥⇧⌘", "Ctrl+Alt+Shift+Win"},
         }) {
        EXPECT_EQ(resolve_modifiers(row.stored, Mac), row.mac);
        EXPECT_EQ(resolve_modifiers(row.stored, Windows), row.windows);
        EXPECT_EQ(modifier_label(row.stored, Mac), row.mac_label);
        EXPECT_EQ(modifier_label(row.stored, Windows), row.windows_label);
    }
}

TEST(Modifiers, MakeShortcutsButForShiftAndAMacsOption) {
    for (const LiteralModifiers literal : from_hex("01 02 04 08 10")) {
        EXPECT_EQ(makes_shortcuts(literal, Mac), literal == 2 || literal == 8);
        EXPECT_EQ(makes_shortcuts(literal, Windows), literal == 2 || literal == 4 || literal == 8);
    }
}

TEST(Modifiers, ConvertToAndFromVantrelBits) {
    EXPECT_EQ(modifiers_to_vantrel(15), 30U);
    EXPECT_EQ(modifiers_from_vantrel(63), 15);
    EXPECT_EQ(modifiers_from_vantrel(33), 0);
    EXPECT_EQ(shown(modifiers_to_vantrel(16)),
              "invalid message: modifiers 16 are not literal: only shift, control, option and command map to Vantrel");
    EXPECT_EQ(
        shown(modifiers_from_vantrel(64)), "invalid message: Vantrel modifier bits 64 use bits other than 0 through 5");
}

TEST(HostOs, IsAMacUnlessItSaysWindows) {
    for (const char* name : {"Windows", " WINDOWS\n", "\u00A0windows"}) EXPECT_EQ(host_os_from_name(name), Windows);
    for (const char* name : {"", "win", "windows10", "unknown"}) EXPECT_EQ(host_os_from_name(name), Mac);
}

TEST(NamedKeys, HaveTheirUsages) {
    std::vector<std::uint8_t> usages;
    for (const std::string_view name : named_key_names()) {
        const NamedKey key = named_key_from_name(name).value();
        EXPECT_EQ(named_key_for_hid(named_key_hid(key)), key);
        usages.push_back(static_cast<std::uint8_t>(named_key_hid(key)));
    }
    EXPECT_EQ(
        usages, from_hex("29 2B 28 2A 4C 2C 504F5251 4A4D4B4E 49 39 3A3B3C3D3E3F404142434445 68696A6B6C6D6E6F70717273"
                         "62595A5B5C5D5E5F6061 57565554 63 58 67 75 76"));
    EXPECT_EQ(named_key_from_name("PageUp"), std::nullopt);
    EXPECT_EQ(named_key_for_hid(0x129), std::nullopt);
}

TEST(UsLayout, PlacesEveryPrintingCharacter) {
    std::string plain;
    std::string shifted;
    for (std::uint16_t hid = 3; hid <= 0x39; ++hid) {
        plain += us_key_for_hid(hid, false).value_or("·");
        shifted += us_key_for_hid(hid, true).value_or("·");
    }
    EXPECT_EQ(plain, "·abcdefghijklmnopqrstuvwxyz1234567890···· -=[]\\·;'`,./·");
    EXPECT_EQ(shifted, "·ABCDEFGHIJKLMNOPQRSTUVWXYZ!@#$%^&*()·····_+{}|·:\"~<>?·");

    for (char printing = ' '; printing <= '~'; ++printing) {
        const UsKey key = us_key_for_char({&printing, 1}).value();
        EXPECT_EQ(us_key_for_hid(key.hid, key.shift), std::string(1, printing));
    }
    EXPECT_EQ(us_key_for_char("\t"), (UsKey{0x2B, false}));
    EXPECT_EQ(us_key_for_char("\r"), (UsKey{0x28, false}));
    for (const char* none : {"", "ab", "š", "\x7F", "\x0B", "a\u0301"}) EXPECT_EQ(us_key_for_char(none), std::nullopt);
}

TEST(HardwareKeys, TakeCommandForControlOnWindows) {
    EXPECT_EQ(hardware_key_for_host(0xE3, 8, Windows), (HostKey{0xE0, 2}));
    EXPECT_EQ(hardware_key_for_host(0xE7, 16, Windows), (HostKey{0xE4, 8}));
    EXPECT_EQ(hardware_key_for_host(0xE3, 255, Mac), (HostKey{0xE3, 15}));
    EXPECT_TRUE(is_modifier_hid(0xE0) && is_modifier_hid(0xE7));
    EXPECT_FALSE(is_modifier_hid(0xDF) || is_modifier_hid(0xE8) || is_modifier_hid(0x1E0));
}

TEST(KeySpec, ListsErrorsApartFromUnknownNames) {
    const auto issues = [](std::string_view key) {
        const auto [errors, unknowns] = key_spec_issues(from_json<KeySpec>(key));
        return shown(errors) + shown(unknowns);
    };
    expect_rows(
        issues,
        {
            {R"({"char":"","named":""})", R"(["key has neither char, named nor hid"][])"},
            {R"({"char":"","hid":4})", "[][]"},
            {R"({"char":"ab"})", "[][]"},
            {R"({"char":"\ud83d\ude00"})", "[][]"},
            {R"({"char":"\ud83d\ude00a"})", "[\"key char \\\"\U0001F600a\\\" is longer than one character\"][]"},
            {R"({"char":"abc","named":"Tab"})",
             R"(["key has both char and named","key char \"abc\" is longer than one character"]["unknown named key \"Tab\""])"},
        });
}

TEST(KeySpec, StandsForItsUsageBeforeItsName) {
    EXPECT_EQ(key_spec_hid({.named = "pageUp", .hid = 5}), 5);
    EXPECT_EQ(key_spec_hid({.named = "pageUp"}), 0x4B);
    EXPECT_EQ(key_spec_hid({.character = "a"}), std::nullopt);
}

}  // namespace
}  // namespace tavro_input
