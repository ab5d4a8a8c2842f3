/*
 * Checks the rules that turn a decoded profile into behaviour: which apps it applies to, what
 * fills its gaps, which action a slot or finger count yields, and how a pencil gesture is
 * answered. Profiles come from small JSON fragments given to profile_with or from
 * full_profile_text. Several results are joined in a loop over declared variants, so adding or
 * reordering a variant changes the expected string.
 */
#include <support/literals.hpp>
#include <support/profiles.hpp>

#include <tavro_input/profile/actions.hpp>
#include <tavro_input/profile/app_keys.hpp>
#include <tavro_input/profile/defaults.hpp>
#include <tavro_input/profile/pencil_gestures.hpp>

namespace tavro_input {
namespace {

TEST(AppKeys, AreNormalised) {
    // Keys are trimmed, no-break spaces included, and lower-cased. In these rows a path shrinks to
    // its last part if it has a backslash or ends in .exe, and that part is trimmed again.
    // D:/Tools/run.bat has neither and stays whole, while a closing backslash leaves an empty key.
    expect_rows(
        normalize_app_key,
        {
            {" com.Studio.Draw\u00A0", "com.studio.draw"},
            {R"(C:\Program Files/Studio\ Draw.EXE )", "draw.exe"},
            {"C:/Tools/App.Exe", "app.exe"},
            {R"(C:\Tools/run)", "run"},
            {"D:/Tools/run.bat", "d:/tools/run.bat"},
            {R"(C:\Apps\)", ""},
            {"ΟΔΟΣ", "οδος"},
        });
}

TEST(AppKeys, MatchByKeyOrAlias) {
    const Profile profile = profile_with(R"("appKey":" ","aliases":["x","Draw.exe"])");
    EXPECT_TRUE(profile_applies_to(profile, R"(C:\Apps\DRAW.exe)"));
    EXPECT_FALSE(profile_applies_to(profile, "draw"));
    // The blank appKey normalises to an empty key, which must not match an empty app name.
    EXPECT_FALSE(profile_applies_to(profile, ""));
    EXPECT_FALSE(profile_applies_to(profile_with(R"("appKey":"*")"), "a"));
}

TEST(AppKeys, OverlapWithTheStarApart) {
    struct Case {
        const char *a, *b;
        bool overlap;
    };
    // The star is recognised on the trimmed appKey, before a path is shortened. "C:\*" is
    // therefore an ordinary key that normalises to "*" and meets the alias "*", which a star
    // appKey does not. Two blank keys do not overlap.
    for (const auto& [a, b, overlap] : {
             Case{R"("appKey":"*")", R"("appKey":" * ")", true},
             Case{R"("appKey":"*","aliases":["a"])", R"("aliases":["*"])", false},
             Case{R"("appKey":"C:\\*")", R"("aliases":["*"])", true},
             Case{R"("aliases":["X"])", R"("appKey":"b","aliases":["c","x"])", true},
             Case{R"("appKey":" ")", R"("appKey":" ")", false},
         }) {
        EXPECT_EQ(profiles_overlap(profile_with(a), profile_with(b)), overlap) << a;
        EXPECT_EQ(profiles_overlap(profile_with(b), profile_with(a)), overlap) << a;
    }
}

TEST(ProfileDefaults, StandInForWhatIsAbsentUnknownOrUnusable) {
    Profile unusable = profile_with(
        R"("gestures":{"delivery":"Shortcuts","pan":"","twoFinger":"x"},"fallbacks":{"zoomStep":0})");
    // JSON cannot express infinity, so it is set after decoding.
    unusable.fallbacks->rotate_step_degrees = infinity;
    for (const Profile& profile : {profile_with(), unusable}) {
        // "Shortcuts" differs from a known value only in case and still counts as unknown. The
        // zoom step of 0 and the infinite rotation step give way to 0.25 and 15 degrees.
        EXPECT_EQ(profile_defaults(profile),
                  (ProfileDefaults{"native", "scroll", "sendToApp", false, true, true, true, true, 15, 0.25}));
    }
    EXPECT_EQ(profile_defaults(decode_profile(full_profile_text).value()),
              (ProfileDefaults{"shortcuts", "spaceDrag", "zoomView", true, false, false, false, true, 90, 0.5}));
}

TEST(HostShortcuts, AreChosenAndEditedPerHost) {
    const auto shortcut = from_json<Shortcut>(
        R"({"key":{"char":"a"},"modifiers":1,"s":0,"hosts":{"windows":{"key":{"char":"w","k":0},"modifiers":2,"e":0},"h":0}})");
    const auto edited = from_json<Shortcut>(R"({"key":{"char":"e"},"modifiers":4,"ignored":0,"hosts":{}})");

    // Without a mac entry the base key is used. For Windows the entry supplies key and modifiers,
    // the base keeps its other members, and those of the entry are left out.
    EXPECT_EQ(shown(shortcut.for_host(HostOs::Mac)), R"({"key":{"char":"a"},"modifiers":1,"s":0})");
    EXPECT_EQ(shown(shortcut.for_host(HostOs::Windows)), R"({"key":{"char":"w","k":0},"modifiers":2,"s":0})");
    // An edit lands where the host's shortcut came from: in the base for Mac, in the existing
    // entry for Windows. Only its key and modifiers are taken, so its empty hosts does not erase
    // the present ones.
    EXPECT_EQ(
        shown(shortcut.with_host_edit(edited, HostOs::Mac)),
        R"({"key":{"char":"e"},"modifiers":4,"s":0,"hosts":{"windows":{"key":{"char":"w","k":0},"modifiers":2,"e":0},"h":0}})");
    EXPECT_EQ(
        shown(shortcut.with_host_edit(edited, HostOs::Windows)),
        R"({"key":{"char":"a"},"modifiers":1,"s":0,"hosts":{"windows":{"key":{"char":"e"},"modifiers":4,"e":0},"h":0}})");
    EXPECT_TRUE(shortcut_has_host_overrides(shortcut));
    EXPECT_FALSE(shortcut_has_host_overrides(edited));
}

TEST(Actions, ComeFromTheirSlotOrItsDefault) {
    const Profile full = decode_profile(full_profile_text).value();
    std::string defaults;
    for (const auto& slot : declaration<ActionSlot>.variants) {
        // Each action in full_profile_text carries the wire name of its slot as its text, so a
        // mix-up between slots shows.
        EXPECT_EQ(effective_action(full, slot.value).text, slot.wire_name);
        const ProfileAction action = effective_action(profile_with(), slot.value);
        defaults += interpolate("{}:{}{} ", action.action_type, action.tesk.value_or(""), action.button.value_or(""));
    }
    EXPECT_EQ(defaults,
              "tesk:undo tesk:redo tesk:toggleControls tesk:eraserToggle tesk:hover click:right "
              "tesk:eraserToggle click:right click:right click:middle tesk:eraserToggle ");
}

TEST(Actions, FollowTheNumberOfFingers) {
    const Profile full = decode_profile(full_profile_text).value();
    const auto label = [](const ProfileAction& action) { return action.text.value_or(action.action_type) + " "; };
    std::string taps;
    std::string pens;
    for (std::uint8_t fingers = 0; fingers <= 5; ++fingers) {
        // Taps have actions for two to four fingers only. The pen action for three fingers also
        // serves four and five.
        taps += label(tap_action(full, fingers));
        pens += label(finger_pen_action(full, fingers));
    }
    EXPECT_EQ(taps, "none none tap2 tap3 tap4 none ");
    EXPECT_EQ(pens, "none fingerPen1 fingerPen2 fingerPen3 fingerPen3 fingerPen3 ");
}

TEST(PencilGestures, FollowTheSystemByDefault) {
    std::string responses;
    for (const auto& preference : declaration<PencilSystemPreference>.variants) {
        const PencilResponse response = pencil_gesture_response(
            profile_with(), PencilGesture::Squeeze, preference.value);
        responses += std::visit([]<class T>(const T&) { return std::string(declaration<T>.name) + " "; }, response);
    }
    EXPECT_EQ(responses, "Nothing EraserSwap PreviousTool Palette Palette Palette Nothing Nothing ");
}

TEST(PencilGestures, FollowTheProfileWhenItSaysSo) {
    const auto response_to = [](std::string_view action) {
        // The braces after doubleTap are the placeholder. The preference passed below would answer
        // with Palette, so a profile wrongly following the system would stand out.
        const Profile profile = profile_with(interpolate(R"("pen":{"followSystem":false,"doubleTap":{}})", action));
        return shown(
            pencil_gesture_response(profile, PencilGesture::DoubleTap, PencilSystemPreference::ShowColorPalette));
    };
    // A null action takes the default of its slot. An absent tesk or an unknown type does nothing,
    // but an unknown tesk is passed on to be performed. The tesk matters only when the type is
    // tesk, so a hold with "hover" is performed too.
    expect_rows(
        response_to,
        {
            {"null", R"({"type":"eraserSwap"})"},
            {R"({"type":"tesk","tesk":"previousTool"})", R"({"type":"previousTool"})"},
            {R"({"type":"tesk","tesk":"hover"})", R"({"type":"nothing"})"},
            {R"({"type":"tesk"})", R"({"type":"nothing"})"},
            {R"({"type":"swipe"})", R"({"type":"nothing"})"},
            {R"({"type":"tesk","tesk":"warp"})", R"({"type":"perform","action":{"type":"tesk","tesk":"warp"}})"},
            {R"({"type":"hold","tesk":"hover"})", R"({"type":"perform","action":{"type":"hold","tesk":"hover"}})"},
        });
}

}  // namespace
}  // namespace tavro_input
