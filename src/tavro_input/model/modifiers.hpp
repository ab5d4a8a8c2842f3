#pragma once

#include <tavro_input/json/rules.hpp>
#include <tavro_input/model/error.hpp>
#include <tavro_input/reflect/enumeration.hpp>

#include <cstdint>
#include <string>
#include <string_view>

namespace tavro_input {

enum class HostOs : std::uint8_t { Mac, Windows };

template <>
inline constexpr auto declaration<HostOs> = enumeration<HostOs>(
    "HostOs",
    "The operating system of the computer being controlled.",
    {
        {HostOs::Mac, "mac"},
        {HostOs::Windows, "windows"},
    });

/// Modifiers as profiles keep them, fit for either host: `command` is the primary modifier.
using StoredModifiers = std::uint8_t;

/// Modifiers as a host posts them: `command` is ⌘ or the Windows key, and there is no `platform_key`.
using LiteralModifiers = std::uint8_t;

namespace modifier {

inline constexpr std::uint8_t shift = 1;
inline constexpr std::uint8_t control = 2;
inline constexpr std::uint8_t option = 4;
inline constexpr std::uint8_t command = 8;
inline constexpr std::uint8_t platform_key = 16;

inline constexpr LiteralModifiers all_literal = shift | control | option | command;
inline constexpr StoredModifiers all_stored = all_literal | platform_key;

}  // namespace modifier

constexpr bool has_any(std::uint8_t modifiers, std::uint8_t wanted) { return (modifiers & wanted) != 0; }

/// Reads a "modifiers" member as any byte. Which bits may be set is a matter for validation.
struct ModifierByte {
    static bool read(json::Reader& reader, const json::Value& value, std::uint8_t& out);
};

/// Windows for that word in any case and with blanks around it. Any other host is a Mac.
HostOs host_os_from_name(std::string_view name);

/// The primary modifier becomes ⌘ or Ctrl, the platform key ⌘ or the Windows key.
LiteralModifiers resolve_modifiers(StoredModifiers stored, HostOs host);

/// Whether a character typed with these modifiers is a shortcut rather than text.
bool makes_shortcuts(LiteralModifiers literal, HostOs host);

/// As in "⇧⌘" or "Ctrl+Shift".
std::string modifier_label(StoredModifiers stored, HostOs host);

/// To and from the input bits of the streaming core, whose caps-lock and function bits are dropped.
[[nodiscard]] Result<std::uint32_t> modifiers_to_vantrel(LiteralModifiers literal);
[[nodiscard]] Result<LiteralModifiers> modifiers_from_vantrel(std::uint32_t bits);

}  // namespace tavro_input
