#pragma once

// On the client: modifiers that the user has latched on, or holds with a Quick Key or a gesture.

#include <tavro_input/reflect/record.hpp>
#include <tavro_input/reflect/ref.hpp>
#include <tavro_input/routing/typing.hpp>

#include <array>
#include <bit>
#include <cstdint>
#include <list>
#include <mutex>
#include <string_view>
#include <variant>
#include <vector>

namespace tavro_input {

struct ReleaseAll {
    std::vector<KeyShortcutMessage> key_shortcuts{};
    std::vector<KeyPacket> key_packets{};
};

template <>
inline constexpr auto declaration<ReleaseAll> = record(
    "ReleaseAll",
    "A key-up for every key still down, to send in this order.",
    field("key_shortcuts", &ReleaseAll::key_shortcuts),
    field("key_packets", &ReleaseAll::key_packets));

/// One connection's modifiers, and the keys that it has left down on the host.
/// Any thread may call any method, and each is one atomic step.
class LatchState : public RefCounted {
public:
    StoredModifiers latched() const;
    StoredModifiers held() const;

    /// Latched or held.
    StoredModifiers active() const;

    void set_latched(StoredModifiers modifiers);

    /// Latches all of `modifiers`, or unlatches them if all were latched. Returns the latched set.
    StoredModifiers toggle(StoredModifiers modifiers);

    /// Holds nest, and a release without a hold is harmless. Both return the held set.
    StoredModifiers hold(StoredModifiers modifiers);
    StoredModifiers release(StoredModifiers modifiers);

    /// In one-shot mode the next key press uses the latches up.
    bool one_shot() const;
    void set_one_shot(bool one_shot);

    /// The modifiers to send with a key. Changes nothing.
    LiteralModifiers merge(StoredModifiers requested, HostOs host) const;

    /// The functions of the same names, with the active modifiers.
    RoutedInput route_key(
        KeySpec key,
        KeyPhase phase,
        bool auto_repeat,
        StoredModifiers requested,
        HostOs host,
        HostCapabilities capabilities);
    RoutedInput
    route_text(std::string_view text, std::uint32_t replace_before, HostOs host, HostCapabilities capabilities);

    /// The packet to send for a key of the tablet's own keyboard, whose modifiers are stored ones.
    KeyPacket key_packet(KeyPacket packet, HostOs host);

    /// For a disconnect: forgets everything but the one-shot mode.
    ReleaseAll release_all();

private:
    /// The keys that the connection has sent down and not yet up.
    /// A call pays for the keys that it sends. Only an up searches the shortcuts down, from the oldest to the
    /// first equal one, so it pays for every down before that one. A client that sends downs without their
    /// ups may leave the same key down many times over, so there is no bound on them. The usages down are
    /// at most 65,536.
    struct KeysDown {
        std::list<KeySpec> shortcuts{};        ///< Once for each down that still awaits its up, oldest first.
        std::vector<std::uint16_t> packets{};  ///< Each usage once, in the order they went down.

        /// All or nothing: a failure leaves the keys as they were.
        void track(const RoutedInput& routed);
        void track(const KeyPacket& sent);

        /// Takes the entry of the next down from `pressed`, so that it cannot fail.
        void track(const KeyShortcutMessage& sent, std::list<KeySpec>& pressed);
    };

    // These need the lock held.
    StoredModifiers held_set() const;
    void use_up_latches();
    void remember_sent(const RoutedInput& routed, bool uses_up_latches);

    mutable std::mutex mutex_;
    StoredModifiers latched_ = 0;
    std::array<std::uint32_t, std::popcount(modifier::all_stored)> hold_counts_{};  ///< By bit.
    bool one_shot_ = false;
    KeysDown keys_down_;
};

template <>
inline constexpr auto declaration<LatchState> = object(
    "LatchState",
    "One connection's latched and held modifiers, and the keys that it has left down.");

// For callers that keep their own latch state.

namespace latch_route {

struct Text {
    TextMessage message{};
};
struct Shortcuts {
    std::vector<KeyShortcutMessage> messages{};
};

}  // namespace latch_route

template <>
inline constexpr auto declaration<latch_route::Text> = record(
    "Text",
    "The modifiers make no shortcuts.",
    field("message", &latch_route::Text::message).buffer_only(),
    derived("text", [](const latch_route::Text& route) { return std::string_view(route.message.text); }));

template <>
inline constexpr auto declaration<latch_route::Shortcuts> = record(
    "Shortcuts",
    "One tap for each character.",
    field("messages", &latch_route::Shortcuts::messages).json("shortcuts"));

using LatchRoute = std::variant<latch_route::Text, latch_route::Shortcuts>;

template <>
inline constexpr auto declaration<LatchRoute> = choice("LatchRoute", "Committed text as one message, or as shortcuts.");

LiteralModifiers key_latch_merge(StoredModifiers requested, StoredModifiers latched, StoredModifiers held, HostOs host);

/// For a host that takes both `text` and `keyShortcut`.
LatchRoute key_latch_route(std::string_view text, StoredModifiers latched, StoredModifiers held, HostOs host);

}  // namespace tavro_input
