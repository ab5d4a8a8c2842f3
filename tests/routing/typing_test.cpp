/*
 * Checks how typed text, keys and modifiers become messages that suit the host. route_text and
 * route_key choose between text, shortcuts and key positions by the host's capabilities.
 * LatchState adds its modifiers to them and remembers which keys are down, so that release_all can
 * let go of them. guard_shortcut then decides on the receiving side whether a shortcut is posted.
 * The brief overloads turn all of these messages into short strings for comparison.
 */
#include <support/literals.hpp>
#include <support/profiles.hpp>

#include <tavro_input/routing/guard.hpp>
#include <tavro_input/routing/latch.hpp>
#include <tavro_input/routing/shortcuts.hpp>

#include <map>
#include <random>
#include <set>

namespace tavro_input {
namespace {

using enum HostOs;
using enum KeyPhase;

const HostCapabilities current{.text_input = true, .key_shortcut = true};
// With no capability set, this host gets only key packets by position.
const HostCapabilities old{};

// A key is shown as its name or usage, "+" and its modifiers, and "v" for a down or "^" for an up.

std::string brief(const KeyShortcutMessage& message) {
    // The index relies on the phases being declared in the order Tap, Down, Up.
    const char* const phase = std::array{"", "v", "^"}[position_of(message.phase)];
    return interpolate("{}+{}{}{}", message.key.character.value_or(message.key.named.value_or("")), message.modifiers,
                       phase, message.auto_repeat ? " repeating" : "");
}

std::string brief(const KeyPacket& packet) {
    return interpolate("#{}+{}{}", packet.hid_usage, packet.modifiers, packet.is_down ? "v" : "^");
}

std::string brief(const TextMessage& message) {
    return interpolate("-{}{}", message.replace_before, quote(message.text));
}

std::string brief(const RoutedInput& routed) {
    std::string all;
    for (const OutgoingInput& output : routed.messages) {
        all += all.empty() ? "" : " ";
        all += std::visit(
            [](const auto& wrapped) {
                // Each alternative wraps a single member, so it can be unpacked without knowing
                // its name.
                const auto& [inner] = wrapped;
                return brief(inner);
            },
            output);
    }
    return routed.unsent.empty() ? all : all + "!" + routed.unsent;
}

TEST(Capabilities, AreMatchedExactly) {
    const std::vector<std::string_view> names{"textInput", "KeyShortcut", "penV2 ", "openSetup", "textInput"};
    EXPECT_EQ(host_capabilities(names), HostCapabilities{.text_input = true});
    // Each name on its own must set its own field and no other.
    for_each_field<HostCapabilities>([](auto field) {
        HostCapabilities only;
        field.of(only) = true;
        EXPECT_EQ(host_capabilities(std::array{field.json_name.view()}), only);
    });
}

TEST(RouteText, GoesAsOneMessageUnlessItMakesShortcuts) {
    EXPECT_EQ(brief(route_text("Hi", 2, 1, 4, Mac, current)), R"(-2"Hi")");
    EXPECT_EQ(brief(route_text("", 2, 0, 0, Mac, current)), R"(-2"")");
    EXPECT_EQ(brief(route_text("", 0, 0, 0, Mac, current)), "");
    // On Windows modifier 4 turns the text into shortcuts, whereas on Mac above it stays text. The
    // capital H is sent as h with 1 added, giving 5, and the backspace carries no modifiers.
    EXPECT_EQ(brief(route_text("Hi", 1, 0, 4, Windows, current)), "backspace+0 h+5 i+4");
    // A carriage return with its line feed is one return. Capitals are lower-cased with 1 added,
    // but the title-case letter gets no 1, and the last letter becomes two code points.
    EXPECT_EQ(brief(route_text("\r\n\r\t\n\nǅΑΣİ", 0, 0, 0, Mac, {.key_shortcut = true})),
              "return+0 return+0 tab+0 return+0 return+0 ǆ+0 α+1 σ+1 i\u0307+1");
}

TEST(RouteText, GoesByUsPositionToAnOldHost) {
    // The stored modifier 8 becomes 2 on Windows, and "!" adds 1 to make 3. Characters without a
    // US position are skipped, gathered in lower case as unsent, and do not stop the rest.
    EXPECT_EQ(brief(route_text("É!€\n", 1, 8, 0, Windows, old)), "#42+0v #42+0^ #30+3v #30+3^ #40+2v #40+2^!é€");
}

TEST(RouteText, BoundsItsBackspaces) {
    // A backspace per character is capped at 65536 messages, while a text message carries the
    // count as one number and needs no cap.
    EXPECT_EQ(route_text("", 4294967295, 0, 0, Mac, {.key_shortcut = true}).messages.size(), 65'536U);
    EXPECT_EQ(brief(route_text("", 4294967295, 0, 0, Mac, current)), R"(-4294967295"")");
}

TEST(RouteKey, SuitsTheHost) {
    struct Case {
        KeySpec key;
        KeyPhase phase;
        std::string to_current, to_old;
    };
    // The three modifier arguments 8, 4 and 16 become 2, 4 and 8 on Windows, together 14; a
    // capital adds 1. For an old host the US position of the character comes before the given hid,
    // so "A" goes as 4 and not 9, and hid serves only a character like "€" that has no such
    // position. A longer character string is unsent there, even with a named key beside it. Only a
    // Down repeats.
    for (const auto& [key, phase, to_current, to_old] : {
             Case{{.character = "A", .hid = 9}, Down, "a+15v repeating", "#4+15v"},
             Case{{.character = "!"}, Tap, "!+14", "#30+15v #30+15^"},
             Case{{.character = "Ab", .named = "tab"}, Up, "Ab+14^", "!Ab"},
             Case{{.character = "ΑΣ"}, Tap, "ας+15", "!ας"},
             Case{{.character = "€", .hid = 8}, Up, "€+14^", "#8+14^"},
             Case{{.named = "f5"}, Up, "f5+14^", "#62+14^"},
             Case{{.character = "", .named = "f99"}, Tap, "+14", "!f99"},
         }) {
        EXPECT_EQ(brief(route_key(key, phase, true, 8, 4, 16, Windows, current)), to_current);
        EXPECT_EQ(brief(route_key(key, phase, true, 8, 4, 16, Windows, old)), to_old);
    }
}

TEST(Latch, TogglesTogetherAndCountsHolds) {
    LatchState latch;
    EXPECT_EQ(latch.toggle(1), 1);
    // Toggling switches bits off only if all of them are on. With just 1 on, 3 turns both on, and
    // later 2 alone turns off.
    EXPECT_EQ(latch.toggle(3), 3);
    EXPECT_EQ(latch.toggle(32), 3);
    EXPECT_EQ(latch.toggle(2), 1);

    EXPECT_EQ(latch.hold(2 | 16 | 32), 18);
    // Holds are counted per bit, so the first release leaves 2 held once. Bit 32 is dropped as out
    // of range.
    EXPECT_EQ(latch.hold(2), 18);
    EXPECT_EQ(latch.active(), 19);
    // Latched 1, held 18 and the given 4 make 23, and the stored 16 becomes 8, hence 15.
    EXPECT_EQ(latch.merge(4, Mac), 15);
    EXPECT_EQ(latch.release(255), 2);
    EXPECT_EQ(latch.release(255), 0);
    // Releasing 16 once too often must not push its count below zero, or this hold would not show.
    EXPECT_EQ(latch.hold(16), 16);
}

TEST(Latch, InOneShotModeIsUsedUpByAKeyPress) {
    LatchState latch;
    latch.set_one_shot(true);
    latch.set_latched(1);
    // An up, a text message, text that cannot be sent and a modifier key all leave the latch in
    // place. The first ordinary key down uses it up, but still carries it.
    EXPECT_EQ(brief(latch.route_key({.character = "a"}, Up, false, 0, Mac, current)), "a+1^");
    EXPECT_EQ(brief(latch.route_text("a", 0, Mac, current)), R"(-0"a")");
    EXPECT_EQ(brief(latch.route_text("é", 0, Mac, old)), "!é");
    EXPECT_EQ(brief(latch.key_packet({true, 0xE3, 8}, Windows)), "#224+3v");
    EXPECT_EQ(brief(latch.key_packet({false, 4, 0}, Windows)), "#4+1^");
    EXPECT_EQ(brief(latch.key_packet({true, 4, 0}, Windows)), "#4+1v");
    EXPECT_EQ(latch.latched(), 0);

    latch.set_latched(8);
    // Both letters get the latched 8, as it is used up only after the whole text. The toggle below
    // then gives 8, which it would not if 8 were still latched.
    EXPECT_EQ(brief(latch.route_text("ab", 0, Mac, current)), "a+8 b+8");
    EXPECT_EQ(latch.toggle(8), 8);
    // Unlike unsent text, a key tap uses up the latch even when nothing could be sent.
    EXPECT_EQ(brief(latch.route_key({.character = "é"}, Tap, false, 0, Mac, old)), "!é");
    EXPECT_EQ(latch.latched(), 0);
}

/// What is down on a host that gets the encoded messages and guards each shortcut.
class HostKeyboard {
public:
    void receive(const KeyShortcutMessage& sent) {
        const KeyShortcutMessage message = decode_key_shortcut(encode_key_shortcut(sent)).value();
        EXPECT_TRUE(guard_shortcut(message, {.found_on_layout = true}, Windows, "US").post);
        // Downs are counted per key, so a repeated down needs as many ups. Positions below are
        // merely down or not.
        int& downs = shortcuts_[shown(message.key)];
        if (message.phase == Down) ++downs;
        if (message.phase == Up && downs > 0) --downs;
    }

    void receive(const KeyPacket& sent) {
        const KeyPacket packet = decode_key_packet(encode_key_packet(sent).value()).value();
        positions_.erase(packet.hid_usage);
        if (packet.is_down) positions_.insert(packet.hid_usage);
    }

    void receive(const RoutedInput& routed) {
        for (const OutgoingInput& output : routed.messages) {
            if (const auto* shortcut = std::get_if<outgoing::KeyShortcut>(&output)) receive(shortcut->message);
            if (const auto* key = std::get_if<outgoing::Key>(&output)) receive(key->packet);
        }
    }

    std::size_t keys_down() const {
        std::size_t count = positions_.size();
        for (const auto& [key, downs] : shortcuts_) count += static_cast<std::size_t>(downs);
        return count;
    }

private:
    std::map<std::string, int> shortcuts_;
    std::set<std::uint16_t> positions_;
};

TEST(Latch, ReleasesExactlyWhatIsStillDown) {
    const std::array keys{KeySpec{.character = "a"}, KeySpec{.character = "A"}, KeySpec{.character = "a", .hid = 4},
                          KeySpec{.character = "é"}, KeySpec{.named = "tab"},   KeySpec{.hid = 0xE0}};
    std::mt19937 random(1);
    const auto any_of = [&](const auto& choices) { return choices[random() % choices.size()]; };
    LatchState latch;
    HostKeyboard host;
    for (int round = 0; round < 200; ++round) {
        for (int step = 0; step < 20; ++step) {
            // Capabilities change at every step, so a key may go down as a shortcut and come up as
            // a packet.
            const HostCapabilities capabilities = any_of(std::array{current, old});
            const auto modifiers = static_cast<StoredModifiers>(random());
            const KeyPacket hardware{random() % 2 == 0, any_of(std::array<std::uint16_t, 3>{4, 0xE0, 0xE3}), modifiers};
            switch (random() % 6) {
                case 0: latch.toggle(modifiers); break;
                case 1: latch.hold(modifiers); break;
                case 2: host.receive(latch.key_packet(hardware, Windows)); break;
                case 3: host.receive(latch.route_text("a\t", 1, Windows, capabilities)); break;
                default:
                    host.receive(latch.route_key(
                        any_of(keys), any_of(std::array{Tap, Down, Down, Up}), true, modifiers, Windows, capabilities));
            }
        }
        const ReleaseAll ups = latch.release_all();
        // Too few ups would leave keys stuck, and too many would release what is not down.
        ASSERT_EQ(ups.key_shortcuts.size() + ups.key_packets.size(), host.keys_down());
        for (const KeyShortcutMessage& up : ups.key_shortcuts) host.receive(up);
        for (const KeyPacket& up : ups.key_packets) host.receive(up);
        ASSERT_EQ(host.keys_down(), 0U);
        ASSERT_EQ(latch.active(), 0);
    }
}

TEST(Guard, FallsBackToThePositionUnlessThatClosesAWindow) {
    const GuardDecision by_layout{true, false};
    const GuardDecision by_position{true, true};
    const GuardDecision refused{false, false, ServerNotice{"key.unavailable", {{"char", "ц"}, {"layout", "French"}}}};
    const auto guard = [](KeySpec key, KeyPhase phase, const ShortcutResolution& resolution) {
        return guard_shortcut({std::move(key), 0, phase}, resolution, Windows, "French");
    };
    const KeySpec at_w{.character = "ц", .hid = 26};
    // An empty character counts as none, so the position is used. A named key needs no lookup in
    // the layout.
    EXPECT_EQ(guard({.character = "", .hid = 26}, Tap, {false, {}, 2}), by_position);
    EXPECT_EQ(guard({.named = "tab", .hid = 26}, Tap, {}), by_layout);
    EXPECT_EQ(guard(at_w, Tap, {true, {}, 2}), by_layout);
    // The layout lacks the character, and position 26 with modifier 2 would be the closing W, so
    // the press is refused. The up below still goes by position so that a key cannot stay down,
    // and a known "z" at that position makes the press acceptable.
    EXPECT_EQ(guard(at_w, Down, {false, {}, 2}), refused);
    EXPECT_EQ(guard(at_w, Up, {false, {}, 2}), by_position);
    EXPECT_EQ(guard(at_w, Down, {false, "z", 2}), by_position);
    EXPECT_EQ(guard({.character = "ц"}, Up, {}), refused);
}

TEST(Guard, KnowsTheClosingCombinations) {
    struct Case {
        std::optional<std::string_view> character;
        std::uint16_t hid;
        LiteralModifiers modifiers;
        bool on_mac, on_windows;
    };
    // The character is compared without regard to case, and an added 1 does not prevent a match,
    // as 9 on Mac shows. Modifiers 2 and 8 together do not close for W. Position 61 is F4, which
    // closes on Windows with 2 or 4 whatever the character says, but not with 9.
    for (const auto& [character, hid, modifiers, on_mac, on_windows] : {
             Case{"W", 0, 9, true, false},
             Case{{}, 20, 2, false, true},
             Case{{}, 26, 4, false, false},
             Case{"", 26, 10, false, false},
             Case{"x", 61, 12, false, true},
             Case{{}, 61, 2, false, true},
             Case{{}, 61, 9, false, false},
         }) {
        EXPECT_EQ(is_closing_combination(character, hid, modifiers, Mac), on_mac) << hid;
        EXPECT_EQ(is_closing_combination(character, hid, modifiers, Windows), on_windows) << hid;
    }
}

TEST(Redo, ComesFromTheAppsOwnProfileOrItsHabit) {
    const std::string redo =
        R"("fallbacks":{"redo":{"key":{"char":"r"},"modifiers":8,"hosts":{"mac":{"key":{"char":"m"},"modifiers":16}}}})";
    EXPECT_EQ(brief(redo_shortcut("b", Windows, profile_with(redo))), "r+2");
    // The mac entry replaces the base shortcut, and its stored 16 becomes 8. In the next line the
    // star profile is not the app's own, so its redo is passed over for the habit.
    EXPECT_EQ(brief(redo_shortcut("b", Mac, profile_with(redo))), "m+8");
    EXPECT_EQ(brief(redo_shortcut("b", Mac, profile_with(redo + R"(,"appKey":" * ")"))), "z+9");
    // The path, the .EXE ending, case and outer spaces make no difference in the first two rows. A
    // doubled ending or an extra letter no longer matches and leads to y with 2.
    expect_rows(
        [](std::string_view app) { return brief(redo_shortcut(app, Windows, profile_with())); },
        {
            {R"(C:\Apps\Adobe Premiere Pro.EXE)", "z+3"},
            {" PHOTOSHOP ", "z+3"},
            {"krita.exe.exe", "y+2"},
            {"kritaa", "y+2"},
        });
}

}  // namespace
}  // namespace tavro_input
