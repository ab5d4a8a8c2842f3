#pragma once

// The open vocabularies. A profile keeps these settings as text, so that a name from a newer
// version survives; the enumerations are the names that this version knows.

#include <tavro_input/reflect/enumeration.hpp>

#include <cstdint>
#include <optional>
#include <string_view>

namespace tavro_input {

enum class ActionType : std::uint8_t { Shortcut, Text, Click, Hold, Tesk, NoAction };

template <>
inline constexpr auto declaration<ActionType> = enumeration<ActionType>(
    "ActionType",
    "What a Quick Key, gesture or pen button does.",
    {
        {ActionType::Shortcut, "shortcut"},
        {ActionType::Text, "text"},
        {ActionType::Click, "click"},
        {ActionType::Hold, "hold"},
        {ActionType::Tesk, "tesk"},
        {ActionType::NoAction, "none", "NoAction"},  // Bindings would take "None" for an absent value.
    });

enum class TeskAction : std::uint8_t {
    EraserToggle,
    PreviousTool,
    Hover,
    ToggleControls,
    Keyboard,
    Fit,
    ZoomViewReset,
    Undo,
    Redo
};

template <>
inline constexpr auto declaration<TeskAction> = enumeration<TeskAction>(
    "TeskAction",
    "Something that the tablet app does itself.",
    {
        {TeskAction::EraserToggle, "eraserToggle"},
        {TeskAction::PreviousTool, "previousTool"},
        {TeskAction::Hover, "hover"},
        {TeskAction::ToggleControls, "toggleControls"},
        {TeskAction::Keyboard, "keyboard"},
        {TeskAction::Fit, "fit"},
        {TeskAction::ZoomViewReset, "zoomViewReset"},
        {TeskAction::Undo, "undo"},
        {TeskAction::Redo, "redo"},
    });

enum class KeyColor : std::uint8_t { Neutral, Red, Blue, Green, Amber, Purple };

template <>
inline constexpr auto declaration<KeyColor> = enumeration<KeyColor>(
    "KeyColor",
    "The colour of a Quick Key.",
    {
        {KeyColor::Neutral, "neutral"},
        {KeyColor::Red, "red"},
        {KeyColor::Blue, "blue"},
        {KeyColor::Green, "green"},
        {KeyColor::Amber, "amber"},
        {KeyColor::Purple, "purple"},
    });

enum class MouseButton : std::uint8_t { Left, Right, Middle };

template <>
inline constexpr auto declaration<MouseButton> = enumeration<MouseButton>(
    "MouseButton",
    "The button of a click.",
    {
        {MouseButton::Left, "left"},
        {MouseButton::Right, "right"},
        {MouseButton::Middle, "middle"},
    });

enum class PanDelivery : std::uint8_t { Scroll, MiddleDrag, SpaceDrag };

template <>
inline constexpr auto declaration<PanDelivery> = enumeration<PanDelivery>(
    "PanDelivery",
    "How an app gets a pan: as a scroll, a middle-button drag, or a left-button drag with Space held.",
    {
        {PanDelivery::Scroll, "scroll"},
        {PanDelivery::MiddleDrag, "middleDrag"},
        {PanDelivery::SpaceDrag, "spaceDrag"},
    });

enum class GestureDelivery : std::uint8_t { Native, Shortcuts, Scroll };

template <>
inline constexpr auto declaration<GestureDelivery> = enumeration<GestureDelivery>(
    "GestureDelivery",
    "How an app gets pinch and rotation: as native events, fallback shortcuts, or Ctrl or ⌘ plus scroll.",
    {
        {GestureDelivery::Native, "native"},
        {GestureDelivery::Shortcuts, "shortcuts"},
        {GestureDelivery::Scroll, "scroll"},
    });

enum class TwoFingerMode : std::uint8_t { SendToApp, ZoomView };

template <>
inline constexpr auto declaration<TwoFingerMode> = enumeration<TwoFingerMode>(
    "TwoFingerMode",
    "Where two-finger gestures go: to the app on the computer, or to the tablet's own view.",
    {
        {TwoFingerMode::SendToApp, "sendToApp"},
        {TwoFingerMode::ZoomView, "zoomView"},
    });

/// The value of a setting, unless it is absent or unknown to this version.
template <Enumeration Vocabulary>
constexpr std::optional<Vocabulary> known_value(std::optional<std::string_view> setting) {
    return setting ? from_wire_name<Vocabulary>(*setting) : std::nullopt;
}

inline constexpr auto& action_type_name = wire_name<ActionType>;
inline constexpr auto& action_type_names = wire_names<ActionType>;
inline constexpr auto& action_type_from_name = from_wire_name<ActionType>;

inline constexpr auto& tesk_action_name = wire_name<TeskAction>;
inline constexpr auto& tesk_action_names = wire_names<TeskAction>;
inline constexpr auto& tesk_action_from_name = from_wire_name<TeskAction>;

inline constexpr auto& key_color_name = wire_name<KeyColor>;
inline constexpr auto& key_color_names = wire_names<KeyColor>;
inline constexpr auto& key_color_from_name = from_wire_name<KeyColor>;

inline constexpr auto& mouse_button_name = wire_name<MouseButton>;
inline constexpr auto& mouse_button_names = wire_names<MouseButton>;
inline constexpr auto& mouse_button_from_name = from_wire_name<MouseButton>;

inline constexpr auto& pan_delivery_name = wire_name<PanDelivery>;
inline constexpr auto& pan_delivery_names = wire_names<PanDelivery>;
inline constexpr auto& pan_delivery_from_name = from_wire_name<PanDelivery>;

inline constexpr auto& gesture_delivery_name = wire_name<GestureDelivery>;
inline constexpr auto& gesture_delivery_names = wire_names<GestureDelivery>;
inline constexpr auto& gesture_delivery_from_name = from_wire_name<GestureDelivery>;

inline constexpr auto& two_finger_mode_name = wire_name<TwoFingerMode>;
inline constexpr auto& two_finger_mode_names = wire_names<TwoFingerMode>;
inline constexpr auto& two_finger_mode_from_name = from_wire_name<TwoFingerMode>;

}  // namespace tavro_input
