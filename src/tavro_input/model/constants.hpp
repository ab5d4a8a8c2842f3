#pragma once

// Words and numbers that both ends must spell alike. They are functions so that other languages
// can read them from the library instead of copying them.

#include <cstdint>
#include <string_view>

namespace tavro_input {

inline constexpr std::uint32_t INPUT_MODEL_VERSION = 1;

constexpr std::uint32_t input_model_version() { return INPUT_MODEL_VERSION; }

// What a peer can advertise.
constexpr std::string_view capability_host_aware_keys() { return "hostAwareKeys"; }
constexpr std::string_view capability_text_input() { return "textInput"; }
constexpr std::string_view capability_key_shortcut() { return "keyShortcut"; }
constexpr std::string_view capability_layout_info() { return "layoutInfo"; }
constexpr std::string_view capability_two_finger() { return "twoFinger"; }
constexpr std::string_view capability_pen_v2() { return "penV2"; }
constexpr std::string_view capability_profiles() { return "profiles"; }
constexpr std::string_view capability_notice_codes() { return "noticeCodes"; }
constexpr std::string_view capability_host_stats() { return "hostStats"; }
constexpr std::string_view capability_open_setup() { return "openSetup"; }

// The codes of a host's notices.
constexpr std::string_view notice_accessibility_missing() { return "permission.accessibility.missing"; }
constexpr std::string_view notice_screen_recording_missing() { return "permission.screenRecording.missing"; }
constexpr std::string_view notice_needs_relaunch() { return "permission.needsRelaunch"; }
constexpr std::string_view notice_capture_window_closed() { return "capture.windowClosed"; }
constexpr std::string_view notice_capture_fell_back() { return "capture.fellBack"; }
constexpr std::string_view notice_capture_failed() { return "capture.failed"; }
constexpr std::string_view notice_key_unavailable() { return "key.unavailable"; }
constexpr std::string_view notice_gesture_fallback() { return "gesture.fallback"; }
constexpr std::string_view notice_display_asleep() { return "display.asleep"; }
constexpr std::string_view notice_computer_locked() { return "computer.locked"; }
constexpr std::string_view notice_local_network_missing() { return "permission.localNetwork.missing"; }

// The HID usages of the modifier keys.
constexpr std::uint16_t hid_left_control() { return 0xE0; }
constexpr std::uint16_t hid_left_shift() { return 0xE1; }
constexpr std::uint16_t hid_left_option() { return 0xE2; }
constexpr std::uint16_t hid_left_command() { return 0xE3; }
constexpr std::uint16_t hid_right_control() { return 0xE4; }
constexpr std::uint16_t hid_right_shift() { return 0xE5; }
constexpr std::uint16_t hid_right_option() { return 0xE6; }
constexpr std::uint16_t hid_right_command() { return 0xE7; }

/// So old that any edit wins over a preset.
constexpr std::string_view preset_updated_at() { return "2000-01-01T00:00:00Z"; }

/// For a migrated profile without an edit time: newer than a preset, older than any real edit.
constexpr std::string_view migrated_updated_at() { return "2000-01-02T00:00:00Z"; }

constexpr std::string_view every_other_app_key() { return "*"; }

}  // namespace tavro_input
