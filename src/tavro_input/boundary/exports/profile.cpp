/*
 * Publishes profile handling and action lookup to callers outside C++ under two module paths,
 * tavro_input::profile and tavro_input::actions. No logic lives here: each line ties an exported
 * name, its description and its argument names to a type or function from the included headers. A
 * profile usually enters as JSON through decode_profile, is judged by profile_issues or
 * validate_profile, and is then handed to the action functions. Nothing is kept between calls, so
 * every function takes the profile it works on.
 */
#include <tavro_input/boundary/export.hpp>
#include <tavro_input/profile/actions.hpp>
#include <tavro_input/profile/app_keys.hpp>
#include <tavro_input/profile/defaults.hpp>
#include <tavro_input/profile/pencil_gestures.hpp>
#include <tavro_input/profile/validation.hpp>

namespace tavro_input::boundary {

namespace profile_module {
constexpr std::string_view module_path = "tavro_input::profile";

// A record is lifted field by field, with no field names or tags in the buffer, so reordering,
// adding or removing a field of one of these types changes what callers must send.
TAVRO_EXPORT_RECORD(Shortcut, SHORTCUT);
TAVRO_EXPORT_RECORD(HostShortcut, HOSTSHORTCUT);
TAVRO_EXPORT_RECORD(HostShortcuts, HOSTSHORTCUTS);
TAVRO_EXPORT_RECORD(ProfileAction, PROFILEACTION);
TAVRO_EXPORT_RECORD(ProfileGestures, PROFILEGESTURES);
TAVRO_EXPORT_RECORD(ProfilePen, PROFILEPEN);
TAVRO_EXPORT_RECORD(Fallbacks, FALLBACKS);
TAVRO_EXPORT_RECORD(QuickKey, QUICKKEY);
TAVRO_EXPORT_RECORD(ProfileGroup, PROFILEGROUP);
TAVRO_EXPORT_RECORD(Profile, PROFILE);
TAVRO_EXPORT_RECORD(ProfileIssue, PROFILEISSUE);
TAVRO_EXPORT_RECORD(ProfileDefaults, PROFILEDEFAULTS);

// Check the result with validate_profile or profile_issues before relying on it: a profile that
// reads may still have problems.
TAVRO_EXPORT_FUNCTION(decode_profile, DECODE_PROFILE, "Reads a profile, keeping unknown members. Does not validate.",
                      json);
TAVRO_EXPORT_FUNCTION(encode_profile, ENCODE_PROFILE, "Writes a profile as compact JSON.", profile);
TAVRO_EXPORT_FUNCTION(normalize_app_key, NORMALIZE_APP_KEY, "An app key as profiles compare it.", app_key);
TAVRO_EXPORT_FUNCTION(profile_applies_to, PROFILE_APPLIES_TO, "Whether the key or an alias names this app.", profile,
                      app_key);
TAVRO_EXPORT_FUNCTION(profiles_overlap, PROFILES_OVERLAP, "Whether two profiles claim the same app.", a, b);
// The order of the arguments matters here, unlike in a plain comparison for equality.
TAVRO_EXPORT_FUNCTION(profile_is_newer, PROFILE_IS_NEWER, "Whether a was saved after b.", a, b);
TAVRO_EXPORT_FUNCTION(profile_issues, PROFILE_ISSUES, "Every problem of a profile, in a fixed order.", profile);
// A profile with only lesser issues passes when strict is false and fails when it is true;
// profile_issues lists them all instead of stopping.
TAVRO_EXPORT_FUNCTION(validate_profile, VALIDATE_PROFILE,
                      "Fails at the first error, or when strict at the first issue of any kind.", profile, strict);
TAVRO_EXPORT_FUNCTION(profile_defaults, PROFILE_DEFAULTS,
                      "The effective settings of a profile, with schema defaults applied.", profile);
TAVRO_EXPORT_FUNCTION(shortcut_for_host, SHORTCUT_FOR_HOST, "What a shortcut is on one host.", shortcut, host);
TAVRO_EXPORT_FUNCTION(shortcut_with_host_edit, SHORTCUT_WITH_HOST_EDIT,
                      "A shortcut after an edit of what it does on one host.", shortcut, edited, host);
TAVRO_EXPORT_FUNCTION(shortcut_has_host_overrides, SHORTCUT_HAS_HOST_OVERRIDES,
                      "Whether either host has a key of its own.", shortcut);
}  // namespace profile_module

namespace actions_module {
constexpr std::string_view module_path = "tavro_input::actions";

// Enumerations cross as a position counted from 1, not as their C++ value, so the order of the
// variants is part of the contract.
TAVRO_EXPORT_ENUM(ActionSlot, ACTIONSLOT);
TAVRO_EXPORT_ENUM(PencilGesture, PENCILGESTURE);
TAVRO_EXPORT_ENUM(PencilSystemPreference, PENCILSYSTEMPREFERENCE);
TAVRO_EXPORT_ENUM(PencilResponse, PENCILRESPONSE);

TAVRO_EXPORT_FUNCTION(default_action, DEFAULT_ACTION, "What a slot does when a profile leaves it out.", slot);
TAVRO_EXPORT_FUNCTION(effective_action, EFFECTIVE_ACTION, "The profile's action for a slot, else the default.", profile,
                      slot);
TAVRO_EXPORT_FUNCTION(tap_action, TAP_ACTION, "What a tap with this many fingers does.", profile, fingers);
TAVRO_EXPORT_FUNCTION(finger_pen_action, FINGER_PEN_ACTION, "What the pen does while this many fingers rest.", profile,
                      fingers);
TAVRO_EXPORT_FUNCTION(follows_system, FOLLOWS_SYSTEM, "Whether the tablet's own Pencil setting decides.", profile);
// The tablet's own preference is passed in as system, because a profile may leave the choice to
// it.
TAVRO_EXPORT_FUNCTION(pencil_gesture_response, PENCIL_GESTURE_RESPONSE, "What to do for a double tap or a squeeze.",
                      profile, gesture, system);
}  // namespace actions_module

}  // namespace tavro_input::boundary
