/*
 * Gathers the capability names and the notice codes into two constant lists, so that callers can
 * go through them without knowing each constant.
 */
#include <tavro_input/wire/message_types.hpp>

#include <tavro_input/model/constants.hpp>

#include <array>

namespace tavro_input {

std::span<const std::string_view> capability_names() {
    // Must be static, because the returned span only points at the array and would dangle if it
    // were local. The size follows from the list.
    static constexpr std::array names{
        capability_host_aware_keys(), capability_text_input(), capability_key_shortcut(), capability_layout_info(),
        capability_two_finger(),      capability_pen_v2(),     capability_profiles(),     capability_notice_codes(),
        capability_host_stats(),      capability_open_setup(),
    };
    return names;
}

std::span<const std::string_view> notice_codes() {
    // A notice code that is not entered here is missing for whoever goes through the list, and the
    // compiler does not notice.
    static constexpr std::array codes{
        notice_accessibility_missing(), notice_screen_recording_missing(), notice_needs_relaunch(),
        notice_capture_window_closed(), notice_capture_fell_back(),        notice_capture_failed(),
        notice_key_unavailable(),       notice_gesture_fallback(),         notice_display_asleep(),
        notice_computer_locked(),       notice_local_network_missing(),
    };
    return codes;
}

}  // namespace tavro_input
