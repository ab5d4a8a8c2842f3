/*
 * Turns stored shortcuts into messages with literal modifiers for one host, and picks the undo and
 * redo taps. A redo comes from the app's own profile if it has one, then from the host and a list
 * of app names.
 */
#include <tavro_input/routing/shortcuts.hpp>

#include <tavro_input/model/keyboard.hpp>
#include <tavro_input/profile/app_keys.hpp>

#include <algorithm>
#include <array>

namespace tavro_input {
namespace {

// Compared whole with a normalized app key without its ".exe", so entries must be written in that
// form.
constexpr auto CTRL_SHIFT_Z_REDO_APPS = std::to_array<std::string_view>({
    "krita",
    "photo",
    "afterfx",
    "blender",
    "indesign",
    "affinity",
    "designer",
    "inkscape",
    "photoshop",
    "publisher",
    "illustrator",
    "zbrush",
    "adobe premiere pro",
});

KeyShortcutMessage letter_tap(std::string_view letter, StoredModifiers stored, HostOs host) {
    // value() throws for a letter without a US key. The callers here pass only "y" and "z".
    return {{.character = std::string(letter), .hid = us_key_for_char(letter).value().hid},
            resolve_modifiers(stored, host)};
}

}  // namespace

KeyShortcutMessage resolve_shortcut(const Shortcut& shortcut, HostOs host) {
    // A local copy, so its key can be moved out without touching the stored shortcut.
    Shortcut on_host = shortcut.for_host(host);
    return {std::move(on_host.key), resolve_modifiers(on_host.modifiers, host)};
}

KeyShortcutMessage undo_shortcut(HostOs host) { return letter_tap("z", modifier::command, host); }

KeyShortcutMessage redo_shortcut(std::string_view app_key, HostOs host, const std::optional<Profile>& profile) {
    if (profile && !is_every_other_app_key(profile->app_key)) {
        // A profile without a redo of its own falls through to the usual choice below.
        if (const auto& redo = or_empty(profile->fallbacks).redo) return resolve_shortcut(*redo, host);
    }
    if (host == HostOs::Mac || uses_ctrl_shift_z_redo(app_key)) {
        return letter_tap("z", modifier::command | modifier::shift, host);
    }
    return letter_tap("y", modifier::command, host);
}

bool uses_ctrl_shift_z_redo(std::string_view app_key) {
    constexpr std::string_view exe = ".exe";
    std::string app = normalize_app_key(app_key);
    // Only a suffix is cut: "krita.exe" has 9 characters and shrinks to the 5 of "krita".
    if (app.ends_with(exe)) app.resize(app.size() - exe.size());
    return std::ranges::find(CTRL_SHIFT_Z_REDO_APPS, app) != CTRL_SHIFT_Z_REDO_APPS.end();
}

}  // namespace tavro_input
