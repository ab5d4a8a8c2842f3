#pragma once

#include <tavro_input/model/key_spec.hpp>
#include <tavro_input/model/modifiers.hpp>
#include <tavro_input/reflect/record.hpp>

#include <optional>
#include <string>

namespace tavro_input {

struct HostShortcut {
    KeySpec key{};
    StoredModifiers modifiers = 0;
    std::optional<std::string> extra{};

    bool operator==(const HostShortcut&) const = default;
};

template <>
inline constexpr auto declaration<HostShortcut> = record(
    "HostShortcut",
    "One host's own key for a shortcut.",
    field("key", &HostShortcut::key),
    field("modifiers", &HostShortcut::modifiers).rule<ModifierByte>().or_default().doc("Stored modifiers."),
    unknown_members(&HostShortcut::extra));

struct HostShortcuts {
    std::optional<HostShortcut> mac{};
    std::optional<HostShortcut> windows{};
    std::optional<std::string> extra{};

    bool operator==(const HostShortcuts&) const = default;
};

template <>
inline constexpr auto declaration<HostShortcuts> = record(
    "HostShortcuts",
    "The keys of a shortcut that differs between hosts by more than the primary modifier.",
    field("mac", &HostShortcuts::mac),
    field("windows", &HostShortcuts::windows),
    unknown_members(&HostShortcuts::extra));

struct Shortcut {
    KeySpec key{};
    StoredModifiers modifiers = 0;
    std::optional<std::string> extra{};
    Boxed<HostShortcuts> hosts{};

    /// What it is on `host`: that host's key if it has its own, and no `hosts`.
    Shortcut for_host(HostOs host) const;

    /// Puts the key and modifiers of `edited` in the host's own entry, or else in the shared place.
    /// No entry is ever added or removed.
    Shortcut with_host_edit(const Shortcut& edited, HostOs host) const;

    bool operator==(const Shortcut&) const = default;
};

// `extra` stands before `hosts`, and both the buffer form and the written text depend on that.
template <>
inline constexpr auto declaration<Shortcut> = record(
    "Shortcut",
    "A key combination as a profile keeps it.",
    field("key", &Shortcut::key),
    field("modifiers", &Shortcut::modifiers).rule<ModifierByte>().or_default().doc("Stored modifiers."),
    unknown_members(&Shortcut::extra),
    field("hosts", &Shortcut::hosts).doc("Absent when the shortcut is the same everywhere."));

/// `for_host` and `with_host_edit` as the exported interface has them.
Shortcut shortcut_for_host(Shortcut shortcut, HostOs host);
Shortcut shortcut_with_host_edit(Shortcut shortcut, Shortcut edited, HostOs host);

bool shortcut_has_host_overrides(const Shortcut& shortcut);

}  // namespace tavro_input
