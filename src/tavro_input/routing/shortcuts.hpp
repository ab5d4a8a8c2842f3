#pragma once

// On the host: stored shortcuts as literal taps, and the front app's undo and redo.

#include <tavro_input/model/modifiers.hpp>
#include <tavro_input/profile/profile.hpp>
#include <tavro_input/wire/key_messages.hpp>

#include <optional>
#include <string_view>

namespace tavro_input {

KeyShortcutMessage resolve_shortcut(const Shortcut& shortcut, HostOs host);

KeyShortcutMessage undo_shortcut(HostOs host);

/// The redo of `profile`, the front app's own, or else the usual one for that app on that host.
/// The "*" profile's is not used: it cannot say how Windows apps differ.
KeyShortcutMessage redo_shortcut(std::string_view app_key, HostOs host, const std::optional<Profile>& profile);

/// Whether this Windows app redoes with Ctrl+Shift+Z rather than Ctrl+Y.
bool uses_ctrl_shift_z_redo(std::string_view app_key);

}  // namespace tavro_input
