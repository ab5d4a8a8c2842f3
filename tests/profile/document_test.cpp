/*
 * Checks how profile JSON is decoded, encoded and validated. Decoding refuses text of the wrong
 * shape with a single error, while profile_issues takes a decoded profile and lists what is wrong
 * inside it, which issues_with turns into lines of text. validate_profile reduces this to one
 * result, and its flag decides whether unknown values count as failures.
 */
#include <support/literals.hpp>
#include <support/profiles.hpp>

#include <tavro_input/profile/validation.hpp>

namespace tavro_input {
namespace {

TEST(ProfileDocument, KeepsEveryMemberKnownOrNot) {
    const Profile profile = decode_profile(full_profile_text).value();
    EXPECT_EQ(encode_profile(profile), full_profile_text);
    EXPECT_EQ(profile.extra, R"({"extra":9})");
    // Sorting changes the order of the members in the text, so this holds only while equality does
    // not depend on that order.
    EXPECT_TRUE(decode_profile(json::write<json::Order::Sorted>(profile)) == profile);
}

TEST(ProfileDocument, IsCopiedDeeply) {
    const Profile profile = decode_profile(full_profile_text).value();
    Profile copy = profile;
    // The fallbacks are held through a pointer-like member, so a shallow copy would let this
    // change reach the original as well.
    copy.fallbacks->zoom_step = 2;
    EXPECT_EQ(profile.fallbacks->zoom_step, 0.5);
    EXPECT_FALSE(copy == profile);
}

TEST(ProfileDocument, FillsInWhatMayBeLeftOutAndRefusesAWrongShape) {
    // Null optional members vanish on encoding, an empty pen stays, and strings and arrays absent
    // inside a group come back as "" and []. A wrong type is reported ahead of a missing member:
    // {"groups":null} names the null although schema is absent too. With two wrong types, appKey
    // is named before groups even though groups comes first in the text. 4294967296 is 2^32, one
    // more than a u32 holds.
    expect_rows(
        recoded(decode_profile, encode_profile),
        {
            {profile_text(
                 R"("aliases":null,"preset":null,"gestures":null,"pen":{},"groups":[{},{"keys":[{"action":{}}]}])"),
             R"({"schema":1,"appKey":"a","name":"A","updatedAt":"2024-01-01T00:00:00Z","groups":[{"id":"","name":"","keys":[]},)"
             R"({"id":"","name":"","keys":[{"id":"","name":"","action":{"type":""}}]}],"pen":{}})"},
            {"{", "invalid JSON: EOF while parsing an object at line 1 column 2"},
            {"[]", "invalid profile: invalid type: sequence, expected struct Profile"},
            {"{}", "invalid profile: missing field `schema`"},
            {R"({"schema":7,"groups":[]})", "invalid profile: missing field `appKey`"},
            {R"({"schema":4294967296})", "invalid profile: invalid value: integer `4294967296`, expected u32"},
            {R"({"groups":1,"appKey":2})", "invalid profile: invalid type: integer `2`, expected a string"},
            {R"({"groups":null})", "invalid profile: invalid type: null, expected a sequence"},
            {R"({"groups":[{"keys":[{}]}]})", "invalid profile: missing field `action`"},
            {R"({"pen":{"squeeze":{"type":null}}})", "invalid profile: invalid type: null, expected a string"},
            {R"({"fallbacks":{"zoomStep":"1"}})", R"(invalid profile: invalid type: string "1", expected f64)"},
            {R"({"fallbacks":{"redo":{"Key":{}}}})", "invalid profile: missing field `key`"},
        });
}

/// One line per issue; an unknown value begins with "?".
std::string issues_with(std::string_view members) {
    std::string lines;
    for (const auto& [path, message, unknown] : profile_issues(profile_with(members))) {
        // Each issue ends with a newline, so a profile without issues gives an empty string.
        lines += interpolate("{}{}: {}\n", unknown ? "?" : "", path, message);
    }
    return lines;
}

TEST(ProfileValidation, ListsEveryIssueInOrder) {
    // The order does not follow the text: the pen members are written with eraserEnd first but
    // reported with doubleTap first, and mac comes before windows. Inside an action the shortcut
    // is checked first and the type last. A missing type is a plain issue, whereas an unrecognised
    // one such as "swipe" is marked as unknown.
    EXPECT_EQ(issues_with(R"("schema":0,"appKey":" \u00a0","updatedAt":"yesterday",
        "groups":[{},{"keys":[{"color":"red","action":{"type":"none"}},{"color":"Red","action":{"type":"swipe",
            "tesk":"warp","button":"thumb","modifiers":32,"shortcut":{"key":{"char":"a","named":"x"},"modifiers":33}}}]}],
        "gestures":{"twoFinger":"a","delivery":"b","pan":"c","tap2":{},"tap3":{"type":"shortcut"},"tap4":{"type":"text"},
            "fingerPen1":{"type":"click"},"fingerPen2":{"type":"hold"},"fingerPen3":{"type":"tesk"}},
        "pen":{"eraserEnd":{},"upperButton":{},"lowerButton":{},"squeeze":{},"doubleTap":{}},
        "fallbacks":{"redo":{"key":{"hid":4},"hosts":{"windows":{"key":{}},"mac":{"key":{"hid":4},"modifiers":40}}},
            "zoomIn":{"key":{"hid":4},"modifiers":41},"zoomOut":{"key":{"hid":4},"modifiers":42},
            "rotateLeft":{"key":{"hid":4},"modifiers":43},"rotateRight":{"key":{"hid":4},"modifiers":44}})"),
              R"(schema: schema 0 is not 1
appKey: appKey is empty
updatedAt: updatedAt "yesterday" is not an RFC 3339 date-time
?groups[1].keys[1]: unknown color "Red"
groups[1].keys[1].action.shortcut.key: groups[1].keys[1].action.shortcut.key: key has both char and named
?groups[1].keys[1].action.shortcut.key: groups[1].keys[1].action.shortcut.key: unknown named key "x"
groups[1].keys[1].action.shortcut.modifiers: modifiers 33 out of range 0...31
groups[1].keys[1].action.modifiers: modifiers 32 out of range 0...31
?groups[1].keys[1].action: unknown button "thumb"
?groups[1].keys[1].action: unknown tesk action "warp"
?groups[1].keys[1].action: unknown action type "swipe"
?gestures.twoFinger: unknown twoFinger mode "a"
?gestures.delivery: unknown delivery "b"
?gestures.pan: unknown pan "c"
gestures.tap2: action without type
gestures.tap3: shortcut action without shortcut
gestures.tap4: text action without text
gestures.fingerPen1: click action without button
gestures.fingerPen2: hold action without modifiers or shortcut
gestures.fingerPen3: tesk action without tesk
pen.doubleTap: action without type
pen.squeeze: action without type
pen.lowerButton: action without type
pen.upperButton: action without type
pen.eraserEnd: action without type
fallbacks.zoomIn.modifiers: modifiers 41 out of range 0...31
fallbacks.zoomOut.modifiers: modifiers 42 out of range 0...31
fallbacks.rotateLeft.modifiers: modifiers 43 out of range 0...31
fallbacks.rotateRight.modifiers: modifiers 44 out of range 0...31
fallbacks.redo.hosts.mac.modifiers: modifiers 40 out of range 0...31
fallbacks.redo.hosts.windows.key: fallbacks.redo.hosts.windows.key: key has neither char, named nor hid
)");
}

TEST(ProfileValidation, AsksOnlyThatANeededMemberBePresent) {
    // Presence is what counts, so modifiers 0 and an empty text satisfy hold and text. A hold
    // needs just one of modifiers and shortcut, and 31 is the largest modifiers value in range.
    EXPECT_EQ(
        issues_with(R"("appKey":"*","gestures":{"tap2":{"type":"hold","modifiers":0},"tap3":{"type":"text","text":""},
        "tap4":{"type":"hold","shortcut":{"key":{"hid":4},"modifiers":31}}})"),
        "");
}

TEST(ProfileValidation, CountsUnknownValuesOnlyWhenStrict) {
    const Profile profile = profile_with(R"("gestures":{"pan":"c"},"pen":{"squeeze":{}})");
    // The result names one issue, the first that counts. Gestures are checked before the pen, so
    // the strict call stops at the unknown pan, and the other call skips it and reaches the
    // missing type.
    EXPECT_EQ(shown(validate_profile(profile, true)), R"(invalid profile: gestures.pan: unknown pan "c")");
    EXPECT_EQ(shown(validate_profile(profile, false)), "invalid profile: pen.squeeze: action without type");
    EXPECT_EQ(shown(validate_profile(decode_profile(full_profile_text).value(), false)), "ok");
}

}  // namespace
}  // namespace tavro_input
