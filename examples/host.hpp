/*
 * Plays the receiving side of the demo: a packet is told apart by its type byte, its body decoded,
 * and the resulting events printed rather than posted. Key, pencil and gesture packets end in
 * printed lines, while a profile upsert goes into the store and is answered with a packet.
 * Gestures depend on what earlier calls left behind: the front app, the stored profiles and the
 * router that lives as long as the host. So bring_to_front belongs before the first gesture, or
 * the profile is looked up under an empty app key.
 */
#pragma once

// The computer in the demo. Where a real one would post an event, it says so.

#include "link.hpp"

#include <tavro_input/json/write.hpp>
#include <tavro_input/routing/guard.hpp>
#include <tavro_input/routing/two_finger_router.hpp>
#include <tavro_input/store/profile_store.hpp>
#include <tavro_input/text/message.hpp>
#include <tavro_input/wire/host_info.hpp>
#include <tavro_input/wire/pencil.hpp>

#include <optional>

namespace demo {

using namespace tavro_input;

class Host {
public:
    // Keeps the name pointer and the advertised span without copying what they point to, so the
    // caller's string and array must outlive the host.
    Host(const char* host_name, HostOs host_os, std::span<const std::string_view> host_advertises) :
        name(host_name), os(host_os), advertised(host_advertises) {}

    Packet snapshot() const {
        return reply(TeskMessageType::ProfilesSnapshot, encode_profiles_snapshot(store.snapshot()));
    }

    Packet bring_to_front(const std::string& app_key) {
        front_app_ = app_key;
        return reply(
            TeskMessageType::FrontApp, encode_front_app({{.bundle_id = app_key, .name = "Krita", .app_key = app_key}}));
    }

    /// A real host would log a message that does not decode, where this one throws.
    std::optional<Packet> receive(const Packet& packet) {
        // An unknown type byte throws here, while a known type without a case is ignored and gives
        // no reply.
        switch (tesk_message_type_from_code(packet.type).value()) {
            case TeskMessageType::KeyShortcut: press(decode_key_shortcut(packet.text()).value()); break;
            case TeskMessageType::Key: press(decode_key_packet(packet.body).value()); break;
            case TeskMessageType::Pencil: draw(decode_pencil_packet(packet.body, true).value()); break;
            case TeskMessageType::Gesture: deliver(decode_gesture(packet.text()).value()); break;
            case TeskMessageType::ProfileUpsert: return keep(decode_profile_upsert(packet.text()).value().profile);
            default: break;
        }
        return std::nullopt;
    }

    const char* const name;
    const HostOs os;
    const std::span<const std::string_view> advertised;
    ProfileStore store;

private:
    Packet reply(TeskMessageType type, const std::string& body) const { return send(name, type, body); }

    void post(const std::string& event) const { say(name, "posts " + event); }

    // Only Windows labels are joined to the key by a plus. Without modifiers it is left out, so
    // that z does not read "+z".
    std::string label(LiteralModifiers modifiers) const {
        return modifier_label(modifiers, os) + (os == HostOs::Windows && modifiers != 0 ? "+" : "");
    }

    void press(const KeyShortcutMessage& message) const {
        // The demo has no keyboard layout to search, so it reports the key as found with exactly
        // the modifiers asked for, and the guard decides whether to post.
        const ShortcutResolution found{.found_on_layout = true, .modifiers = message.modifiers};
        if (!guard_shortcut(message, found, os, "U.S.").post) return;
        const std::string key = message.key.character.value_or(message.key.named.value_or(""));
        post(interpolate("{}{} {}", label(message.modifiers), key, wire_name(message.phase)));
    }

    void press(const KeyPacket& packet) const {
        post(interpolate("{}key {} {}", label(packet.modifiers), packet.hid_usage, packet.is_down ? "down" : "up"));
    }

    void draw(const std::vector<PencilSample>& samples) const {
        for (const PencilSample& sample : samples) {
            post(interpolate("pen {} at {}, force {}", wire_name(sample.phase),
                             json::write(std::array{sample.x, sample.y}), json::write(sample.force)));
        }
    }

    void deliver(const GestureMessage& message) {
        const Profile profile = store.resolve(front_app_).value();
        const ProfileGestures& gestures = or_empty(profile.gestures);
        for (const TwoFingerOutput& event :
             router_.handle(message, gestures.delivery, gestures.pan, profile.fallbacks, 1, os)) {
            // A shortcut made from a gesture takes the same path as one from a KeyShortcut packet,
            // so the guard can still stop it.
            if (const auto* shortcut = std::get_if<host_event::Shortcut>(&event)) {
                press(shortcut->message);
            } else {
                post(json::write(event));
            }
        }
    }

    // The reply goes out whatever the result of the upsert, built from the message that the
    // outcome carries.
    Packet keep(Profile profile) {
        const UpsertOutcome outcome = store.upsert(std::move(profile));
        say(name, interpolate("{}, revision {}", wire_name(outcome.result), outcome.revision));
        return reply(TeskMessageType::ProfileChanged, encode_profile_changed(outcome.message));
    }

    std::string front_app_;
    TwoFingerRouter router_;
};

}  // namespace demo
