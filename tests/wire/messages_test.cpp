#include <support/literals.hpp>
#include <support/profiles.hpp>

#include <tavro_input/wire/gesture.hpp>
#include <tavro_input/wire/host_info.hpp>
#include <tavro_input/wire/key_messages.hpp>
#include <tavro_input/wire/message_types.hpp>
#include <tavro_input/wire/notices.hpp>
#include <tavro_input/wire/profile_messages.hpp>

namespace tavro_input {
namespace {

TEST(MessageTypes, AreKnownByFourteenBytes) {
    std::string known;
    for (int byte = 0; byte < 256; ++byte) {
        if (const auto type = tesk_message_type_from_code(static_cast<std::uint8_t>(byte))) {
            known += static_cast<char>(tesk_message_type_code(*type));
        }
    }
    EXPECT_EQ(known, " !\"$%04HIPQRST");
}

TEST(TextMessage, ClampsItsCount) {
    expect_rows(
        recoded(decode_text, encode_text),
        {
            {R"({"text":"a","other":1})", R"({"text":"a","replaceBefore":0})"},
            {R"({"replaceBefore":-5,"text":""})", R"({"text":"","replaceBefore":0})"},
            {R"({"replaceBefore":4294967296,"text":"é"})", R"({"text":"é","replaceBefore":4294967295})"},
            {R"({"replaceBefore":null})", "invalid message: invalid type: null, expected i64"},
            {"{}", "invalid message: missing field `text`"},
            {" ", "invalid JSON: EOF while parsing a value at line 1 column 2"},
        });
}

TEST(KeyShortcutMessage, IsValidatedOnceRead) {
    expect_rows(
        recoded(decode_key_shortcut, encode_key_shortcut),
        {
            {R"({"key":{"hid":4},"repeat":false})", R"({"key":{"hid":4},"modifiers":0,"phase":"tap"})"},
            {R"({"repeat":true,"phase":"down","modifiers":15,"key":{"a":1,"char":"c"}})",
             R"({"key":{"char":"c","a":1},"modifiers":15,"phase":"down","repeat":true})"},
            {R"({"key":{},"modifiers":16})",
             "invalid message: modifiers 16 out of range for literal modifiers (0...15)"},
            {R"({"key":{},"modifiers":256})", "invalid message: modifiers 256 out of range"},
            {R"({"key":{"char":"c","named":"x"}})", "invalid message: key: key has both char and named"},
            {R"({"key":{"named":"x"}})", R"(invalid message: key: unknown named key "x")"},
            {R"({"phase":null})", "invalid message: invalid type: null, expected string or map"},
            {R"({"repeat":null})", "invalid message: invalid type: null, expected a boolean"},
        });
}

TEST(GestureMessage, IsWrittenInDeclaredOrderWithCanonicalNumbers) {
    expect_rows(
        recoded(decode_gesture, encode_gesture),
        {
            {R"({"button":"left","action":"undo","contacts":[0.0,1,0.5,1e-7],"y":1.0,"x":-0,"delta":1e21,"dy":-2.0,"dx":3,)"
             R"("rotation":0.25,"scale":1.0,"phase":"cancelled","kind":"twoFinger"})",
             R"({"kind":"twoFinger","phase":"cancelled","scale":1,"rotation":0.25,"dx":3,"dy":-2,"delta":1e+21,"x":0,"y":1,)"
             R"("contacts":[0,1,0.5,1e-7],"action":"undo","button":"left"})"},
            {R"({"kind":"scroll","phase":null,"contacts":[7]})", R"({"kind":"scroll","contacts":[7]})"},
            {R"({"kind":"action","action":"redo","phase":"up","x":9})",
             R"({"kind":"action","phase":"up","x":9,"action":"redo"})"},
            {R"({"kind":"click","phase":"up","x":0,"y":1,"button":"right"})",
             R"({"kind":"click","phase":"up","x":0,"y":1,"button":"right"})"},
        });
    EXPECT_EQ(encode_gesture({.dx = not_a_number, .contacts = std::vector{infinity}}),
              R"({"kind":"scroll","dx":null,"contacts":[null]})");
}

TEST(GestureMessage, NeedsWhatItsKindNeeds) {
    const auto refusal = [](std::string_view text) {
        const Result<GestureMessage> message = decode_gesture(text);
        return !message && message.error().kind == ErrorKind::InvalidMessage ? message.error().detail : shown(message);
    };
    expect_rows(
        refusal,
        {
            {R"({"kind":"pinch"})",
             "unknown variant `pinch`, expected one of `scroll`, `zoom`, `action`, `twoFinger`, `click`"},
            {R"({"kind":"scroll","phase":"tap"})", "phase Tap is not valid for a Scroll gesture"},
            {R"({"kind":"zoom","phase":"cancelled"})", "phase Cancelled is not valid for a Zoom gesture"},
            {R"({"kind":"zoom","x":2.0,"y":3})", "gesture x 2 is outside 0...1"},
            {R"({"kind":"action"})", "action gesture needs an action"},
            {R"({"kind":"twoFinger"})", "TwoFinger gesture needs a phase"},
            {R"({"kind":"twoFinger","phase":"down"})", "phase Down is not valid for a TwoFinger gesture"},
            {R"({"kind":"twoFinger","phase":"began","y":-1e-7,"contacts":[]})",
             "gesture y -0.0000001 is outside 0...1"},
            {R"({"kind":"twoFinger","phase":"began","contacts":[2,2,2]})", "twoFinger contacts has 3 values, not 4"},
            {R"({"kind":"twoFinger","phase":"began","contacts":[0,0.5,1,1.2]})",
             "gesture contact 1.2 is outside 0...1"},
            {R"({"kind":"click"})", "Click gesture needs a phase"},
            {R"({"kind":"click","phase":"tap"})", "click gesture needs a button"},
            {R"({"kind":"click","phase":"tap","button":"left","y":2})", "gesture needs x"},
            {R"({"kind":"click","phase":"tap","button":"left","x":2})", "gesture x 2 is outside 0...1"},
            {R"({"kind":"click","phase":"tap","button":"left","x":1})", "gesture needs y"},
        });
    EXPECT_EQ(shown(validate_gesture({.kind = GestureKind::Click, .dy = infinity, .delta = not_a_number})),
              "invalid message: gesture dy is not finite");
    EXPECT_EQ(shown(validate_gesture({.x = not_a_number})), "invalid message: gesture x NaN is outside 0...1");
}

TEST(HostInfo, TakesDefaultsButNotNullForThem) {
    expect_rows(
        recoded(decode_source, encode_source),
        {
            {R"({"name":null,"kind":"hologram"})", R"({"kind":"hologram"})"},
            {"{}", "invalid message: missing field `kind`"},
        });
    expect_rows(
        recoded(decode_front_app, encode_front_app),
        {
            {R"({"iconPNG":null})", R"({"bundleID":"","name":""})"},
            {R"({"name":null})", "invalid message: invalid type: null, expected a string"},
        });
    expect_rows(
        recoded(decode_app_list, encode_app_list),
        {
            {"{}", R"({"apps":[]})"},
            {R"({"apps":[{},5]})", "invalid message: invalid type: a number, expected an object"},
        });
    expect_rows(
        recoded(decode_host_stats, encode_host_stats),
        {
            {R"({"captureToSendMs":null})", R"({"encoder":"","fps":0,"dropped":0})"},
            {R"({"fps":null})", "invalid message: invalid type: null, expected f64"},
            {R"({"dropped":3.0})", "invalid message: invalid type: floating point `3.0`, expected u64"},
        });
    expect_rows(
        recoded(decode_open_setup, encode_open_setup),
        {
            {R"({"path":"/"})", "{}"},
            {"[]", "invalid message: invalid type: sequence, expected an object"},
        });
}

TEST(LayoutInfo, DropsBadLabelsAndIsNamedByItsId) {
    expect_rows(
        recoded(decode_layout_info, encode_layout_info),
        {
            {R"({"id":"fr","name":"","labels":{"5":[],"4":["q","Q"],"6":4,"7":["a",1]}})",
             R"({"id":"fr","name":"fr","labels":{"4":["q","Q"],"5":[]}})"},
            {R"({"id":"fr","labels":null})", R"({"id":"fr","name":"fr","labels":{}})"},
            {R"({"name":"French"})", "invalid message: missing field `id`"},
        });
}

TEST(Notices, AreReadLeniently) {
    expect_rows(
        recoded(decode_notice, encode_notice),
        {
            {R"({"code":"c","params":{"z":null,"s":"t","f":2e0,"o":{"z":1,"a":[2.50]}}})",
             R"({"code":"c","params":{"f":"2.0","o":"{\"a\":[2.5],\"z\":1}","s":"t","z":"null"}})"},
            {R"({"code":"c","params":["a"]})", R"({"code":"c","params":{}})"},
            {R"({"params":{}})", "invalid message: missing field `code`"},
        });
    expect_rows(
        recoded(decode_server_notices, encode_server_notices),
        {
            {R"([{"code":"a"},{"params":{}},5,{"code":"b"}])",
             R"([{"code":"a","params":{}},{"code":"b","params":{}}])"},
            {R"({"code":"a"})", "[]"},
            {"[", "invalid JSON: EOF while parsing a list at line 1 column 2"},
        });
}

TEST(ProfileMessages, CarryProfilesWithoutValidatingThem) {
    expect_rows(
        recoded(decode_profile_upsert, encode_profile_upsert),
        {
            {R"({"profile":{"schema":9,"appKey":"","name":"","updatedAt":"","groups":[]},"x":1})",
             R"({"profile":{"schema":9,"appKey":"","name":"","updatedAt":"","groups":[]}})"},
            {R"({"profile":null})", "invalid message: invalid type: null, expected struct Profile"},
        });
    EXPECT_EQ(shown(decode_profile_delete("{}")), "invalid message: missing field `appKey`");
}

TEST(ProfileMessages, AChangeHasAProfileOrADeletedKey) {
    const std::string not_one = "invalid message: profileChanged needs exactly one of profile or deleted";
    expect_rows(
        recoded(decode_profile_changed, encode_profile_changed),
        {
            {R"({"deleted":"a","profile":null,"revision":18446744073709551615})",
             R"({"revision":18446744073709551615,"deleted":"a"})"},
            {R"({"revision":3})", not_one},
            {R"({"revision":3,"deleted":"a","profile":)" + profile_text() + "}", not_one},
            {"{}", "invalid message: missing field `revision`"},
        });
}

TEST(Messages, WriteACallersExtraOnlyWhereTheBodyCanBeReadBack) {
    // Its members join the object that holds it, so it reaches one level less deep than it nests alone.
    const auto extra_of_depth = [](std::size_t depth) { return R"({"x":)" + nested_arrays(depth - 1) + "}"; };
    const KeySpec fits{.character = "z", .extra = extra_of_depth(126)};
    const KeySpec too_deep{.character = "z", .extra = extra_of_depth(127)};
    EXPECT_EQ(decode_key_shortcut(encode_key_shortcut({.key = fits})).value().key, fits);
    EXPECT_EQ(encode_key_shortcut({.key = too_deep}), R"({"key":{"char":"z"},"modifiers":0,"phase":"tap"})");
    EXPECT_EQ(json::write(too_deep), R"({"char":"z","x":)" + nested_arrays(126) + "}");

    Profile profile = profile_with();
    profile.extra = extra_of_depth(126);
    EXPECT_EQ(decode_profile_upsert(encode_profile_upsert({profile})).value().profile, profile);
    profile.extra = extra_of_depth(127);
    EXPECT_EQ(encode_profile_upsert({profile}), R"({"profile":)" + profile_text() + "}");
    EXPECT_EQ(encode_profile(profile), profile_text(R"("x":)" + nested_arrays(126)));
}

TEST(ProfileMessages, ASnapshotDropsUnreadableProfilesAndWithoutAnyIsARequest) {
    expect_rows(
        recoded(decode_profiles_snapshot, encode_profiles_snapshot),
        {
            {"\u00A0\n", R"({"schema":1,"revision":0,"profiles":[]})"},
            {R"({"schema":7,"profiles":[5,{},)" + profile_text() + "]}",
             R"({"schema":7,"revision":0,"profiles":[)" + profile_text() + "]}"},
            {R"({"profiles":null})", "invalid message: invalid type: null, expected a sequence"},
            {R"({"revision":null})", "invalid message: invalid type: null, expected u64"},
            {"\u00A0{}", "invalid JSON: expected value at line 1 column 1"},
        });
    for (const char* body : {"", "{}", R"({"revision":9,"profiles":[5]})"})
        EXPECT_TRUE(is_profiles_snapshot_request(body));
    EXPECT_FALSE(is_profiles_snapshot_request("[]"));
    EXPECT_FALSE(is_profiles_snapshot_request(R"({"profiles":[)" + profile_text() + "]}"));
}

}  // namespace
}  // namespace tavro_input
