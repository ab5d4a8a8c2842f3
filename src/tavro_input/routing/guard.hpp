#pragma once

// On the host: when its layout lacks a shortcut's character, the key's US position is pressed
// instead. There it may type something else, and must not close the user's window.

#include <tavro_input/model/modifiers.hpp>
#include <tavro_input/reflect/record.hpp>
#include <tavro_input/wire/key_messages.hpp>
#include <tavro_input/wire/notices.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tavro_input {

struct ShortcutResolution {
    bool found_on_layout = false;
    std::optional<std::string> fallback_types{};
    LiteralModifiers modifiers = 0;
};

template <>
inline constexpr auto declaration<ShortcutResolution> = record(
    "ShortcutResolution",
    "What the host found when it looked a key up on its layout.",
    field("found_on_layout", &ShortcutResolution::found_on_layout),
    field("fallback_types", &ShortcutResolution::fallback_types).doc("What the hid position types, if known."),
    field("modifiers", &ShortcutResolution::modifiers).doc("Literal, with any that the layout added."));

struct GuardDecision {
    bool post = false;
    bool use_hid = false;
    std::optional<ServerNotice> notice{};

    bool operator==(const GuardDecision&) const = default;
};

template <>
inline constexpr auto declaration<GuardDecision> = record(
    "GuardDecision",
    "Whether the host posts a key.",
    field("post", &GuardDecision::post),
    field("use_hid", &GuardDecision::use_hid).doc("Post the hid position rather than a key of the layout."),
    field("notice", &GuardDecision::notice).null_when_absent().doc("For the client, when it is not posted."));

GuardDecision guard_shortcut(const KeyShortcutMessage& message,
                             const ShortcutResolution& resolution,
                             HostOs host,
                             std::string_view layout_name);

/// Whether the press would close a window or quit. `character` is what the key types; only when
/// that is not known is it taken for the US letter at `hid`.
bool is_closing_combination(std::optional<std::string_view> character,
                            std::uint16_t hid,
                            LiteralModifiers modifiers,
                            HostOs host);

}  // namespace tavro_input
