// A tablet and three hosts in one program, with nothing but encoded bytes between them.

#include "host.hpp"

#include <tavro_input/model/timestamp.hpp>
#include <tavro_input/routing/latch.hpp>
#include <tavro_input/routing/two_finger_tracker.hpp>

namespace demo {
namespace {

/// The tablet's end of one connection.
class Tablet {
public:
    // Keeps a reference, so the host must outlive the tablet. The capabilities are read once,
    // here, and decide the form of later keys and pen strokes.
    explicit Tablet(Host& host) : host_(host), capabilities_(host_capabilities(host.advertised)) {
        say(host.name, interpolate("advertises {} capabilities, so keys go as {}", host.advertised.size(),
                                   capabilities_.key_shortcut ? "keyShortcut messages" : "key packets"));
    }

    // Takes in what a host sends, whether asked for or as a reply. A code that is unknown, or a
    // type not listed here, changes nothing.
    void receive(const Packet& packet) {
        const std::optional<TeskMessageType> type = tesk_message_type_from_code(packet.type);
        if (type == TeskMessageType::ProfilesSnapshot)
            mirror_.apply_snapshot(decode_profiles_snapshot(packet.text()).value());
        if (type == TeskMessageType::ProfileChanged)
            mirror_.apply_changed(decode_profile_changed(packet.text()).value());
        if (type == TeskMessageType::FrontApp) front_app_ = decode_front_app(packet.text()).value().app_key.value();
    }

    // Resolved from the mirror, so it shows what has arrived in packets and not what the host's
    // store holds.
    Profile profile() const { return mirror_.resolve(front_app_).value(); }

    // Adapts the stored shortcut to the host's system before routing it. The latch turns it into
    // messages of either form, according to the capabilities, and remembers a down so that
    // disconnect() can release it.
    void press(const Shortcut& stored, KeyPhase phase) {
        const Shortcut shortcut = stored.for_host(host_.os);
        for (const OutgoingInput& input :
             latch_.route_key(shortcut.key, phase, false, shortcut.modifiers, host_.os, capabilities_).messages) {
            if (const auto* key = std::get_if<outgoing::KeyShortcut>(&input)) send_key(key->message);
            if (const auto* key = std::get_if<outgoing::Key>(&input)) send_key(key->packet);
        }
    }

    void draw(const std::vector<PencilSample>& stroke) {
        to_host(TeskMessageType::Pencil, encode_pencil_packet(stroke, capabilities_.pen_v2).value());
    }

    /// Two fingers side by side, at these shares of the picture's width.
    void touch(double left, double right) { send_gesture(tracker_.touches(left, 0.5, right, 0.5, 1024, 768)); }
    void lift_fingers() { send_gesture(tracker_.end()); }

    // The new timestamp is derived from the one that the profile already has. The mirror is not
    // touched here: it changes when the host's reply comes back through to_host().
    void save(Profile edited) {
        edited.updated_at = profile_timestamp_after(edited.updated_at, std::nullopt).value();
        to_host(TeskMessageType::ProfileUpsert, encode_profile_upsert({std::move(edited)}));
    }

    /// Lets go of every key left down while the link still carries it, then closes the link.
    void disconnect() {
        // The ups come in both forms, since a key may have gone down as a shortcut message or as a
        // packet.
        const ReleaseAll ups = latch_.release_all();
        for (const KeyShortcutMessage& up : ups.key_shortcuts) send_key(up);
        for (const KeyPacket& up : ups.key_packets) send_key(up);
        say("tablet", "disconnects");
    }

private:
    // The host answers within the call, with one packet at most, and the tablet has taken it in
    // before this returns.
    void to_host(TeskMessageType type, const auto& body) {
        if (const std::optional<Packet> reply = host_.receive(send("tablet", type, body))) receive(*reply);
    }

    void send_key(const KeyShortcutMessage& message) {
        to_host(TeskMessageType::KeyShortcut, encode_key_shortcut(message));
    }
    void send_key(const KeyPacket& packet) { to_host(TeskMessageType::Key, encode_key_packet(packet).value()); }

    // The tracker may have nothing to report for a touch or a lift, and then nothing is sent.
    void send_gesture(const std::optional<GestureMessage>& message) {
        if (message) to_host(TeskMessageType::Gesture, encode_gesture(*message));
    }

    Host& host_;
    HostCapabilities capabilities_;
    // Changed only by receive(), from the host's snapshots and change messages.
    ProfileStore mirror_;
    std::string front_app_;
    LatchState latch_;
    TwoFingerTracker tracker_;
};

void run() {
    heading("1. Each host says what it can take");
    Host mac("Mac", HostOs::Mac, capability_names());
    Host windows("Windows", HostOs::Windows, capability_names());
    // Advertises nothing, so this one shows the fallback to plain key packets.
    Host old("old PC", HostOs::Windows, {});
    Tablet tablet(mac);
    Tablet tablet_on_windows(windows);
    Tablet tablet_on_old(old);

    heading("2. Krita comes to the front, and its preset applies");
    // The snapshot goes first, so that the mirror has profiles to resolve when the front app is
    // known.
    tablet.receive(mac.snapshot());
    tablet.receive(mac.bring_to_front("org.krita"));
    Profile profile = tablet.profile();
    std::string tools;
    for (const QuickKey& key : profile.groups.front().keys) tools += " [" + key.name + "]";
    say("tablet", "shows" + tools);

    heading("3. One Quick Key, [Transform], on each of the three hosts");
    // Only the first tablet has received profiles. The same stored shortcut goes to all three, and
    // press() adapts it to each host.
    for (Tablet* connected : {&tablet, &tablet_on_windows, &tablet_on_old}) {
        connected->press(profile.groups.front().keys.back().action.shortcut.value(), KeyPhase::Tap);
    }

    heading("4. A pen stroke");
    tablet.draw({{.phase = PencilPhase::Down, .x = 0.25F, .y = 0.5F, .force = 0.5F},
                 {.phase = PencilPhase::Moved, .x = 0.5F, .y = 0.5F, .force = 1},
                 {.phase = PencilPhase::Up, .x = 0.75F, .y = 0.5F}});

    heading("5. A pinch with a pan, which Krita's preset wants as zoom keys and a drag");
    tablet.touch(0.375, 0.625);
    // The fingers go from 0.25 of the width apart to 0.4375, a spread of 1.75 times. Their centre
    // moves from 0.5 to 0.53125, which is 32 of the 1024 units, so one movement holds both a pinch
    // and a pan.
    tablet.touch(0.3125, 0.75);
    tablet.lift_fingers();

    heading("6. The user renames the profile; it is synced, saved and loaded again");
    profile.name = "My Krita";
    tablet.save(profile);
    // Reads the name from the mirror and not from the local copy, so it shows that the edit went
    // to the host and back.
    say("tablet", "now has " + quote(tablet.profile().name));
    // An empty store that gets its content from the saved text alone, as a restarted host would.
    ProfileStore restarted;
    const LoadReport report = restarted.load_json(mac.store.save_json()).value();
    say(mac.name,
        interpolate("restarts and loads {} profile: {}", report.loaded, quote(restarted.user_profiles().front().name)));

    heading("7. The user disconnects while Space is held, and nothing stays pressed");
    // No up follows, so the key is still held in the latch when disconnect() asks it for the
    // releases.
    tablet.press({.key = {.named = "space"}}, KeyPhase::Down);
    tablet.disconnect();
}

}  // namespace
}  // namespace demo

int main() { demo::run(); }  // NOLINT(bugprone-exception-escape)
