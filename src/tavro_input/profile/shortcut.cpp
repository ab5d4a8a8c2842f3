/*
 * Resolves a shortcut for one host and writes edits back. Reading and editing both go through
 * `own_entry`, so an edit lands in the place that `for_host` reads for that host.
 */
#include <tavro_input/profile/shortcut.hpp>

#include <utility>

namespace tavro_input {
namespace {

/// Null when the host has no key of its own. Const for a const shortcut.
auto* own_entry(auto& shortcut, HostOs host) {
    // Null arises in two ways: there is no `hosts` at all, or it is there without an entry for
    // this host.
    auto* entry = shortcut.hosts ? &(host == HostOs::Mac ? shortcut.hosts->mac : shortcut.hosts->windows) : nullptr;
    return entry && *entry ? &**entry : nullptr;
}

void take_combination(auto& target, auto& source) {
    // The target's `extra` is left alone, so an edit does not lose its unknown members.
    target.key = std::move(source.key);
    target.modifiers = source.modifiers;
}

}  // namespace

Shortcut Shortcut::for_host(HostOs host) const {
    const HostShortcut* entry = own_entry(*this, host);
    // The shared `extra` is used in both cases; the host entry's own is not carried over.
    return entry ? Shortcut{entry->key, entry->modifiers, extra} : Shortcut{key, modifiers, extra};
}

Shortcut Shortcut::with_host_edit(const Shortcut& edited, HostOs host) const {
    return shortcut_with_host_edit(*this, edited, host);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the interface declares it by value.
Shortcut shortcut_for_host(Shortcut shortcut, HostOs host) { return shortcut.for_host(host); }

Shortcut shortcut_with_host_edit(Shortcut shortcut, Shortcut edited, HostOs host) {
    if (HostShortcut* entry = own_entry(shortcut, host)) {
        take_combination(*entry, edited);
    } else {
        take_combination(shortcut, edited);
    }
    return shortcut;
}

bool shortcut_has_host_overrides(const Shortcut& shortcut) {
    // A `hosts` with neither entry counts as no override.
    return shortcut.hosts && (shortcut.hosts->mac || shortcut.hosts->windows);
}

}  // namespace tavro_input
