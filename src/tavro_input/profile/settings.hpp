/*
 * Holds the optional parts of a profile as plain value types. One action record is reused for
 * Quick Keys, gestures and pen buttons, and the gesture, pen and fallback groups are built from it
 * and from shortcuts. Settings are optional so that an absent one stays distinct from one set to a
 * default value. Names from a vocabulary are kept as text, so one that is not recognised can still
 * be stored, and validation can report it.
 */
#pragma once

// What a profile says about the tablet's controls. Reading checks only the shape: validation.hpp
// says what fits together, defaults.hpp and actions.hpp what an absent setting means.

#include <tavro_input/json/rules.hpp>
#include <tavro_input/profile/shortcut.hpp>
#include <tavro_input/reflect/record.hpp>

#include <optional>
#include <string>

namespace tavro_input {

// One flat record serves every action type. `action_type` decides which of the other members
// matter, and nothing here stops the rest from being set: a click that has its button may also
// carry a `text`, and validation raises no issue for that.
struct ProfileAction {
    // Empty when the JSON has no `type`, because the declaration gives it a default. Reading
    // therefore succeeds, and validation reports "action without type".
    std::string action_type{};
    std::optional<Shortcut> shortcut{};
    std::optional<std::string> text{};
    std::optional<std::string> button{};
    // Zero is not the same as absent: a hold with modifiers 0 and no shortcut passes the check for
    // missing members, while one with neither member fails it.
    std::optional<StoredModifiers> modifiers{};
    std::optional<std::string> tesk{};
    std::optional<std::string> extra{};

    // The comparison includes `extra`, so two actions that differ only in members unknown to this
    // version are unequal.
    bool operator==(const ProfileAction&) const = default;
};

// The C++ member `action_type` is called `type` in JSON, so the two names have to be kept apart
// when searching or renaming.
template <>
inline constexpr auto declaration<ProfileAction> = record(
    "ProfileAction",
    "What a Quick Key, gesture or pen button does.",
    field("action_type", &ProfileAction::action_type).json("type").or_default().doc("An ActionType name."),
    field("shortcut", &ProfileAction::shortcut).doc("For shortcut and hold."),
    field("text", &ProfileAction::text).doc("For text: what to type."),
    field("button", &ProfileAction::button).doc("For click: a MouseButton name."),
    field("modifiers", &ProfileAction::modifiers).rule<ModifierByte>().doc("For hold: stored modifiers."),
    field("tesk", &ProfileAction::tesk).doc("For tesk: a TeskAction name."),
    unknown_members(&ProfileAction::extra));

// The three text settings are vocabulary names, and validation reports an unrecognised one as an
// unknown value, not as an error. The actions go through the same checks as those of Quick Keys.
struct ProfileGestures {
    std::optional<std::string> two_finger{};
    std::optional<bool> view_zoom_locked{};
    std::optional<std::string> delivery{};
    std::optional<std::string> pan{};
    std::optional<ProfileAction> tap2{};
    std::optional<ProfileAction> tap3{};
    std::optional<ProfileAction> tap4{};
    std::optional<ProfileAction> finger_pen1{};  ///< The pen while one finger rests on the screen.
    std::optional<ProfileAction> finger_pen2{};
    std::optional<ProfileAction> finger_pen3{};  ///< While three or more do.
    std::optional<std::string> extra{};

    bool operator==(const ProfileGestures&) const = default;
};

template <>
inline constexpr auto declaration<ProfileGestures> = record(
    "ProfileGestures",
    "Gesture settings.",
    field("two_finger", &ProfileGestures::two_finger).doc("sendToApp (default) | zoomView (open; [`TwoFingerMode`])."),
    field("view_zoom_locked", &ProfileGestures::view_zoom_locked),
    field("delivery", &ProfileGestures::delivery)
        .doc("native (default) | shortcuts | scroll (open; [`GestureDelivery`])."),
    field("pan", &ProfileGestures::pan)
        .bindings_may_omit()
        .doc("scroll (default) | middleDrag | spaceDrag (open; [`PanDelivery`])."),
    field("tap2", &ProfileGestures::tap2),
    field("tap3", &ProfileGestures::tap3),
    field("tap4", &ProfileGestures::tap4),
    field("finger_pen1", &ProfileGestures::finger_pen1),
    field("finger_pen2", &ProfileGestures::finger_pen2),
    field("finger_pen3", &ProfileGestures::finger_pen3),
    unknown_members(&ProfileGestures::extra));

struct ProfilePen {
    std::optional<bool> follow_system{};  ///< The tablet's own Pencil setting overrules the next two.
    // While the system is followed, an action stored here stays in the profile but is not used:
    // pencil_gesture_response returns before it looks at the slot.
    std::optional<ProfileAction> double_tap{};
    std::optional<ProfileAction> squeeze{};
    std::optional<bool> barrel_roll_rotates_brush{};
    std::optional<ProfileAction> lower_button{};
    std::optional<ProfileAction> upper_button{};
    std::optional<ProfileAction> eraser_end{};
    std::optional<bool> buttons_while_hovering{};
    std::optional<bool> undo_cancelled_strokes{};
    std::optional<std::string> extra{};

    bool operator==(const ProfilePen&) const = default;
};

template <>
inline constexpr auto declaration<ProfilePen> = record(
    "ProfilePen",
    "Pen settings.",
    field("follow_system", &ProfilePen::follow_system),
    field("double_tap", &ProfilePen::double_tap),
    field("squeeze", &ProfilePen::squeeze),
    field("barrel_roll_rotates_brush", &ProfilePen::barrel_roll_rotates_brush),
    field("lower_button", &ProfilePen::lower_button),
    field("upper_button", &ProfilePen::upper_button),
    field("eraser_end", &ProfilePen::eraser_end),
    field("buttons_while_hovering", &ProfilePen::buttons_while_hovering),
    field("undo_cancelled_strokes", &ProfilePen::undo_cancelled_strokes),
    unknown_members(&ProfilePen::extra));

// Validation looks into the shortcuts here but not at the two step sizes, so code that uses a step
// has to cope with an absent value and with whatever number was stored.
struct Fallbacks {
    std::optional<Shortcut> zoom_in{};
    std::optional<Shortcut> zoom_out{};
    std::optional<Shortcut> rotate_left{};
    std::optional<Shortcut> rotate_right{};
    std::optional<double> rotate_step_degrees{};
    std::optional<double> zoom_step{};
    std::optional<Shortcut> redo{};
    std::optional<std::string> extra{};

    bool operator==(const Fallbacks&) const = default;
};

template <>
inline constexpr auto declaration<Fallbacks> = record(
    "Fallbacks",
    "Shortcuts the host uses when gestures are delivered as key presses (`gestures.delivery = shortcuts`), "
    "and the app's redo.",
    field("zoom_in", &Fallbacks::zoom_in),
    field("zoom_out", &Fallbacks::zoom_out),
    field("rotate_left", &Fallbacks::rotate_left),
    field("rotate_right", &Fallbacks::rotate_right),
    field("rotate_step_degrees", &Fallbacks::rotate_step_degrees).rule<json::CanonicalNumber>(),
    field("zoom_step", &Fallbacks::zoom_step)
        .rule<json::CanonicalNumber>()
        .doc("Magnification change per zoom shortcut."),
    field("redo", &Fallbacks::redo),
    unknown_members(&Fallbacks::extra));

/// The settings that a profile has, or ones in which everything is absent.
template <class Settings>
const Settings& or_empty(const Boxed<Settings>& settings) {
    // One constant per settings type, which lives as long as the program, so the reference
    // returned for an absent box stays valid. It is built at compile time, so each default member
    // initialiser of these types has to remain usable in a constant expression.
    static constexpr Settings empty{};
    // For a present value the reference points into the box, and it dangles once the box is reset,
    // reassigned or destroyed.
    return settings ? *settings : empty;
}

}  // namespace tavro_input
