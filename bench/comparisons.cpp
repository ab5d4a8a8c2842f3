/*
 * Builds the rows that the benchmark program times, each a closure over the library's work beside
 * one or more closures to measure it against. timed() turns a closure into a benchmark loop, and
 * the closures carry their inputs with them, since they run after comparisons() has returned. JSON
 * rows go through against_peers(), which sets RapidJSON, simdjson and nlohmann the matching work;
 * the others compare with memcpy or with the library itself on a smaller input. Rows that go
 * through tavro_input_call make that call while the table is being built, so the objects they name
 * by handle must exist by then.
 */
#include "comparisons.hpp"
#include "rapidjson_work.hpp"

#include <tavro_input.h>

#include <tavro_input/json/document.hpp>
#include <tavro_input/routing/latch.hpp>
#include <tavro_input/store/profile_store.hpp>
#include <tavro_input/text/message.hpp>
#include <tavro_input/wire/gesture.hpp>
#include <tavro_input/wire/pencil.hpp>

#include <simdjson.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

using namespace tavro_input;

// Numbers of 16 or 17 significant digits, about as many as a double needs to survive a round trip,
// so reading and writing them exactly is a large part of the work.
const std::string two_finger_message =
    R"({"kind":"twoFinger","phase":"changed","scale":0.012345678901234568,"rotation":-0.7321987654321098,)"
    R"("dx":1.2345678901234567,"dy":-3.4567890123456787,"x":0.5123456789012345,"y":0.4876543210987654,)"
    R"("contacts":[0.3123456789012345,0.4123456789012345,0.7123456789012345,0.5629629632962963]})";

/// The same with short numbers, which some ways of writing a float find harder than long ones.
const std::string short_two_finger_message =
    R"({"kind":"twoFinger","phase":"changed","scale":0.75,"rotation":-1.125,"dx":1.125,"dy":-0.75,"x":0.75,)"
    R"("y":0.75,"contacts":[0.75,0.75,0.75,0.75]})";

std::string largest_preset() {
    std::string largest;
    for (const Profile& preset : builtin_presets()) {
        // Size is that of the encoded text, which is what the parsers read. On a tie the earlier
        // preset stays.
        if (std::string text = encode_profile(preset); text.size() > largest.size()) largest = std::move(text);
    }
    return largest;
}

// Whatever `work` captured was made before the loop, so setup stays out of the time. The result is
// destroyed inside the loop, so freeing it counts. The closure is const, so work that changes
// something must reach it through a pointer.
Timed timed(auto work) {
    return [work](benchmark::State& state) {
        for ([[maybe_unused]] const auto iteration : state) benchmark::DoNotOptimize(work());
    };
}

// Each peer gives the work of parsing a text, and of writing a tree that it made of a text beforehand.

/// The same for either build of RapidJSON.
template <auto Parse, auto Write>
struct Rapid {
    static Work parse(const std::string& text) { return Parse(text); }
    static Work write(const std::string& text) { return Write(text); }
};

using RapidRelease = Rapid<rapidjson_release::parse, rapidjson_release::write>;
using RapidO2 = Rapid<rapidjson_o2::parse, rapidjson_o2::write>;

/// With a parser that it reuses, as its authors advise.
struct Simd {
    // The shared pointers make the closure copyable, as std::function requires, and let a const
    // closure use the parser. simdjson reads past the end of its input, so the padded copy is made
    // once, outside the timing.
    static auto parse(const std::string& text) {
        return
            [parser = std::make_shared<simdjson::dom::parser>(),
             padded = std::make_shared<simdjson::padded_string>(text)] { return parser->parse(*padded).is_object(); };
    }
    static auto write(const std::string& text) {
        const auto parser = std::make_shared<simdjson::dom::parser>();
        // The element is a view into memory that the parser owns. The closure holds the parser to
        // keep the tree alive, and must not parse with it again.
        return [parser, tree = simdjson::dom::element(parser->parse(text))] { return simdjson::minify(tree); };
    }
};

struct Nlohmann {
    static auto parse(const std::string& text) {
        return [text] { return nlohmann::json::parse(text); };
    }
    static auto write(const std::string& text) {
        return [tree = nlohmann::json::parse(text)] { return tree.dump(); };
    }
};

// The initialisers follow the order of Comparison's fields. `work_of` runs once for each peer
// here, outside the timing, and returns the closure to be timed.
Comparison against_peers(std::string work, std::string peer_work, double goal, Timed ours, auto work_of) {
    return {std::move(work),        "RapidJSON " + std::move(peer_work), goal,
            std::move(ours),        timed(work_of(RapidRelease{})),      timed(work_of(RapidO2{})),
            timed(work_of(Simd{})), timed(work_of(Nlohmann{}))};
}

// The timed closure copies `text`, while the one for the peers may hold a reference because
// against_peers() is done with it before returning.
Comparison decoding(std::string work, double goal, auto decode, const std::string& text) {
    return against_peers(std::move(work), "parse", goal, timed([=] { return decode(text).value(); }), [&](auto peer) {
        return peer.parse(text);
    });
}

// The peers write trees parsed from our own encoding of the record, so both sides produce the same
// content.
Comparison encoding(std::string work, double goal, auto encode, const auto& record) {
    return against_peers(std::move(work), "write", goal, timed([=] { return encode(record); }), [&](auto peer) {
        return peer.write(encode(record));
    });
}

std::string call(const char* method, const std::string& args) {
    const std::unique_ptr<char, decltype(&tavro_input_free)> answer(
        tavro_input_call(method, args.c_str()), tavro_input_free);
    // Both the exception and the returned string copy the answer before the pointer frees it, so
    // nothing refers to the library's memory afterwards.
    if (!std::string_view(answer.get()).starts_with(R"({"ok")")) throw std::runtime_error(answer.get());
    return answer.get();
}

Comparison calling(const char* method, const std::string& args, const std::string& inputs = "") {
    call(method, args);  // The second answer is the one that repeats: a router's first opens the gesture.
    const std::string answer = call(method, args);
    // `method` is captured as a bare pointer, so it must outlive the benchmark, as a string
    // literal does. The answer is freed inside the timing because a caller has to do so too.
    const auto ours = [=] {
        tavro_input_free(tavro_input_call(method, args.c_str()));
        return true;
    };
    // A call reads its arguments and writes an answer, so a peer must parse the same arguments and
    // write the same answer to have done comparable JSON work.
    return against_peers(interpolate("call {}{}", method, inputs), "parse + write", 0.9, timed(ours), [&](auto peer) {
        return [parse = peer.parse(args), write = peer.write(answer)] { return std::pair(parse(), write()); };
    });
}

// The fields for the other JSON libraries stay empty, which leaves their cells blank. The target
// is allocated once and shared, so the yardstick is the copy alone, without an allocation.
Comparison against_a_copy(std::string work, Timed ours, const std::vector<std::uint8_t>& bytes) {
    const auto target = std::make_shared<std::vector<std::uint8_t>>(bytes.size());
    return {std::move(work), "memcpy", 20, std::move(ours),
            timed([=] { return std::memcpy(target->data(), bytes.data(), bytes.size()); })};
}

Timed loading(std::size_t profiles) {
    ProfilesSnapshotMessage file;
    for (std::size_t app = 0; app < profiles; ++app) {
        file.profiles.push_back(*PresetLibrary::builtin()->every_other_app());
        // A key of its own, from app0 upwards, keeps the profiles from sharing one app.
        file.profiles.back().app_key = interpolate("com.example.app{}", app);
    }
    // The file is encoded once, before timing. A new store for each iteration means that no load
    // finds profiles left by the one before.
    return timed([text = encode_profiles_snapshot(file)] { return ProfileStore().load_json(text).value().loaded; });
}

/// Each profile is for an app of its own, so every upsert adds one.
Timed upserting(std::size_t profiles) {
    std::vector<Profile> edits;
    for (std::size_t app = 0; app < profiles; ++app) {
        edits.push_back(*PresetLibrary::builtin()->every_other_app());
        edits.back().app_key = interpolate("com.example.app{}", app);
        edits.back().updated_at = "2024-01-01T00:00:00Z";
    }
    return timed([edits = std::move(edits)] {
        // A store kept from the last iteration would already hold these keys, and the upserts
        // would then meet existing profiles instead of adding new ones.
        ProfileStore store;
        for (const Profile& edit : edits) store.upsert(edit);
        return store.revision();
    });
}

HostCapabilities taking_shortcuts() {
    HostCapabilities capabilities;
    capabilities.key_shortcut = true;
    return capabilities;
}

RoutedInput route(LatchState& latch, std::string character, KeyPhase phase) {
    KeySpec key;
    key.character = std::move(character);
    return latch.route_key(key, phase, phase == KeyPhase::Down, 0, HostOs::Mac, taking_shortcuts());
}

/// A latch that holds `downs` presses of the key "b", each awaiting its up.
Ref<LatchState> latch_with_keys_down(std::size_t downs) {
    Ref<LatchState> latch = make_ref<LatchState>();
    for (std::size_t down = 0; down < downs; ++down) route(*latch, "b", KeyPhase::Down);
    return latch;
}

/// A down of `character` and its up, so that each iteration leaves as many down. The up of "b" lets go of
/// the oldest down; that of another key searches past every "b".
Timed routing_keys(std::size_t downs, std::string character) {
    // The latch outlives the iterations, so a down without its up would make the later ones work
    // on an ever longer list.
    return timed([latch = latch_with_keys_down(downs), character = std::move(character)] {
        route(*latch, character, KeyPhase::Down);
        return route(*latch, character, KeyPhase::Up);
    });
}

/// Two taps, which leave as many down.
Timed routing_text(std::size_t downs) {
    return timed([latch = latch_with_keys_down(downs)] {
        return latch->route_text("ab", 0, HostOs::Mac, taking_shortcuts());
    });
}

Timed reading_an_object(std::size_t members, auto list_members) {
    std::string text = "{";
    for (std::size_t member = 0; member < members; ++member) {
        // The multiplier is odd, so products modulo 2 to the 32nd do not repeat for fewer members
        // than that. Members 0, 1 and 2 become k0, k2654435761 and k1013904226, which leaves real
        // work for a sort.
        text += interpolate(R"("k{}":1,)", member * 2654435761 % 4294967296);  // Distinct, and in no order.
    }
    // Overwrites the last comma, so there must be at least one member.
    text.back() = '}';
    return timed([=] {
        json::Document document;
        return std::invoke(list_members, document.parse(text).value()).size();
    });
}

// Ten times the members should take about ten times as long, or 12.5 times with a sort's logarithm
// (10 * 5 / 4). Quadratic work would take about 100 times, far beyond the goal of 15.
Comparison scaling(std::string work, auto list_members) {
    return {std::move(work), "10,000 members", 15, reading_an_object(100'000, list_members),
            reading_an_object(10'000, list_members)};
}

}  // namespace

std::vector<Comparison> comparisons() {
    const std::string preset = largest_preset();
    // The rows below refer to these objects as handles 1 and 2, so the two calls must stay first
    // and in this order.
    call("twoFingerRouter.new", "");
    call("latchState.new", "");
    const std::vector<PencilSample> samples(
        255, {PencilPhase::Moved, PointerKind::Pen, StrokeButton::Left, 0.25F, 0.5F, 0.7F, 1.2F, 0.3F, 0.1F, 0, 12.5});
    // The yardstick for both decoding and encoding copies this packet, so it depends on the
    // encoded size and not on that of the samples in memory.
    const std::vector<std::uint8_t> packet = encode_pencil_packet(samples, true).value();

    // Goals of the rows with many keys down tell how time may grow when the keys grow 20 times:
    // 1.5 asks for nearly constant time, while 30 leaves room for a linear search but not for a
    // quadratic one, at 400.
    return {
        decoding("decode_gesture", 0.65, decode_gesture, two_finger_message),
        decoding("decode_profile", 0.65, decode_profile, preset),
        encoding("encode_profile", 0.6, encode_profile, decode_profile(preset).value()),
        encoding("encode_gesture", 1.0, encode_gesture, decode_gesture(two_finger_message).value()),
        calling("twoFingerRouter.handle",
                R"({"handle":1,"host":"mac","panScale":1.5,"message":)" + two_finger_message + "}"),
        calling("twoFingerRouter.handle",
                R"({"handle":1,"host":"mac","panScale":1.5,"message":)" + short_two_finger_message + "}",
                ", short numbers"),
        calling("latchState.routeKey",
                R"({"handle":2,"key":{"char":"z","hid":29},"phase":"tap","requested":8,"host":"windows",)"
                R"("capabilities":["hostAwareKeys","textInput","keyShortcut"]})"),
        calling("profile.decode", R"({"profile":)" + preset + "}"),
        against_a_copy(
            "decode_pencil_packet, 255 samples", timed([=] { return decode_pencil_packet(packet, true); }), packet),
        against_a_copy(
            "encode_pencil_packet, 255 samples", timed([=] { return encode_pencil_packet(samples, true); }), packet),
        {"load_json, 10,000 profiles", "1,000 profiles", 15, loading(10'000), loading(1'000)},
        {"upsert, 10,000 profiles", "1,000 profiles", 15, upserting(10'000), upserting(1'000)},
        {"latchState.routeKey, 20,000 keys down", "1,000 keys down", 1.5, routing_keys(20'000, "b"),
         routing_keys(1'000, "b")},
        {"latchState.routeKey of a later key, 20,000 down", "1,000 keys down", 30, routing_keys(20'000, "c"),
         routing_keys(1'000, "c")},
        {"latchState.routeText, 20,000 keys down", "1,000 keys down", 1.5, routing_text(20'000), routing_text(1'000)},
        scaling("parse, 100,000 members", &json::Value::members_as_written),
        scaling("parse and sort, 100,000 members", &json::Value::members),
    };
}
