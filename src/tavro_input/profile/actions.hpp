#pragma once

// What each of the tablet's controls does under a profile.

#include <tavro_input/profile/profile.hpp>
#include <tavro_input/reflect/enumeration.hpp>

#include <cstdint>

namespace tavro_input {

enum class ActionSlot : std::uint8_t {
    Tap2,
    Tap3,
    Tap4,
    FingerPen1,
    FingerPen2,
    FingerPen3,
    DoubleTap,
    Squeeze,
    LowerButton,
    UpperButton,
    EraserEnd
};

template <>
inline constexpr auto declaration<ActionSlot> = enumeration<ActionSlot>(
    "ActionSlot",
    "Where an action sits in a profile's gesture or pen settings.",
    {
        {ActionSlot::Tap2, "tap2"},
        {ActionSlot::Tap3, "tap3"},
        {ActionSlot::Tap4, "tap4"},
        {ActionSlot::FingerPen1, "fingerPen1"},
        {ActionSlot::FingerPen2, "fingerPen2"},
        {ActionSlot::FingerPen3, "fingerPen3"},
        {ActionSlot::DoubleTap, "doubleTap"},
        {ActionSlot::Squeeze, "squeeze"},
        {ActionSlot::LowerButton, "lowerButton"},
        {ActionSlot::UpperButton, "upperButton"},
        {ActionSlot::EraserEnd, "eraserEnd"},
    });

/// What the slot does when a profile leaves it out.
ProfileAction default_action(ActionSlot slot);

/// The profile's action for the slot, whatever it holds, or else the default.
ProfileAction effective_action(const Profile& profile, ActionSlot slot);

/// A tap with two, three or four fingers; any other does nothing.
ProfileAction tap_action(const Profile& profile, std::uint8_t fingers);

/// What the pen does while fingers rest on the screen. More than three count as three.
ProfileAction finger_pen_action(const Profile& profile, std::uint8_t fingers);

}  // namespace tavro_input
