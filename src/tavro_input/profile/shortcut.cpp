#include <tavro_input/profile/shortcut.hpp>

#include <utility>

namespace tavro_input {
namespace {

HostShortcut* own_entry(Shortcut& shortcut, HostOs host) {
    if (!shortcut.hosts) return nullptr;
    std::optional<HostShortcut>& entry = host == HostOs::Mac ? shortcut.hosts->mac : shortcut.hosts->windows;
    return entry ? &*entry : nullptr;
}

void take_combination(auto& target, auto& source) {
    target.key = std::move(source.key);
    target.modifiers = source.modifiers;
}

}  // namespace

Shortcut Shortcut::for_host(HostOs host) const { return shortcut_for_host(*this, host); }

Shortcut Shortcut::with_host_edit(const Shortcut& edited, HostOs host) const {
    return shortcut_with_host_edit(*this, edited, host);
}

Shortcut shortcut_for_host(Shortcut shortcut, HostOs host) {
    if (HostShortcut* entry = own_entry(shortcut, host)) take_combination(shortcut, *entry);
    shortcut.hosts.reset();
    return shortcut;
}

Shortcut shortcut_with_host_edit(Shortcut shortcut, Shortcut edited, HostOs host) {
    if (HostShortcut* entry = own_entry(shortcut, host)) {
        take_combination(*entry, edited);
    } else {
        take_combination(shortcut, edited);
    }
    return shortcut;
}

bool shortcut_has_host_overrides(const Shortcut& shortcut) {
    return shortcut.hosts && (shortcut.hosts->mac || shortcut.hosts->windows);
}

}  // namespace tavro_input
