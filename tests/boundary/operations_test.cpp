/*
 * Runs whole operations through the C entry points and compares what comes out with known text or
 * bytes. Messages go from their wire form to the record form and back, which covers lifting and
 * lowering in one pass. The later tests work on live objects: a store and its mirror, a store that
 * refuses a profile, and two method tables side by side. State carries over between the calls
 * within a test, so their order matters there.
 */
#include <support/entries.hpp>
#include <support/literals.hpp>
#include <support/profiles.hpp>

#include <tavro_input/boundary/lift.hpp>
#include <tavro_input/boundary/lower.hpp>
#include <tavro_input/store/outcomes.hpp>

namespace tavro_input {
namespace {

using namespace entries;

TEST(Entries, CarryEveryMessageThroughItsBufferForm) {
    const std::string profile(full_profile_text);
    const std::string app = R"({"bundleID":"b","name":"n","iconPNG":"iVBO","appKey":"k"})";
    // The é shows that text outside ASCII comes back as it went in and not as an escape.
    const std::string notice = R"({"code":"key.unavailable","params":{"char":"é","layout":"US"}})";
    // Each text must already be in the form that the encoder writes, with its member order and
    // without blanks, because the result is compared character by character.
    for (
        const auto& [codec, text] : std::initializer_list<Row>{
            {"profile", profile},
            {"text", R"({"text":"a\n","replaceBefore":2})"},
            {"key_shortcut", R"({"key":{"char":"z","hid":29,"x":1},"modifiers":9,"phase":"down","repeat":true})"},
            {"gesture", R"({"kind":"click","phase":"up","scale":1,"rotation":2,"dx":3,"dy":4,"delta":5,"x":0.5,"y":1,)"
                        R"("contacts":[6.5],"action":"redo","button":"middle"})"},
            {"source", R"({"kind":"window","name":"n"})"},
            {"front_app", app},
            {"app_list", R"({"apps":[)" + app + "]}"},
            {"host_stats",
             R"({"encoder":"hardware","encoderName":"e","captureToSendMs":4,"fps":59.94,"link":"usb","dropped":3})"},
            {"open_setup", "{}"},
            {"layout_info",
             R"({"id":"0000040C","name":"French","short":"AZERTY","locale":"fr-FR","labels":{"20":["a","A"],"4":[]}})"},
            {"notice", notice},
            {"server_notices", "[" + notice + "]"},
            {"profile_upsert", R"({"profile":)" + profile + "}"},
            {"profile_delete", R"({"appKey":""})"},
            {"profile_changed", R"({"revision":4,"profile":)" + profile + "}"},
            {"profiles_snapshot", R"({"schema":1,"revision":4,"profiles":[)" + profile + "]}"},
        }) {
        // The inner call turns JSON into a record buffer and the outer one turns that back into
        // JSON. The shared suffix of both entry names is the row's first part.
        EXPECT_EQ(call("func_encode_" + codec, buffer(call("func_decode_" + codec, buffer(text)))), text);
    }
}

TEST(Entries, CarryAPencilPacketThroughItsBufferForm) {
    // The length 0x28 is 40: the count byte and one block of 39. The sample has phase 5, kind 1
    // and button 2, an x of 0.25, six floats of zero and a timestamp of 12.5, with its numbers in
    // little-endian order.
    const auto packet = from_hex("00000028 01 050102 0000803e" + std::string(48, '0') + "0000000000002940");
    // The same sample as a record: a list of one, enumerators counted from 1 and so 6, 2 and 3,
    // and the numbers in big-endian order.
    const auto samples = from_hex(
        "00000001 00000006 00000002 00000003 3e800000" + std::string(48, '0') + "4029000000000000");
    // The flag must be 1 in both directions, because phase 5 is Cancel and would be refused
    // without it.
    EXPECT_EQ(call("func_decode_pencil_packet", buffer(packet), std::int8_t{1}), take(buffer(samples)));
    EXPECT_EQ(call("func_encode_pencil_packet", buffer(samples), std::int8_t{1}), take(buffer(packet)));
}

TEST(Entries, KeepAMirrorInStepWithAHost) {
    const Instance host("profilestore");
    const Instance mirror("profilestore");
    // The mirror starts from the host's snapshot, and from then on gets single changes.
    mirror.method<void>("apply_snapshot", buffer(host.method("snapshot")));

    const std::string profile = call("func_decode_profile", buffer(full_profile_text));
    const std::string outcome = host.method("upsert", buffer(profile));
    EXPECT_TRUE(boundary::lift<UpsertOutcome>(outcome, {"outcome", 0}).changed);
    // The host's answer for one app is passed on just as it came, and 1 says that the mirror
    // changed.
    EXPECT_EQ(mirror.method<std::int8_t>("apply_changed", buffer(host.method("current", buffer("draw.exe")))), 1);
    // The leading 1 marks an option that is present. The key is asked for in another case than
    // before, so the lookup must ignore case.
    EXPECT_EQ(mirror.method("resolve", buffer("DRAW.exe")), "\1" + profile);
    // The mirror takes over the host's revision, which its one upsert has raised from 0 to 1.
    EXPECT_EQ(mirror.method<std::uint64_t>("revision"), 1U);
}

TEST(Entries, RefuseAProfileThatAStoreFileWouldNotGiveBack) {
    Profile profile = from_json<Profile>(profile_text());
    // Both names belong to the profile's own members, so writing extra beside them would give the
    // same name twice. The reason below names appKey alone.
    profile.extra = R"({"appKey":"other.app","updatedAt":5})";
    const Instance host("profilestore");
    const auto outcome = boundary::lift<UpsertOutcome>(host.method("upsert", boundary::lower(profile)), {"outcome", 0});
    EXPECT_EQ(outcome.result, UpsertResult::Invalid);
    EXPECT_EQ(outcome.reason, "invalid profile: appKey: extra holds a member of that name");
    // The refused profile leaves no trace: the list is empty and the revision is still 0.
    EXPECT_EQ(host.method("save_json"), "{\n  \"profiles\": [],\n  \"revision\": 0,\n  \"schema\": 1\n}");
}

TEST(Entries, GiveEachMethodTableItsOwnHandles) {
    const Instance first("jsonapi");
    const Instance second("jsonapi");
    const auto run = [](const Instance& table, const char* method, const char* args) {
        return table.method("call", buffer(method), buffer(args));
    };
    // Tables number their handles separately, so both begin at 1, even for objects of different
    // kinds.
    EXPECT_EQ(run(first, "latchState.new", ""), R"({"handle":1})");
    EXPECT_EQ(run(second, "presets.new", ""), R"({"handle":1})");
    EXPECT_EQ(run(first, "handle.release", R"({"handle":1})"), "true");
    // A released number is not given out again, so an old handle cannot come to mean the new
    // object.
    EXPECT_EQ(run(first, "latchState.new", ""), R"({"handle":2})");
    EXPECT_EQ(first.method<std::uint64_t>("live_objects"), 1U);
    EXPECT_EQ(second.method<std::uint64_t>("live_objects"), 1U);
}

}  // namespace
}  // namespace tavro_input
