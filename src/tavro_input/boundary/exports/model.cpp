/*
 * Publishes the input model's enumerations, records and free functions through the C boundary,
 * grouped by the module path that their descriptions name. Each line takes its types from the C++
 * declaration and adds only symbol names, argument names and doc text. An operation's module path,
 * argument names and doc are all part of the bytes that its checksum hashes, so rewording a doc
 * here can change the checksum that bindings see.
 */
#include <tavro_input/boundary/export.hpp>
#include <tavro_input/model/constants.hpp>
#include <tavro_input/model/key_spec.hpp>
#include <tavro_input/model/keyboard.hpp>
#include <tavro_input/model/timestamp.hpp>
#include <tavro_input/model/vocabulary.hpp>

namespace tavro_input::boundary {

namespace error_module {
constexpr std::string_view module_path = "tavro_input::error";

// The item is marked "error" because its type is ErrorKind, not because of the macro, which only
// chooses the symbol's prefix.
TAVRO_EXPORT_ERROR(ErrorKind, STREAMINPUTERROR);
}  // namespace error_module

namespace modifiers_module {
// Only text for the description: TAVRO_EXPORT_FUNCTION looks a function up in ::tavro_input,
// whatever this path says.
constexpr std::string_view module_path = "tavro_input::modifiers";

TAVRO_EXPORT_ENUM(HostOs, HOSTOS);
// Makes the entry bind_tavro_input_fn_func_host_os_from_name, the item
// BIND_TAVRO_INPUT_FUNC_HOST_OS_FROM_NAME and the function
// bind_tavro_input_checksum_func_host_os_from_name.
TAVRO_EXPORT_FUNCTION(host_os_from_name, HOST_OS_FROM_NAME,
                      "The system that a host reports: Windows for that word in any case, else Mac.", name);
// Names meet parameters by position alone: stored gets the type of parameter 0, host that of
// parameter 1. Swapping them here would still compile, but would label each argument with the
// other's name.
TAVRO_EXPORT_FUNCTION(resolve_modifiers, RESOLVE_MODIFIERS, "Stored modifiers as the host posts them.", stored, host);
TAVRO_EXPORT_FUNCTION(makes_shortcuts, MAKES_SHORTCUTS, "Whether these modifiers turn typing into shortcuts.", literal,
                      host);
TAVRO_EXPORT_FUNCTION(modifier_label, MODIFIER_LABEL, "Stored modifiers in the host's own notation.", stored, host);
TAVRO_EXPORT_FUNCTION(modifiers_to_vantrel, MODIFIERS_TO_VANTREL, "Literal modifiers as the streaming core's bits.",
                      literal);
TAVRO_EXPORT_FUNCTION(modifiers_from_vantrel, MODIFIERS_FROM_VANTREL, "The streaming core's bits as literal modifiers.",
                      bits);
}  // namespace modifiers_module

namespace keys_module {
constexpr std::string_view module_path = "tavro_input::keys";

TAVRO_EXPORT_ENUM(NamedKey, NAMEDKEY);
// The fields are not listed here. describe_fields reads them from the declaration, so a change to
// the record changes this item without an edit to the line.
TAVRO_EXPORT_RECORD(UsKey, USKEY);
TAVRO_EXPORT_RECORD(HostKey, HOSTKEY);
TAVRO_EXPORT_RECORD(KeySpec, KEYSPEC);
TAVRO_EXPORT_FUNCTION(named_key_name, NAMED_KEY_NAME, "The wire name of a key.", key);
// Without argument names the list is empty text, and the C entry takes only the status pointer.
TAVRO_EXPORT_FUNCTION(named_key_names, NAMED_KEY_NAMES, "Every NamedKey name, in order.");
TAVRO_EXPORT_FUNCTION(named_key_from_name, NAMED_KEY_FROM_NAME, "The key of exactly this name, if known.", name);
TAVRO_EXPORT_FUNCTION(named_key_hid, NAMED_KEY_HID, "The HID usage of a key.", key);
TAVRO_EXPORT_FUNCTION(named_key_for_hid, NAMED_KEY_FOR_HID, "The named key with this usage, if any.", hid);
TAVRO_EXPORT_FUNCTION(is_modifier_hid, IS_MODIFIER_HID, "Whether this is one of the eight modifier keys.", hid);
TAVRO_EXPORT_FUNCTION(us_key_for_char, US_KEY_FOR_CHAR, "Where one character sits on a US keyboard.", character);
TAVRO_EXPORT_FUNCTION(us_key_for_hid, US_KEY_FOR_HID, "The printing character that a US key types.", hid, shift);
// Three names expand TAVRO_ARGUMENT_0 to TAVRO_ARGUMENT_2. That chain ends at index 7, so an
// operation can have at most eight parameters, with a method's self counted among them.
TAVRO_EXPORT_FUNCTION(hardware_key_for_host, HARDWARE_KEY_FOR_HOST,
                      "A key of the tablet's own keyboard as the host receives it.", hid, stored, host);
}  // namespace keys_module

namespace vocabulary_module {
constexpr std::string_view module_path = "tavro_input::vocabulary";

// Each enumeration in this namespace comes with the same three functions: value to name, all
// names, and name to value. Another one in this pattern takes four lines.
TAVRO_EXPORT_ENUM(ActionType, ACTIONTYPE);
TAVRO_EXPORT_FUNCTION(action_type_name, ACTION_TYPE_NAME, "The wire name of an action type.", value);
TAVRO_EXPORT_FUNCTION(action_type_names, ACTION_TYPE_NAMES, "Every ActionType name, in order.");
TAVRO_EXPORT_FUNCTION(action_type_from_name, ACTION_TYPE_FROM_NAME, "The ActionType of exactly this name, if known.",
                      name);

TAVRO_EXPORT_ENUM(TeskAction, TESKACTION);
TAVRO_EXPORT_FUNCTION(tesk_action_name, TESK_ACTION_NAME, "The wire name of a Tesk action.", value);
TAVRO_EXPORT_FUNCTION(tesk_action_names, TESK_ACTION_NAMES, "Every TeskAction name, in order.");
TAVRO_EXPORT_FUNCTION(tesk_action_from_name, TESK_ACTION_FROM_NAME, "The TeskAction of exactly this name, if known.",
                      name);

// A type line makes an item but no checksum, and operations mention the type by name only. A new
// KeyColor value therefore alters this item and leaves the checksums of the three functions below
// as they were.
TAVRO_EXPORT_ENUM(KeyColor, KEYCOLOR);
TAVRO_EXPORT_FUNCTION(key_color_name, KEY_COLOR_NAME, "The wire name of a colour.", value);
TAVRO_EXPORT_FUNCTION(key_color_names, KEY_COLOR_NAMES, "Every KeyColor name, in order.");
TAVRO_EXPORT_FUNCTION(key_color_from_name, KEY_COLOR_FROM_NAME, "The KeyColor of exactly this name, if known.", name);

TAVRO_EXPORT_ENUM(MouseButton, MOUSEBUTTON);
TAVRO_EXPORT_FUNCTION(mouse_button_name, MOUSE_BUTTON_NAME, "The wire name of a button.", value);
TAVRO_EXPORT_FUNCTION(mouse_button_names, MOUSE_BUTTON_NAMES, "Every MouseButton name, in order.");
TAVRO_EXPORT_FUNCTION(mouse_button_from_name, MOUSE_BUTTON_FROM_NAME, "The MouseButton of exactly this name, if known.",
                      name);

TAVRO_EXPORT_ENUM(PanDelivery, PANDELIVERY);
TAVRO_EXPORT_FUNCTION(pan_delivery_name, PAN_DELIVERY_NAME, "The wire name of a pan delivery.", value);
TAVRO_EXPORT_FUNCTION(pan_delivery_names, PAN_DELIVERY_NAMES, "Every PanDelivery name, in order.");
TAVRO_EXPORT_FUNCTION(pan_delivery_from_name, PAN_DELIVERY_FROM_NAME, "The PanDelivery of exactly this name, if known.",
                      name);

// The type's symbol runs its words together, while the functions below keep the underscores:
// ENUM_GESTUREDELIVERY, but FUNC_GESTURE_DELIVERY_NAME.
TAVRO_EXPORT_ENUM(GestureDelivery, GESTUREDELIVERY);
TAVRO_EXPORT_FUNCTION(gesture_delivery_name, GESTURE_DELIVERY_NAME, "The wire name of a delivery.", value);
TAVRO_EXPORT_FUNCTION(gesture_delivery_names, GESTURE_DELIVERY_NAMES, "Every GestureDelivery name, in order.");
TAVRO_EXPORT_FUNCTION(gesture_delivery_from_name, GESTURE_DELIVERY_FROM_NAME,
                      "The GestureDelivery of exactly this name, if known.", name);

TAVRO_EXPORT_ENUM(TwoFingerMode, TWOFINGERMODE);
TAVRO_EXPORT_FUNCTION(two_finger_mode_name, TWO_FINGER_MODE_NAME, "The wire name of a mode.", value);
TAVRO_EXPORT_FUNCTION(two_finger_mode_names, TWO_FINGER_MODE_NAMES, "Every TwoFingerMode name, in order.");
TAVRO_EXPORT_FUNCTION(two_finger_mode_from_name, TWO_FINGER_MODE_FROM_NAME,
                      "The TwoFingerMode of exactly this name, if known.", name);
}  // namespace vocabulary_module

namespace time_module {
constexpr std::string_view module_path = "tavro_input::time";

TAVRO_EXPORT_FUNCTION(is_rfc3339, IS_RFC3339, "Whether the text is a readable timestamp.", text);
TAVRO_EXPORT_FUNCTION(compare_timestamps, COMPARE_TIMESTAMPS, "-1, 0 or 1 by instant; an unreadable one sorts first.",
                      a, b);
TAVRO_EXPORT_FUNCTION(profile_timestamp_now, PROFILE_TIMESTAMP_NOW, "The current time in UTC, to the millisecond.");
// An argument's item has no "default" member, which a record's field can have, and the C entry has
// a parameter for each name. So now is passed in every call, even when its value is absent.
TAVRO_EXPORT_FUNCTION(profile_timestamp_after, PROFILE_TIMESTAMP_AFTER,
                      "A stamp for an edit, later than the previous one. Leave now absent to use the clock.", previous,
                      now);
}  // namespace time_module

namespace constants_module {
constexpr std::string_view module_path = "tavro_input::constants";

// The export macros have forms for operations and types but none for plain values, so each
// constant in this namespace goes out as a function without arguments.
TAVRO_EXPORT_FUNCTION(input_model_version, INPUT_MODEL_VERSION, "The version of the input model.");

// The item holds the name, return type and doc, but not the value returned. Changing a
// capability's value leaves its checksum the same, so comparing checksums does not reveal it.
TAVRO_EXPORT_FUNCTION(capability_host_aware_keys, CAPABILITY_HOST_AWARE_KEYS, "The host reads literal modifiers.");
TAVRO_EXPORT_FUNCTION(capability_text_input, CAPABILITY_TEXT_INPUT, "The host takes text messages.");
TAVRO_EXPORT_FUNCTION(capability_key_shortcut, CAPABILITY_KEY_SHORTCUT, "The host takes keyShortcut messages.");
TAVRO_EXPORT_FUNCTION(capability_layout_info, CAPABILITY_LAYOUT_INFO, "The host sends layoutInfo messages.");
TAVRO_EXPORT_FUNCTION(capability_two_finger, CAPABILITY_TWO_FINGER, "The host takes twoFinger and click gestures.");
TAVRO_EXPORT_FUNCTION(capability_pen_v2, CAPABILITY_PEN_V2, "The host takes the pencil phase cancel.");
TAVRO_EXPORT_FUNCTION(capability_profiles, CAPABILITY_PROFILES, "The host syncs profiles.");
TAVRO_EXPORT_FUNCTION(capability_notice_codes, CAPABILITY_NOTICE_CODES, "The host sends coded notices.");
TAVRO_EXPORT_FUNCTION(capability_host_stats, CAPABILITY_HOST_STATS, "The host sends hostStats messages.");
TAVRO_EXPORT_FUNCTION(capability_open_setup, CAPABILITY_OPEN_SETUP, "The host can show its setup checklist.");

// The lower-case name must be a function in ::tavro_input, so a slip there stops the build. A slip
// in the upper-case name still compiles and only renames the item's symbol.
TAVRO_EXPORT_FUNCTION(notice_accessibility_missing, NOTICE_ACCESSIBILITY_MISSING,
                      "Notice code: the host may not post input.");
TAVRO_EXPORT_FUNCTION(notice_screen_recording_missing, NOTICE_SCREEN_RECORDING_MISSING,
                      "Notice code: the host may not record the screen.");
TAVRO_EXPORT_FUNCTION(notice_needs_relaunch, NOTICE_NEEDS_RELAUNCH, "Notice code: a permission needs a relaunch.");
TAVRO_EXPORT_FUNCTION(notice_capture_window_closed, NOTICE_CAPTURE_WINDOW_CLOSED,
                      "Notice code: the streamed window closed.");
TAVRO_EXPORT_FUNCTION(notice_capture_fell_back, NOTICE_CAPTURE_FELL_BACK,
                      "Notice code: the capture fell back to another source.");
TAVRO_EXPORT_FUNCTION(notice_capture_failed, NOTICE_CAPTURE_FAILED, "Notice code: the capture failed.");
TAVRO_EXPORT_FUNCTION(notice_key_unavailable, NOTICE_KEY_UNAVAILABLE, "Notice code: the host's layout lacks a key.");
TAVRO_EXPORT_FUNCTION(notice_gesture_fallback, NOTICE_GESTURE_FALLBACK,
                      "Notice code: a gesture has no fallback shortcut.");
TAVRO_EXPORT_FUNCTION(notice_display_asleep, NOTICE_DISPLAY_ASLEEP, "Notice code: the display is asleep.");
TAVRO_EXPORT_FUNCTION(notice_computer_locked, NOTICE_COMPUTER_LOCKED, "Notice code: the computer is locked.");
TAVRO_EXPORT_FUNCTION(notice_local_network_missing, NOTICE_LOCAL_NETWORK_MISSING,
                      "Notice code: the host may not use the local network.");

// The eight modifiers stand in the order of the USB HID keyboard usages, the left side first.
TAVRO_EXPORT_FUNCTION(hid_left_control, HID_LEFT_CONTROL, "The HID usage of the left Control key.");
TAVRO_EXPORT_FUNCTION(hid_left_shift, HID_LEFT_SHIFT, "The HID usage of the left Shift key.");
TAVRO_EXPORT_FUNCTION(hid_left_option, HID_LEFT_OPTION, "The HID usage of the left Option or Alt key.");
TAVRO_EXPORT_FUNCTION(hid_left_command, HID_LEFT_COMMAND, "The HID usage of the left Command or Windows key.");
TAVRO_EXPORT_FUNCTION(hid_right_control, HID_RIGHT_CONTROL, "The HID usage of the right Control key.");
TAVRO_EXPORT_FUNCTION(hid_right_shift, HID_RIGHT_SHIFT, "The HID usage of the right Shift key.");
TAVRO_EXPORT_FUNCTION(hid_right_option, HID_RIGHT_OPTION, "The HID usage of the right Option or Alt key.");
TAVRO_EXPORT_FUNCTION(hid_right_command, HID_RIGHT_COMMAND, "The HID usage of the right Command or Windows key.");

// Like the other docs, this text goes into JSON with only quotes and backslashes escaped, so a
// line break inside it would make the item invalid.
TAVRO_EXPORT_FUNCTION(preset_updated_at, PRESET_UPDATED_AT, "The updatedAt of every built-in preset.");
TAVRO_EXPORT_FUNCTION(migrated_updated_at, MIGRATED_UPDATED_AT, "The updatedAt for a profile without an edit time.");
TAVRO_EXPORT_FUNCTION(every_other_app_key, EVERY_OTHER_APP_KEY, "The app key of the profile for every other app.");
}  // namespace constants_module

}  // namespace tavro_input::boundary
