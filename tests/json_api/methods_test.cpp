/*
 * Calls the methods by name through the C entry and compares the JSON envelopes that come back. A
 * Conversation runs a list of calls in order, puts the handles it got earlier into later arguments
 * and notes which methods it called. The functions from ask_for_listings to drive_gestures each
 * supply some of the calls; in those that drive objects, a row depends on the state that earlier
 * rows left. The first test runs them all on one Conversation and then checks that every method of
 * the table was called. The other tests look at refused arguments, at long and deeply nested texts
 * and at a locale with a decimal comma.
 */
#include <support/entries.hpp>
#include <support/literals.hpp>
#include <support/profiles.hpp>

#include <tavro_input/json/layout.hpp>
#include <tavro_input/json_api/methods.hpp>

#include <clocale>
#include <map>
#include <set>

namespace tavro_input {
namespace {

using entries::json_call;

/// `answer` is the result, or "code: message". One that ends in "…" gives only its start.
/// "$P" stands for a small profile. An answer such as "$latch" names a new handle for later calls.
struct Call {
    std::string method, args, answer;
};

// The members are sorted and the text is compact, which is how results are written, so the same
// text serves as an argument and as an expected answer. Other helpers cut off its closing brace
// and append a member "x", which sorts after "updatedAt" and so keeps the order.
const std::string sorted_profile =
    R"({"appKey":"a","groups":[],"name":"A","schema":1,"updatedAt":"2024-01-01T00:00:00Z"})";

// Names of handles last as long as the object, so calls that share handles must run on the same
// Conversation.
class Conversation {
public:
    // Treats an answer in one of three ways: a "$" name not seen before takes the handle from the
    // envelope, an answer ending in "…" is compared as a start, and anything else must match the
    // whole envelope. A "$" name that is already known falls to the last way, as "$P" does, so a
    // second object needs a name of its own.
    void expect(std::initializer_list<Call> calls) {
        for (const auto& [method, args, answer] : calls) {
            SCOPED_TRACE(interpolate("{} {}", method, args));
            const std::string envelope = json_call(method.c_str(), with_names(args).c_str());
            // Noted before the answer is checked, so the final check over the table asks whether a
            // method was called, not whether it answered correctly.
            called.insert(method);
            if (answer.starts_with('$') && !names_.contains(answer)) {
                constexpr std::string_view start = R"({"ok":{"handle":)";
                // On a mismatch this returns from expect, so no number is read from an unfitting
                // envelope and the remaining rows of the list are skipped.
                ASSERT_TRUE(envelope.starts_with(start)) << envelope;
                // The conversion stops at the brace after the digits, so `{"ok":{"handle":3}}`
                // gives "3".
                names_[answer] = std::to_string(std::stoul(envelope.substr(start.size())));
            } else if (answer.ends_with("…")) {
                // Names are not replaced in this form, so a shortened answer cannot contain a "$"
                // name.
                EXPECT_TRUE(envelope.starts_with(R"({"ok":)" + answer.substr(0, answer.find("…")))) << envelope;
            } else {
                EXPECT_EQ(envelope, envelope_of(with_names(answer)));
            }
        }
    }

    // The transparent comparison lets contains take a method's name without first making a
    // std::string of it.
    std::set<std::string, std::less<>> called;

private:
    // An answer counts as an error if it starts with "invalid" or "unknown"; an error code with
    // another start would be wrapped as a result and fail the comparison. The first ": " parts
    // code and message, so "invalidMessage: invalid message: EOF…" gives the code invalidMessage
    // and the message "invalid message: EOF…", colon included.
    static std::string envelope_of(const std::string& answer) {
        if (!answer.starts_with("invalid") && !answer.starts_with("unknown")) return R"({"ok":)" + answer + "}";
        const std::size_t colon = answer.find(": ");
        return interpolate(
            R"({"error":{"code":"{}","message":{}}})", answer.substr(0, colon), shown(answer.substr(colon + 2)));
    }

    // Puts the value of each known name in place of the name, wherever it occurs. No name may be
    // the start of another: the shorter sorts first in the map, so a name "$st" would turn
    // "$store" into its number followed by "ore".
    std::string with_names(std::string text) const {
        for (const auto& [name, value] : names_) {
            // The search starts over at the front after each replacement, so a value that
            // contained its own name would keep the loop from ending.
            for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name))
                text.replace(at, name.size(), value);
        }
        return text;
    }

    // "$P" is known from the start, so an answer of "$P" is compared as a profile and not taken
    // for a new handle.
    std::map<std::string, std::string> names_{{"$P", sorted_profile}};
};

// Pins the fixed lists in full, apart from the key names, where the start is enough. A new
// constant, capability, message type or notice code must therefore be added here too. Members of
// objects are sorted by name, while the arrays keep an order of their own.
void ask_for_listings(Conversation& table) {
    table.expect({
        {"version", R"({"ignored":1})", R"({"crate":"0.1.0","inputModel":1})"},
        {"constants", "",
         R"({"capabilityHostAwareKeys":"hostAwareKeys","capabilityHostStats":"hostStats","capabilityKeyShortcut":"keyShortcut",)"
         R"("capabilityLayoutInfo":"layoutInfo","capabilityNoticeCodes":"noticeCodes","capabilityOpenSetup":"openSetup",)"
         R"("capabilityPenV2":"penV2","capabilityProfiles":"profiles","capabilityTextInput":"textInput",)"
         R"("capabilityTwoFinger":"twoFinger","everyOtherAppKey":"*","hidLeftCommand":227,"hidLeftControl":224,)"
         R"("hidLeftOption":226,"hidLeftShift":225,"hidRightCommand":231,"hidRightControl":228,"hidRightOption":230,)"
         R"("hidRightShift":229,"migratedUpdatedAt":"2000-01-02T00:00:00Z",)"
         R"("noticeAccessibilityMissing":"permission.accessibility.missing","noticeCaptureFailed":"capture.failed",)"
         R"("noticeCaptureFellBack":"capture.fellBack","noticeCaptureWindowClosed":"capture.windowClosed",)"
         R"("noticeComputerLocked":"computer.locked","noticeDisplayAsleep":"display.asleep",)"
         R"("noticeGestureFallback":"gesture.fallback","noticeKeyUnavailable":"key.unavailable",)"
         R"("noticeLocalNetworkMissing":"permission.localNetwork.missing","noticeNeedsRelaunch":"permission.needsRelaunch",)"
         R"("noticeScreenRecordingMissing":"permission.screenRecording.missing","presetUpdatedAt":"2000-01-01T00:00:00Z"})"},
        {"profile.vocabularies", "",
         R"({"actionType":["shortcut","text","click","hold","tesk","none"],"gestureDelivery":["native","shortcuts","scroll"],)"
         R"("keyColor":["neutral","red","blue","green","amber","purple"],"mouseButton":["left","right","middle"],)"
         R"("panDelivery":["scroll","middleDrag","spaceDrag"],"teskAction":["eraserToggle","previousTool","hover",)"
         R"("toggleControls","keyboard","fit","zoomViewReset","undo","redo"],"twoFingerMode":["sendToApp","zoomView"]})"},
        {"wire.messageTypes", "",
         R"({"appList":52,"frontApp":48,"gesture":33,"hostStats":73,"key":34,"keyShortcut":37,"layoutInfo":72,"openSetup":84,)"
         R"("pencil":32,"profileChanged":83,"profileDelete":82,"profileUpsert":81,"profilesSnapshot":80,"text":36})"},
        {"wire.capabilities", "",
         R"(["hostAwareKeys","textInput","keyShortcut","layoutInfo","twoFinger","penV2","profiles","noticeCodes","hostStats",)"
         R"("openSetup"])"},
        {"wire.noticeCodes", "",
         R"(["permission.accessibility.missing","permission.screenRecording.missing","permission.needsRelaunch",)"
         R"("capture.windowClosed","capture.fellBack","capture.failed","key.unavailable","gesture.fallback","display.asleep",)"
         R"("computer.locked","permission.localNetwork.missing"])"},
        {"keys.names", "", R"(["escape","tab","return","backspace",…)"},
    });
}

// These methods need no handle, so their rows do not depend on one another. The time rows show
// that a text that is no date compares as older than a date, and that time.after still moves
// forward when the clock is behind: with a previous time in 2001 and a present one in 2000, it
// answers one millisecond after the previous. Of time.now only the first digit can be known.
void ask_about_keys(Conversation& table) {
    // Modifiers depend on the host. On Windows a stored 8 becomes 2, and the left command usage
    // 227 becomes the left control usage 224. In latch.merge, 8 becomes 2 and 16 becomes 8, which
    // together make 10. Requested, latched and held modifiers are joined bit by bit, so 1, 2 and 4
    // give 7. Text routed while modifiers are latched or held leaves as a shortcut and not as
    // text: latched 1 and held 2 send "a" with 3.
    table.expect({
        {"time.now", "", "\"2…"},
        {"time.compare", R"({"a":"x","b":"2000-01-01T00:00:00Z"})", "-1"},
        {"time.after", R"({"previous":"2001-01-01T00:00:00Z","now":"2000-01-01T00:00:00Z"})",
         R"("2001-01-01T00:00:00.001Z")"},
        {"keys.namedKeyForHid", R"({"hid":88})", R"("keypadEnter")"},
        {"keys.namedHid", R"({"named":"pageUp"})", "75"},
        {"keys.namedHid", R"({"named":"PageUp"})", "null"},
        {"keys.isModifierHid", R"({"hid":224})", "true"},
        {"keys.usKey", R"({"char":"?"})", R"({"hid":56,"shift":true})"},
        {"keys.usKeyForHid", R"({"hid":53,"shift":true})", R"("~")"},
        {"keys.hardwareKeyForHost", R"({"hid":227,"modifiers":8,"host":"windows"})",
         R"({"hidUsage":224,"modifiers":2})"},
        {"keys.validateShortcut", R"({"message":{"key":{"hid":4}}})", "null"},
        {"keys.validateShortcut", R"({"message":"{"})",
         "invalidMessage: invalid message: EOF while parsing an object at line 1 column 2"},
        {"modifiers.resolve", R"({"stored":8,"host":"windows"})", "2"},
        {"modifiers.label", R"({"stored":9,"host":{"mac":null}})", R"("⇧⌘")"},
        {"modifiers.makesShortcuts", R"({"literal":4,"host":"mac"})", "false"},
        {"modifiers.toVantrel", R"({"literal":15})", "30"},
        {"modifiers.fromVantrel", R"({"bits":6})", "3"},
        {"shortcuts.resolve", R"({"shortcut":{"key":{"hid":4},"modifiers":8},"host":"windows"})",
         R"({"key":{"hid":4},"modifiers":2,"phase":"tap"})"},
        {"shortcuts.forHost", R"({"shortcut":{"key":{},"a":1,"hosts":{"mac":{"key":{"hid":5}}}},"host":"mac"})",
         R"({"a":1,"key":{"hid":5},"modifiers":0})"},
        {"shortcuts.withHostEdit", R"({"shortcut":{"key":{},"a":1},"edited":{"key":{"hid":5}},"host":"mac"})",
         R"({"a":1,"key":{"hid":5},"modifiers":0})"},
        {"shortcuts.hasHostOverrides", R"({"shortcut":{"key":{}}})", "false"},
        {"shortcuts.undo", R"({"host":"mac"})", R"({"key":{"char":"z","hid":29},"modifiers":8,"phase":"tap"})"},
        {"shortcuts.redo", R"({"host":"windows"})", R"({"key":{"char":"y","hid":28},"modifiers":2,"phase":"tap"})"},
        {"shortcuts.redo", R"({"host":"windows","appKey":"krita","profile":$P})",
         R"({"key":{"char":"z","hid":29},"modifiers":3,"phase":"tap"})"},
        {"shortcuts.isClosing", R"({"character":"q","hid":4,"modifiers":8,"host":"mac"})", "true"},
        {"shortcuts.guard",
         R"({"message":{"key":{"hid":4}},"resolution":{"foundOnLayout":false,"modifiers":0},"host":"mac"})",
         R"({"notice":null,"post":true,"useHid":true})"},
        {"shortcuts.guard",
         R"({"message":{"key":{"char":"é"}},"resolution":{"foundOnLayout":false,"modifiers":0},"host":"mac","layout":"US"})",
         R"({"notice":{"code":"key.unavailable","params":{"char":"é","layout":"US"}},"post":false,"useHid":false})"},
        {"typing.routeText", R"({"text":"a","replaceBefore":1,"host":"mac"})",
         R"({"messages":[{"message":{"replaceBefore":1,"text":"a"},"type":"text"}],"unsent":""})"},
        {"typing.routeText", R"({"text":"a","latched":1,"held":2,"host":"mac"})",
         R"({"messages":[{"message":{"key":{"char":"a"},"modifiers":3,"phase":"tap"},"type":"keyShortcut"}],"unsent":""})"},
        {"typing.routeKey",
         R"({"key":{"hid":4},"phase":"up","requested":1,"latched":2,"held":4,"host":"mac","capabilities":[]})",
         R"({"messages":[{"packet":{"hidUsage":4,"isDown":false,"modifiers":7},"type":"key"}],"unsent":""})"},
        {"latch.merge", R"({"requested":8,"latched":null,"held":16,"host":"windows"})", "10"},
        {"latch.route", R"({"text":"a","host":"mac"})", R"({"text":"a"})"},
        {"latch.route", R"({"text":"","latched":2,"host":"mac"})", R"({"shortcuts":[]})"},
    });
}

void ask_about_profiles(Conversation& table) {
    // An unknown value for pan is an issue but not yet an error: the profile stays valid unless
    // strict is set, and then the same issue comes with an error as well.
    const std::string with_unknown = profile_text(R"("gestures":{"pan":"x"})");
    const std::string issue = R"("issues":[{"message":"unknown pan \"x\"","path":"gestures.pan","unknownValue":true}])";
    // A profile may be given as an object or as a string holding its text, and both decode rows
    // give "$P". App keys are compared after normalizing: " A" matches the app "a", and "C:/A.exe"
    // is reduced to "a.exe". A preset that does not read is skipped and named by its place in the
    // file, as in "f[0]", instead of failing the call.
    table.expect({
        {"actions.default", R"({"slot":"upperButton"})", R"({"button":"middle","type":"click"})"},
        {"actions.effective", R"({"profile":$P,"slot":"tap2"})", R"({"tesk":"undo","type":"tesk"})"},
        {"actions.tap", R"({"profile":$P,"fingers":1})", R"({"type":"none"})"},
        {"actions.fingerPen", R"({"profile":$P,"fingers":2})", R"({"tesk":"hover","type":"tesk"})"},
        {"actions.pencil",
         R"({"gesture":"squeeze","system":"ignore","profile":)" + profile_text(R"("pen":{"followSystem":false})") + "}",
         R"({"action":{"button":"right","type":"click"},"type":"perform"})"},
        {"actions.followsSystem", R"({"profile":$P})", "true"},
        {"profile.decode", R"({"profile":)" + profile_text() + "}", "$P"},
        {"profile.decode", R"({"profile":)" + shown(profile_text()) + "}", "$P"},
        {"profile.decode", R"({"profile":null})",
         "invalidProfile: invalid profile: invalid type: null, expected struct Profile"},
        {"profile.validate", R"({"profile":"","strict":1})",
         "invalidJson: invalid JSON: EOF while parsing a value at line 1 column 1"},
        {"profile.validate", R"({"profile":)" + with_unknown + "}", R"({"error":null,)" + issue + R"(,"valid":true})"},
        {"profile.validate", R"({"strict":true,"profile":)" + with_unknown + "}",
         R"({"error":"invalid profile: gestures.pan: unknown pan \"x\"",)" + issue + R"(,"valid":false})"},
        {"profile.defaults", R"({"profile":$P})",
         R"({"barrelRollRotatesBrush":true,"buttonsWhileHovering":true,"delivery":"native","followSystem":true,"pan":"scroll",)"
         R"("rotateStepDegrees":15.0,"twoFinger":"sendToApp","undoCancelledStrokes":true,"viewZoomLocked":false,"zoomStep":0.25})"},
        {"profile.appliesTo", R"({"profile":$P,"appKey":" A"})", "true"},
        {"profile.isNewer", R"({"a":$P,"b":)" + profile_text(R"("updatedAt":"")") + "}", "true"},
        {"profile.normalizeAppKey", R"({"appKey":"C:/A.exe"})", R"("a.exe")"},
        {"presets.builtin", "", R"([{"aliases":["affinity.exe"],"appKey":"com.canva.affinity",…)"},
        {"presets.parseFile", R"({"id":"f","json":[{}]})",
         R"({"profiles":[],"skipped":["f[0]: missing field `schema`"]})"},
        {"presets.lookup", R"({"appKey":"Krita.exe"})", R"("krita")"},
        {"presets.lookup", R"({"appKey":"*"})", "null"},
    });
}

void run_the_codecs(Conversation& table) {
    const std::string packet = "01010000cdcccc3d0000003f0000803f" + std::string(32, '0') + "0000000000002940";
    // The x is 0.1 after a trip through a 32-bit float, whose nearest value is 0.10000000149011612
    // when written as a double. The y of 0.5 is exact in both and comes back unchanged.
    const std::string sample =
        R"([{"altitude":0.0,"azimuth":0.0,"button":"left","force":1.0,"hoverZ":0.0,"kind":"pen",)"
        R"("phase":"down","roll":0.0,"timestamp":12.5,"x":0.10000000149011612,"y":0.5}])";
    // pencil.encode and pencil.decode share the packet and the sample, so each row is the reverse
    // of the other. wire.encode answers with a string that holds the message's text in the
    // message's own member order, while decoded results are sorted. In the key packet, whitespace
    // between hex digits is dropped, a no-break space included, so the bytes are 00 1B 00 0a: not
    // down, usage 27, modifiers 10.
    table.expect({
        {"wire.isSnapshotRequest", R"({"body":{"revision":9}})", "true"},
        {"wire.encode", R"({"type":"text","json":{"replaceBefore":-3,"text":"a"}})",
         R"("{\"text\":\"a\",\"replaceBefore\":0}")"},
        {"wire.decode", R"({"type":"hostStats","json":"{\"fps\":60.0}"})", R"({"dropped":0,"encoder":"","fps":60})"},
        {"wire.decode", R"({"type":"keyShortcut","json":{"key":{"hid":4}}})",
         R"({"key":{"hid":4},"modifiers":0,"phase":"tap"})"},
        {"wire.decode", R"({"type":"gesture","json":{"kind":"zoom","delta":1.0}})", R"({"delta":1,"kind":"zoom"})"},
        {"wire.decode", R"({"type":"source","json":{"kind":"app"}})", R"({"kind":"app"})"},
        {"wire.decode", R"({"type":"frontApp","json":{}})", R"({"bundleID":"","name":""})"},
        {"wire.decode", R"({"type":"appList","json":{}})", R"({"apps":[]})"},
        {"wire.decode", R"({"type":"openSetup","json":{"a":1}})", "{}"},
        {"wire.decode", R"({"type":"layoutInfo","json":{"id":"i"}})", R"({"id":"i","labels":{},"name":"i"})"},
        {"wire.decode", R"({"type":"notice","json":{"code":"c"}})", R"({"code":"c","params":{}})"},
        {"wire.decode", R"({"type":"serverNotices","json":null})", "[]"},
        {"wire.decode", R"({"type":"profileUpsert","json":{"profile":$P}})", R"({"profile":$P})"},
        {"wire.decode", R"({"type":"profileDelete","json":{"appKey":""}})", R"({"appKey":""})"},
        {"wire.decode", R"({"type":"profileChanged","json":{"revision":1,"deleted":"a"}})",
         R"({"deleted":"a","revision":1})"},
        {"wire.decode", R"({"type":"profilesSnapshot","json":""})", R"({"profiles":[],"revision":0,"schema":1})"},
        {"wire.decode", R"({"type":"profile","json":{}})", "invalidProfile: invalid profile: missing field `schema`"},
        {"wire.decode", R"({"type":"pencil","json":"{"})",
         R"(invalidArguments: invalid arguments: unknown message type "pencil")"},
        {"keyPacket.encode", R"({"packet":{"isDown":true,"hidUsage":4,"modifiers":8}})", R"("01040008")"},
        {"keyPacket.decode", R"({"hex":"00 1B\u00a0\n0 0 0a"})", R"({"hidUsage":27,"isDown":false,"modifiers":10})"},
        {"keyPacket.decode", R"({"hex":""})", "invalidBinary: invalid binary payload: key packet is 0 bytes, not 4"},
        {"pencil.encode", R"({"samples":)" + sample + "}", shown(packet)},
        {"pencil.decode", R"({"penV2":true,"hex":)" + shown(packet) + "}", sample},
    });
}

// Follows one store through its revisions, so the order of the rows matters. The upsert makes
// revision 1 and the delete 2. The import gets the same profile twice but adds it once, which
// makes 3. The snapshot then sets 7 outright, and loading a bare array of profiles goes back to 0.
void drive_a_store(Conversation& table) {
    // The store goes on answering after the handle of its presets is released, and a second
    // release answers false. A handle of another kind is refused like one that does not exist. A
    // change that holds neither a profile nor a deletion answers false, and an unreadable entry in
    // a snapshot is passed over while the profile beside it is kept.
    table.expect({
        {"presets.new", "{}", "$presets"},
        {"profileStore.new", R"({"presets":$presets})", "$store"},
        {"handle.release", R"({"handle":$presets})", "true"},
        {"handle.release", R"({"handle":$presets})", "false"},
        {"profileStore.new", R"({"presets":$store})", "unknownHandle: unknown handle: $store"},
        {"profileStore.resolve", R"({"handle":$store,"appKey":"a"})", "null"},
        {"profileStore.upsert", R"({"handle":$store,"profile":$P})",
         R"({"changed":true,"message":{"profile":$P,"revision":1},"result":"accepted","revision":1})"},
        {"profileStore.current", R"({"handle":$store,"appKey":"b"})", R"({"deleted":"b","revision":1})"},
        {"profileStore.snapshot", R"({"handle":$store})", R"({"profiles":[$P],"revision":1,"schema":1})"},
        {"profileStore.delete", R"({"handle":$store,"appKey":"a"})",
         R"({"message":{"deleted":"a","revision":2},"removed":true,"revealedPreset":null,"revision":2,"sendSnapshot":false})"},
        {"profileStore.saveJson", R"({"handle":$store})",
         R"("{\n  \"profiles\": [],\n  \"revision\": 2,\n  \"schema\": 1\n}")"},
        {"profileStore.importIfMissing", R"({"handle":$store,"profiles":[$P,$P]})", R"([{"profile":$P,"revision":3}])"},
        {"profileStore.applyChanged", R"({"handle":$store,"message":{"revision":9}})", "false"},
        {"profileStore.applySnapshot", R"({"handle":$store,"snapshot":{"revision":7,"profiles":[5,$P]}})", "null"},
        {"profileStore.revision", R"({"handle":$store})", "7"},
        {"profileStore.userProfiles", R"({"handle":$store})", "[$P]"},
        {"profileStore.loadJson", R"({"handle":$store,"json":[$P]})", R"({"loaded":1,"revision":0,"skipped":[]})"},
        {"profileStore.new", R"({"presets":null})", "$builtin"},
        {"profileStore.resolve", R"({"handle":$builtin,"appKey":"a"})", R"({"appKey":"*",…)"},
    });
}

// Follows one latch, with numbers that build on each other. Of 225 only the 1 is kept, as the next
// toggle of 2 answers 3. Holding 12 and releasing 8 leaves 4 held, so the state shows 3 | 4 = 7 as
// active. A requested 16 counts as 8 on the mac and merges to 15.
void drive_a_latch(Conversation& table) {
    // The call without a host is refused and leaves the state as it was. With oneShot set, the
    // latched 3 is used up by the time of the last routeKey, which sends 12, the requested 8 with
    // the held 4. releaseAll lets go of each key in the form in which it went down: usage 5 as a
    // packet and usage 4 as a shortcut. It clears the modifiers but keeps oneShot.
    table.expect({
        {"latchState.new", "", "$latch"},
        {"latchState.setLatched", R"({"handle":$latch,"modifiers":225})", "null"},
        {"latchState.toggle", R"({"handle":$latch,"modifiers":2})", "3"},
        {"latchState.hold", R"({"handle":$latch,"modifiers":12})", "12"},
        {"latchState.release", R"({"handle":$latch,"modifiers":8})", "4"},
        {"latchState.setOneShot", R"({"handle":$latch,"oneShot":true})", "null"},
        {"latchState.routeKey", R"({"handle":$latch,"key":{"hid":4},"phase":"down"})",
         R"(invalidArguments: invalid arguments: missing argument "host")"},
        {"latchState.state", R"({"handle":$latch})", R"({"active":7,"held":4,"latched":3,"oneShot":true})"},
        {"latchState.merge", R"({"handle":$latch,"requested":16,"host":"mac"})", "15"},
        {"latchState.keyPacket",
         R"({"handle":$latch,"packet":{"isDown":true,"hidUsage":5,"modifiers":0},"host":"mac"})",
         R"({"hidUsage":5,"isDown":true,"modifiers":7})"},
        {"latchState.routeText", R"({"handle":$latch,"text":"é","host":"mac","capabilities":["x"]})",
         R"({"messages":[],"unsent":"é"})"},
        {"latchState.routeKey",
         R"({"handle":$latch,"key":{"hid":4},"phase":"down","repeat":true,"requested":8,"host":"mac"})",
         R"({"messages":[{"message":{"key":{"hid":4},"modifiers":12,"phase":"down","repeat":true},"type":"keyShortcut"}],"unsent":""})"},
        {"latchState.releaseAll", R"({"handle":$latch})",
         R"({"keyPackets":[{"hidUsage":5,"isDown":false,"modifiers":0}],"keyShortcuts":[{"key":{"hid":4},"modifiers":0,"phase":"up"}]})"},
        {"latchState.state", R"({"handle":$latch})", R"({"active":0,"held":0,"latched":0,"oneShot":true})"},
        {"twoFingerTracker.end", R"({"handle":$latch})", "unknownHandle: unknown handle: $latch"},
    });
}

// Drives a tracker, two routers and an accumulator. The first touch reports the midpoint of both
// contacts and no movement, and values after the fourth are not read. The router opens each kind
// of event with "began" and closes in finish whatever is still open. When a message changes the
// delivery while a drag is open, the drag is ended before the new scroll begins.
void drive_gestures(Conversation& table) {
    // There is no shortcut for either rotation, so a gesture that also turns is answered with the
    // zoom step and a note that rotate is unavailable.
    const std::string fallbacks = R"("fallbacks":{"zoomIn":{"key":{"hid":4},"modifiers":8},"zoomOut":{"key":{}}})";
    // The "$overflowing" rows multiply beyond the largest double, about 1.8e308. A movement of
    // 1e308 at a panScale of 2 does not fit, so nothing is sent and no drag begins; with a dy of 3
    // beside it, the drag begins with 0.0 and 6.0. The accumulator carries a remainder from call
    // to call: of two rotations of 5e307 against a step of 1e308, the first counts 0 and the
    // second 1.
    table.expect({
        {"twoFingerTracker.new", "", "$tracker"},
        {"twoFingerTracker.touches", R"({"handle":$tracker,"contacts":[0,0.25,1,0.75,"unread"],"width":8,"height":4})",
         R"({"contacts":[0,0.25,1,0.75],"dx":0,"dy":0,"kind":"twoFinger","phase":"began","rotation":0,"scale":0,"x":0.5,"y":0.5})"},
        {"twoFingerTracker.isActive", R"({"handle":$tracker})", "true"},
        {"twoFingerTracker.end", R"({"handle":$tracker})", R"({"kind":"twoFinger","phase":"ended"})"},
        {"twoFingerTracker.cancel", R"({"handle":$tracker})", "null"},
        {"twoFingerRouter.new", "", "$router"},
        {"twoFingerRouter.handle",
         R"({"handle":$router,"message":{"kind":"zoom","scale":1,"rotation":3,"dx":1.5,"dy":-2}})",
         R"([{"gestureBegin":"zoom"},{"magnify":0.0,"phase":"began"},{"magnify":1.0,"phase":"changed"},{"phase":"began","rotate":0.0},)"
         R"({"phase":"changed","rotate":3.0},{"phase":"began","scroll":[1.5,-2.0]}])"},
        {"twoFingerRouter.finish", R"({"handle":$router})",
         R"([{"magnify":0.0,"phase":"cancelled"},{"phase":"cancelled","rotate":0.0},{"gestureEnd":"zoom"},{"phase":"cancelled","scroll":[0.0,0.0]}])"},
        {"twoFingerRouter.handle",
         R"({"handle":$router,"message":{"kind":"zoom","scale":0.25,"rotation":1,"dx":2.5},"delivery":"shortcuts","pan":"spaceDrag","panScale":2,)" +
             fallbacks + "}",
         R"([{"message":{"key":{"hid":4},"modifiers":8,"phase":"tap"},"shortcut":"zoomIn"},{"fallbackUnavailable":"rotate"},)"
         R"({"panDrag":[5.0,0.0],"phase":"began","via":"spaceDrag"}])"},
        {"twoFingerRouter.handle", R"({"handle":$router,"message":{"kind":"zoom","scale":1},"delivery":"scroll"})",
         R"([{"panDrag":[0.0,0.0],"phase":"ended","via":"spaceDrag"},{"phase":"began","zoomScroll":300.0}])"},
        {"twoFingerRouter.new", "", "$overflowing"},
        {"twoFingerRouter.handle",
         R"({"handle":$overflowing,"message":{"kind":"twoFinger","phase":"began","scale":1e307},"delivery":"scroll"})",
         "[]"},
        {"twoFingerRouter.handle",
         R"({"handle":$overflowing,"message":{"kind":"twoFinger","dx":1e308,"dy":-1e308},"panScale":10})", "[]"},
        {"twoFingerRouter.handle",
         R"({"handle":$overflowing,"message":{"kind":"twoFinger","dx":1e308},"pan":"spaceDrag","panScale":2})", "[]"},
        {"twoFingerRouter.handle",
         R"({"handle":$overflowing,"message":{"kind":"twoFinger","dx":1e308,"dy":3},"pan":"spaceDrag","panScale":2})",
         R"([{"panDrag":[0.0,6.0],"phase":"began","via":"spaceDrag"}])"},
        {"twoFingerRouter.finish", R"({"handle":$overflowing,"phase":"ended"})",
         R"([{"panDrag":[0.0,0.0],"phase":"ended","via":"spaceDrag"}])"},
        {"fallbackAccumulator.new", "", "$steps"},
        {"fallbackAccumulator.feed",
         R"({"handle":$steps,"message":{"kind":"zoom","scale":0.25,"rotation":-20},"host":"windows",)" + fallbacks +
             "}",
         R"({"counts":{"rotate":-1,"zoom":1},"steps":[{"key":{"hid":4},"modifiers":2,"phase":"tap"}],"unavailable":["rotate"]})"},
        {"fallbackAccumulator.reset", R"({"handle":$steps})", "null"},
        {"fallbackAccumulator.feedDeltas",
         R"({"handle":$steps,"scale":3,"rotation":5,"zoomStep":1,"rotateStepDegrees":5})", R"({"rotate":1,"zoom":2})"},
        {"fallbackAccumulator.feedDeltas",
         R"({"handle":$steps,"scale":1e308,"rotation":1.7e308,"zoomStep":1e-300,"rotateStepDegrees":1e308})",
         R"({"rotate":1,"zoom":3})"},
        {"fallbackAccumulator.feedDeltas", R"({"handle":$steps,"rotation":1.7e308,"rotateStepDegrees":1e308})",
         R"({"rotate":3,"zoom":0})"},
        {"fallbackAccumulator.feedDeltas", R"({"handle":$steps,"rotation":5e307,"rotateStepDegrees":1e308})",
         R"({"rotate":0,"zoom":0})"},
        {"fallbackAccumulator.feedDeltas", R"({"handle":$steps,"rotation":5e307,"rotateStepDegrees":1e308})",
         R"({"rotate":1,"zoom":0})"},
    });
}

TEST(MethodTable, AnswersEveryMethodThroughTheCEntry) {
    // One Conversation serves all the talks, so that its set of called methods spans the whole
    // table when it is checked.
    Conversation table;
    for (const auto talk : {ask_for_listings, ask_about_keys, ask_about_profiles, run_the_codecs, drive_a_store,
                            drive_a_latch, drive_gestures}) {
        talk(table);
    }
    // A new method needs this number raised and a call in one of the talks above, or the loop
    // below names it.
    EXPECT_EQ(json_api::methods().size(), 95U);
    for (const json_api::Method& method : json_api::methods())
        EXPECT_TRUE(table.called.contains(method.name)) << method.name;
}

// Shows which fault is reported when there are several. Arguments that do not parse, or are no
// object, are reported before an unknown method, while a lone no-break space counts as no
// arguments. Arguments are read in the method's own order, so `{"host":1}` hears about the missing
// "stored" and not about the bad host.
TEST(MethodTable, StopsAtTheFirstArgumentThatDoesNotRead) {
    const std::string refused = "invalidArguments: invalid arguments: ";
    // latchState.toggle looks its handle up before it misses its modifiers, but
    // twoFingerTracker.touches reports bad contacts even when the handle is 0 or absent. In
    // pencil.decode the length comes before the digits, so "zzz" is called odd and not non-hex.
    // The length counts characters: "é" is two bytes in UTF-8 and still odd. A sign is no hex
    // digit, although many number readers would take "+1".
    Conversation().expect({
        {"Version", "\u00A0", "unknownMethod: unknown method: Version"},
        {"nothing", "{", "invalidJson: invalid JSON: EOF while parsing an object at line 1 column 2"},
        {"nothing", "null", refused + "arguments must be a JSON object"},
        {"modifiers.label", R"({"host":1})", refused + R"(missing argument "stored")"},
        {"keys.usKeyForHid", R"({"hid":null,"shift":1})",
         refused + R"(argument "hid": invalid type: null, expected u16)"},
        {"latch.merge", R"({"latched":-1})",
         refused + R"(argument "latched": invalid value: integer `-1`, expected u8)"},
        {"latchState.toggle", R"({"handle":"1"})",
         refused + R"(argument "handle": invalid type: string "1", expected u64)"},
        {"latchState.toggle", R"({"handle":0})", "unknownHandle: unknown handle: 0"},
        {"actions.tap", R"({"profile":{}})", refused + R"(argument "profile": missing field `schema`)"},
        {"typing.routeText", R"({"text":"","host":"mac","capabilities":"x"})",
         refused + R"(argument "capabilities": invalid type: string "x", expected a sequence)"},
        {"typing.routeText", R"({"text":"","host":"mac","capabilities":["textInput",1]})",
         refused + R"(argument "capabilities": invalid type: integer `1`, expected a string)"},
        {"twoFingerTracker.touches", R"({"handle":0,"contacts":[1,2,3]})",
         refused + R"(argument "contacts": invalid length 3, expected an array of length 4)"},
        {"twoFingerTracker.touches", R"({"contacts":[null]})",
         refused + R"(argument "contacts": invalid type: null, expected f64)"},
        {"twoFingerTracker.touches", R"({"contacts":{}})",
         refused + R"(argument "contacts": invalid type: map, expected an array of length 4)"},
        {"pencil.decode", R"({"hex":"zzz","penV2":1})", refused + "hex has an odd length"},
        {"pencil.decode", R"({"hex":"é"})", refused + "hex has an odd length"},
        {"pencil.decode", R"({"hex":"+1"})", refused + "hex has a non-hex digit"},
    });
}

TEST(JsonEntry, ChecksItsOwnArguments) {
    // NULL in place of the arguments counts as no arguments, whereas a NULL method is an error.
    EXPECT_EQ(json_call("version", nullptr), R"({"ok":{"crate":"0.1.0","inputModel":1}})");
    // Both arguments are bad here and in the next call, and the method is the one reported, as it
    // is checked first.
    EXPECT_EQ(json_call(nullptr, "\xFF"), R"({"error":{"code":"invalidArguments","message":"method is NULL"}})");
    EXPECT_EQ(json_call("\xFF", "\xFF"), R"({"error":{"code":"invalidArguments","message":"method is not UTF-8"}})");
    EXPECT_EQ(json_call("version", "\xFF"), R"({"error":{"code":"invalidJson","message":"arguments are not UTF-8"}})");
    // The NUL character comes back escaped within the message, so neither the argument nor the
    // envelope is cut short at it.
    EXPECT_EQ(
        json_call("modifiers.label", R"({"stored":0,"host":"\u0000"})"),
        R"({"error":{"code":"invalidArguments","message":"invalid arguments: argument \"host\": unknown variant `\u0000`, expected `mac` or `windows`"}})");
    EXPECT_EQ(tavro_input_abi_version(), 1U);
    tavro_input_free(nullptr);
}

/// A profile for the app "a" that nests `depth` levels, its own object included, with its members sorted.
std::string sorted_profile_of_depth(std::size_t depth) {
    // The profile's own object is the first level, so the arrays under "x" supply the other depth
    // - 1.
    return sorted_profile.substr(0, sorted_profile.size() - 1) + R"(,"x":)" + nested_arrays(depth - 1) + "}";
}

TEST(JsonEntry, AnswersWithADeepResultWhole) {
    // The profile travels as a string inside the arguments, so its 127 levels are counted apart
    // from the object around it.
    const std::string deepest = sorted_profile_of_depth(127);
    const std::string answer = json_call("profile.decode", (R"({"profile":)" + shown(deepest) + "}").c_str());
    EXPECT_EQ(answer, R"({"ok":)" + deepest + "}");
    // The envelope adds one level to the result's 127, and the writer must still answer whole.
    EXPECT_EQ(json::nesting_depth(answer), 128U);
}

TEST(JsonEntry, AnswersWithALongResultWhole) {
    // An item takes four bytes with its comma, so the arrays come to about 280, 120000 and 320000
    // bytes.
    for (const std::size_t items : {70U, 30000U, 80000U}) {
        std::string profile = sorted_profile.substr(0, sorted_profile.size() - 1) + R"(,"x":[)";
        for (std::size_t item = 0; item < items; ++item) profile += "[0],";
        // The closing string needs no comma after it, and it shows that the end of the array
        // arrived too.
        profile += R"("x"]})";
        const std::string answer = json_call("profile.decode", (R"({"profile":)" + profile + "}").c_str());
        EXPECT_EQ(answer, R"({"ok":)" + profile + "}") << "for " << items << " items";
    }
}

TEST(JsonEntry, KeepsEscapedTextArgumentsOfALongCall) {
    // The unread array fills the tree's first block, so that the escaped texts are decoded beyond it.
    std::string unread = R"("unread":[)";
    for (int item = 0; item < 3000; ++item) unread += "0,";
    // The last comma becomes the closing bracket.
    unread.back() = ']';
    Conversation().expect({
        {"time.after", "{" + unread + R"(,"previous":"2001-01-01T00:00:00\u005A","now":"2000-01-01T00:00:00Z"})",
         R"("2001-01-01T00:00:00.001Z")"},
        {"twoFingerRouter.new", "", "$router"},
        {"twoFingerRouter.handle",
         "{" + unread + R"(,"handle":$router,"message":{"kind":"zoom","scale":1},"delivery":"scr\u006fll"})",
         R"([{"phase":"began","zoomScroll":300.0}])"},
    });
}

// A profile may nest 125 levels because of what is wrapped around it on its way: the array of
// profiles, the snapshot and the object of arguments make 128. A change to the limit for profiles
// has to leave room for these three.
TEST(JsonEntry, CarriesTheDeepestProfileThatAStoreTakesOnEveryPath) {
    const std::string deep = sorted_profile_of_depth(125);
    const std::string snapshot = R"({"profiles":[)" + deep + R"(],"revision":1,"schema":1})";
    // The body of the wire message has the members in their declared order, unlike the sorted
    // snapshot above, so the two texts differ although they mean the same.
    const std::string body = R"({"schema":1,"revision":1,"profiles":[)" + encode_profile(from_json<Profile>(deep)) +
                             "]}";
    std::string too_deep = sorted_profile_of_depth(126);
    // The second "appKey" goes in before the closing brace and wins as the later one. The profile
    // thus belongs to "b", and its refusal can be told from the stored profile of "a": the reply
    // reports "b" as deleted and leaves the revision at 1.
    too_deep.insert(too_deep.size() - 1, R"(,"appKey":"b")");
    // profileStore.saveJson answers with the indented text as a JSON string, and the same string
    // is then loaded again.
    const std::string file = shown(json::pretty(snapshot));
    const std::string skipped = R"({"profiles":[],"skipped":["f[0]: invalid profile: nested deeper than 125 levels"]})";
    EXPECT_EQ(json::nesting_depth(R"({"snapshot":)" + snapshot + "}"), 128U);

    Conversation table;
    // The profile goes from the host store into a snapshot, through the wire text and back, and
    // into a mirror. The third store receives it as a single change, saves it, and loads it once
    // from the saved text and once from the snapshot as an object.
    table.expect({
        {"presets.new", "{}", "$presets"},
        {"profileStore.new", R"({"presets":$presets})", "$host"},
        {"profileStore.upsert", R"({"handle":$host,"profile":)" + deep + "}",
         R"({"changed":true,"message":{"profile":)" + deep + R"(,"revision":1},"result":"accepted","revision":1})"},
        {"profileStore.upsert", R"({"handle":$host,"profile":)" + too_deep + "}",
         R"({"changed":false,"message":{"deleted":"b","revision":1},)"
         R"("reason":"invalid profile: nested deeper than 125 levels","result":"invalid","revision":1})"},
        {"profileStore.snapshot", R"({"handle":$host})", snapshot},
        {"profileStore.current", R"({"handle":$host,"appKey":"a"})", R"({"profile":)" + deep + R"(,"revision":1})"},
        {"wire.encode", R"({"type":"profilesSnapshot","json":)" + snapshot + "}", shown(body)},
        {"wire.decode", R"({"type":"profilesSnapshot","json":)" + shown(body) + "}", snapshot},
        {"profileStore.new", R"({"presets":$presets})", "$mirror"},
        {"profileStore.applySnapshot", R"({"handle":$mirror,"snapshot":)" + snapshot + "}", "null"},
        {"profileStore.userProfiles", R"({"handle":$mirror})", "[" + deep + "]"},
        {"profileStore.new", R"({"presets":$presets})", "$other"},
        {"profileStore.applyChanged", R"({"handle":$other,"message":{"profile":)" + deep + R"(,"revision":1}})",
         "true"},
        {"profileStore.saveJson", R"({"handle":$other})", file},
        {"profileStore.loadJson", R"({"handle":$other,"json":)" + file + "}",
         R"({"loaded":1,"revision":1,"skipped":[]})"},
        {"profileStore.loadJson", R"({"handle":$other,"json":)" + snapshot + "}",
         R"({"loaded":1,"revision":1,"skipped":[]})"},
        {"presets.parseFile", R"({"id":"f","json":)" + sorted_profile_of_depth(127) + "}", skipped},
    });
}

TEST(JsonEntry, AnswersAlikeUnderADecimalComma) {
    // Systems name the German locale differently, so two names are tried, and the test is skipped
    // where neither is installed.
    if (!std::setlocale(LC_NUMERIC, "de_DE") && !std::setlocale(LC_NUMERIC, "German")) GTEST_SKIP() << "no such locale";
    EXPECT_STREQ(std::localeconv()->decimal_point, ",");
    Conversation table;
    // Both talks read and write fractions, such as 12.5 and 0.25, which a number routine that
    // follows the locale would spell with a comma or cut at the point.
    run_the_codecs(table);
    drive_gestures(table);
    // The number within the error's text must keep its point as well.
    table.expect({{"wire.decode", R"({"type":"gesture","json":{"kind":"zoom","x":1.5}})",
                   "invalidMessage: invalid message: gesture x 1.5 is outside 0...1"}});
    // The locale belongs to the whole process, so it is set back before other tests run.
    std::setlocale(LC_NUMERIC, "C");
}

}  // namespace
}  // namespace tavro_input
