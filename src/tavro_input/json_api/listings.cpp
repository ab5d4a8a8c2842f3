/*
 * Builds JSON objects from fixed sets of names and values. Each function makes a list of `Entry`,
 * whose values are turned into JSON text at once, and hands it to `object_of`, which sorts the
 * entries by name and joins them. So the lists may be written in whatever order reads best.
 */
#include <tavro_input/json_api/listings.hpp>

#include <tavro_input/model/constants.hpp>
#include <tavro_input/model/vocabulary.hpp>
#include <tavro_input/wire/message_types.hpp>

#include <algorithm>
#include <vector>

namespace tavro_input::json_api {
namespace {

/// A member of a listing, with its value written as JSON.
struct Entry {
    // A view, so the characters must outlive the entry; the string literals used below do.
    std::string_view name;
    std::string json;

    // Writing the value here lets numbers, strings and lists of names stand side by side in one
    // vector, since only their text is kept.
    Entry(std::string_view key, const auto& value) : name(key), json(json::write(value)) {}
};

// Takes its own copy of the list because it reorders it. An empty list gives {}, as there is then
// no comma for `end_object` to take back.
SortedJson object_of(std::vector<Entry> entries) {
    // `SortedJson` promises sorted members and the writer keeps the order it is given, so the
    // sorting must come first. Names compare byte by byte: "capabilityHostAwareKeys" goes before
    // "capabilityHostStats", since A is below S.
    std::ranges::sort(entries, {}, &Entry::name);
    json::Writer writer;
    writer.begin_object();
    for (const Entry& entry : entries) {
        writer.key(entry.name);
        // The text is JSON already; writing it as a string would put quotes around it.
        writer.verbatim(entry.json);
    }
    writer.end_object();
    return {std::move(writer).finish()};
}

}  // namespace

SortedJson version() { return object_of({{"crate", TAVRO_INPUT_VERSION}, {"inputModel", INPUT_MODEL_VERSION}}); }

SortedJson constants() {
    return object_of({
        {"capabilityHostAwareKeys", capability_host_aware_keys()},
        {"capabilityTextInput", capability_text_input()},
        {"capabilityKeyShortcut", capability_key_shortcut()},
        {"capabilityLayoutInfo", capability_layout_info()},
        {"capabilityTwoFinger", capability_two_finger()},
        {"capabilityPenV2", capability_pen_v2()},
        {"capabilityProfiles", capability_profiles()},
        {"capabilityNoticeCodes", capability_notice_codes()},
        {"capabilityHostStats", capability_host_stats()},
        {"capabilityOpenSetup", capability_open_setup()},
        {"noticeAccessibilityMissing", notice_accessibility_missing()},
        {"noticeScreenRecordingMissing", notice_screen_recording_missing()},
        {"noticeNeedsRelaunch", notice_needs_relaunch()},
        {"noticeCaptureWindowClosed", notice_capture_window_closed()},
        {"noticeCaptureFellBack", notice_capture_fell_back()},
        {"noticeCaptureFailed", notice_capture_failed()},
        {"noticeKeyUnavailable", notice_key_unavailable()},
        {"noticeGestureFallback", notice_gesture_fallback()},
        {"noticeDisplayAsleep", notice_display_asleep()},
        {"noticeComputerLocked", notice_computer_locked()},
        {"noticeLocalNetworkMissing", notice_local_network_missing()},
        {"hidLeftControl", hid_left_control()},
        {"hidLeftShift", hid_left_shift()},
        {"hidLeftOption", hid_left_option()},
        {"hidLeftCommand", hid_left_command()},
        {"hidRightControl", hid_right_control()},
        {"hidRightShift", hid_right_shift()},
        {"hidRightOption", hid_right_option()},
        {"hidRightCommand", hid_right_command()},
        {"presetUpdatedAt", preset_updated_at()},
        {"migratedUpdatedAt", migrated_updated_at()},
        {"everyOtherAppKey", every_other_app_key()},
    });
}

SortedJson vocabulary_lists() {
    return object_of({
        {"actionType", action_type_names()},
        {"teskAction", tesk_action_names()},
        {"mouseButton", mouse_button_names()},
        {"keyColor", key_color_names()},
        {"twoFingerMode", two_finger_mode_names()},
        {"gestureDelivery", gesture_delivery_names()},
        {"panDelivery", pan_delivery_names()},
    });
}

// Walks the declared variants of the type, so a variant added to that declaration is listed
// without a change here. Each member maps a type's name to its code.
SortedJson message_types() {
    const auto& types = declaration<TeskMessageType>.variants;
    std::vector<Entry> entries;
    entries.reserve(types.size());
    for (const auto& type : types) {
        entries.emplace_back(tesk_message_type_name(type.value), tesk_message_type_code(type.value));
    }
    return object_of(std::move(entries));
}

}  // namespace tavro_input::json_api
