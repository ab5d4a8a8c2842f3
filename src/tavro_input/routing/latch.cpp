/*
 * Keeps one connection's latched and held modifiers, works out what to send for a key or a text,
 * and records which keys that leaves down. Public methods take the one mutex, then use private
 * helpers that expect it held. A routed call reads the modifiers, records the downs and ups of its
 * result in `keys_down_`, and last lets a one-shot press clear the latches. Recording can run out
 * of memory, so it comes before any other change. release_all() turns the record into key-ups and
 * empties it.
 */
#include <tavro_input/routing/latch.hpp>

#include <tavro_input/model/keyboard.hpp>

#include <algorithm>
#include <limits>
#include <utility>

namespace tavro_input {
namespace {

// Bit 0 gives 1 and bit 3 gives 8. The bit is also the index into `hold_counts_`.
StoredModifiers modifier_at(std::size_t bit) { return static_cast<StoredModifiers>(1U << bit); }

bool presses_a_key(const OutgoingInput& output) { return !std::holds_alternative<outgoing::Text>(output); }

/// A usage is 16 bits and stands down at most once, so no more usages than this are down at once.
constexpr std::size_t every_usage = std::size_t{std::numeric_limits<std::uint16_t>::max()} + 1;

}  // namespace

StoredModifiers LatchState::latched() const {
    const std::scoped_lock lock(mutex_);
    return latched_;
}

StoredModifiers LatchState::held() const {
    const std::scoped_lock lock(mutex_);
    return held_set();
}

StoredModifiers LatchState::active() const {
    const std::scoped_lock lock(mutex_);
    // Both sets are read under one lock. Calling latched() and then held() could straddle another
    // thread's change.
    return latched_ | held_set();
}

void LatchState::set_latched(StoredModifiers modifiers) {
    const std::scoped_lock lock(mutex_);
    // Replaces the whole set. The mask keeps bits that are not stored modifiers out of `latched_`.
    latched_ = modifiers & modifier::all_stored;
}

StoredModifiers LatchState::toggle(StoredModifiers modifiers) {
    const std::scoped_lock lock(mutex_);
    const StoredModifiers toggled = modifiers & modifier::all_stored;
    // One missing bit is enough to latch them all. For stored bits, toggling 0b011 with 0b001
    // latched gives 0b011, and toggling it again gives 0. An empty set counts as all latched, and
    // the XOR with 0 then changes nothing.
    const bool all_were_latched = (latched_ & toggled) == toggled;
    latched_ = all_were_latched ? latched_ ^ toggled : latched_ | toggled;
    return latched_;
}

StoredModifiers LatchState::hold(StoredModifiers modifiers) {
    const std::scoped_lock lock(mutex_);
    for (std::size_t bit = 0; bit < hold_counts_.size(); ++bit) {
        // A full count stays full. Wrapping round to 0 would make a held modifier look released.
        const bool has_room = hold_counts_[bit] < std::numeric_limits<std::uint32_t>::max();
        if (has_any(modifiers, modifier_at(bit)) && has_room) ++hold_counts_[bit];
    }
    return held_set();
}

StoredModifiers LatchState::release(StoredModifiers modifiers) {
    const std::scoped_lock lock(mutex_);
    for (std::size_t bit = 0; bit < hold_counts_.size(); ++bit) {
        // Two holds of a modifier need two releases. The count is unsigned, so going below 0 would
        // wrap to a huge value and leave the modifier held.
        if (has_any(modifiers, modifier_at(bit)) && hold_counts_[bit] > 0) --hold_counts_[bit];
    }
    return held_set();
}

bool LatchState::one_shot() const {
    const std::scoped_lock lock(mutex_);
    return one_shot_;
}

void LatchState::set_one_shot(bool one_shot) {
    const std::scoped_lock lock(mutex_);
    one_shot_ = one_shot;
}

LiteralModifiers LatchState::merge(StoredModifiers requested, HostOs host) const {
    const std::scoped_lock lock(mutex_);
    return key_latch_merge(requested, latched_, held_set(), host);
}

RoutedInput LatchState::route_key(
    KeySpec key,
    KeyPhase phase,
    bool auto_repeat,
    StoredModifiers requested,
    HostOs host,
    HostCapabilities capabilities) {
    const std::scoped_lock lock(mutex_);
    // The qualified name is needed: inside the class, plain route_key finds this member and not
    // the free function.
    RoutedInput routed = tavro_input::route_key(
        std::move(key), phase, auto_repeat, requested, latched_, held_set(), host, capabilities);
    // Any phase but Up spends one-shot latches, even if the routing gave no message. The key
    // itself was routed above, while they were still set.
    remember_sent(routed, phase != KeyPhase::Up);
    return routed;
}

RoutedInput LatchState::route_text(
    std::string_view text,
    std::uint32_t replace_before,
    HostOs host,
    HostCapabilities capabilities) {
    const std::scoped_lock lock(mutex_);
    RoutedInput routed = tavro_input::route_text(text, replace_before, latched_, held_set(), host, capabilities);
    // Text that goes out purely as text messages leaves one-shot latches in place. One message of
    // another kind is enough to spend them.
    remember_sent(routed, std::ranges::any_of(routed.messages, presses_a_key));
    return routed;
}

KeyPacket LatchState::key_packet(KeyPacket packet, HostOs host) {
    const std::scoped_lock lock(mutex_);
    // The tablet key's own modifiers join the latched and held ones before the mapping, which may
    // change the usage as well as the modifiers.
    const HostKey key = hardware_key_for_host(packet.hid_usage, packet.modifiers | latched_ | held_set(), host);
    // The record takes the usage as sent, so that release_all() names keys that the host saw go
    // down.
    const KeyPacket sent{packet.is_down, key.hid_usage, key.modifiers};
    keys_down_.track(sent);  // One step, which changes nothing if it fails.
    // A modifier key going down does not spend the latches, so they last until the key that it is
    // meant to modify. Ups do not spend them either.
    if (packet.is_down && !is_modifier_hid(packet.hid_usage)) use_up_latches();
    return sent;
}

ReleaseAll LatchState::release_all() {
    const std::scoped_lock lock(mutex_);
    ReleaseAll ups;
    // Both lists are filled before anything is cleared. If memory runs out here, the keys are
    // still on record and the call can be made again.
    for (const KeySpec& key : keys_down_.shortcuts) ups.key_shortcuts.push_back({.key = key, .phase = KeyPhase::Up});
    for (const std::uint16_t usage : keys_down_.packets)
        ups.key_packets.push_back({.is_down = false, .hid_usage = usage});

    keys_down_ = {};
    hold_counts_ = {};
    latched_ = 0;
    return ups;
}

// Reads the counts without locking. Methods that already hold `mutex_` must use this and not
// held(), since a std::mutex cannot be locked twice by one thread.
StoredModifiers LatchState::held_set() const {
    StoredModifiers set = 0;
    for (std::size_t bit = 0; bit < hold_counts_.size(); ++bit) {
        if (hold_counts_[bit] > 0) set |= modifier_at(bit);
    }
    return set;
}

void LatchState::use_up_latches() {
    if (one_shot_) latched_ = 0;
}

void LatchState::remember_sent(const RoutedInput& routed, bool uses_up_latches) {
    // Tracking may throw, and the latches must then still be set, so they are cleared after it.
    keys_down_.track(routed);
    if (uses_up_latches) use_up_latches();
}

/// The messages may press and let go of several keys. Whatever can fail comes first: an entry for
/// each new down, made apart, and room for every usage that the call may leave down. The steps after it
/// cannot fail.
void LatchState::KeysDown::track(const RoutedInput& routed) {
    // The list nodes are allocated here, in message order. The second loop only moves them across,
    // which needs no memory.
    std::list<KeySpec> pressed;
    std::size_t usages_pressed = 0;
    for (const OutgoingInput& output : routed.messages) {
        if (const auto* shortcut = std::get_if<outgoing::KeyShortcut>(&output)) {
            if (shortcut->message.phase == KeyPhase::Down) pressed.push_back(shortcut->message.key);
        }
        if (const auto* key = std::get_if<outgoing::Key>(&output)) usages_pressed += key->packet.is_down ? 1 : 0;
    }
    // An upper bound: a usage that is already down, or goes up again in the same call, is counted
    // too. With 8 usages in a capacity of 8 and one more down, the room is 9 and the reserve asks
    // for 16.
    const std::size_t room = std::min(packets.size() + usages_pressed, every_usage);
    if (packets.capacity() < room) {
        // Growing as push_back does, so that a call copies the usages only as often as push_back would.
        packets.reserve(std::min(std::max(room, 2 * packets.capacity()), every_usage));
    }

    for (const OutgoingInput& output : routed.messages) {
        // Messages are replayed in order, so a down followed by its up in the same call leaves
        // nothing behind.
        if (const auto* shortcut = std::get_if<outgoing::KeyShortcut>(&output)) track(shortcut->message, pressed);
        if (const auto* key = std::get_if<outgoing::Key>(&output)) track(key->packet);
    }
}

void LatchState::KeysDown::track(const KeyShortcutMessage& sent, std::list<KeySpec>& pressed) {
    // The first entry of `pressed` is this message's own, because both loops meet the downs in the
    // same order.
    if (sent.phase == KeyPhase::Down) shortcuts.splice(shortcuts.end(), pressed, pressed.begin());
    if (sent.phase == KeyPhase::Up) {
        // Matches by key alone, so an up clears its down even if the modifiers have changed since.
        // It removes one entry, the oldest; an up without a down is ignored.
        if (const auto down = std::ranges::find(shortcuts, sent.key); down != shortcuts.end()) shortcuts.erase(down);
    }
}

/// Changes nothing if it fails, and cannot fail when there is room for a usage.
void LatchState::KeysDown::track(const KeyPacket& sent) {
    const auto down = std::ranges::find(packets, sent.hid_usage);
    const bool was_down = down != packets.end();
    // A repeated down adds no second entry, so one up is enough to clear the usage.
    if (sent.is_down && !was_down) packets.push_back(sent.hid_usage);
    if (!sent.is_down && was_down) packets.erase(down);
}

LiteralModifiers
key_latch_merge(StoredModifiers requested, StoredModifiers latched, StoredModifiers held, HostOs host) {
    // The sets are joined before they are resolved, so a modifier that is both latched and held
    // counts once.
    return resolve_modifiers(requested | latched | held, host);
}

LatchRoute key_latch_route(std::string_view text, StoredModifiers latched, StoredModifiers held, HostOs host) {
    const LiteralModifiers literal = resolve_modifiers(latched | held, host);
    // The text branch carries no modifiers: when the active ones make no shortcuts on this host,
    // the text goes out as it was given.
    if (makes_shortcuts(literal, host)) return latch_route::Shortcuts{text_to_shortcut_taps(text, literal)};
    return latch_route::Text{{std::string(text)}};
}

}  // namespace tavro_input
