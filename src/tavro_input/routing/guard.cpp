#include <tavro_input/routing/guard.hpp>

#include <tavro_input/model/constants.hpp>
#include <tavro_input/model/keyboard.hpp>
#include <tavro_input/text/unicode.hpp>

namespace tavro_input {

GuardDecision guard_shortcut(const KeyShortcutMessage& message,
                             const ShortcutResolution& resolution,
                             HostOs host,
                             std::string_view layout_name) {
    const KeySpec& key = message.key;
    if (!key.has_character()) return {.post = true, .use_hid = key.hid && !key_spec_named_key(key)};
    if (resolution.found_on_layout) return {.post = true};

    // A key-up always goes through, so that no key can stick.
    if (key.hid && (message.phase == KeyPhase::Up ||
                    !is_closing_combination(resolution.fallback_types, *key.hid, resolution.modifiers, host))) {
        return {.post = true, .use_hid = true};
    }
    return {
        .notice = make_server_notice(notice_key_unavailable(), {{"char", *key.character}, {"layout", layout_name}})};
}

bool is_closing_combination(std::optional<std::string_view> character,
                            std::uint16_t hid,
                            LiteralModifiers modifiers,
                            HostOs host) {
    const std::optional<std::string> typed = character ? to_lowercase(*character) : us_key_for_hid(hid, false);
    const bool is_close_or_quit = typed == "w" || typed == "q";
    if (host == HostOs::Mac) return is_close_or_quit && has_any(modifiers, modifier::command);

    if (hid == named_key_hid(NamedKey::F4)) return has_any(modifiers, modifier::control | modifier::option);
    return is_close_or_quit && has_any(modifiers, modifier::control);
}

}  // namespace tavro_input
