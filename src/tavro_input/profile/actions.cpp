#include <tavro_input/profile/actions.hpp>

#include <tavro_input/model/vocabulary.hpp>

#include <utility>

namespace tavro_input {
namespace {

ProfileAction action_of_type(ActionType type) { return {.action_type = std::string(wire_name(type))}; }

ProfileAction on_tablet(TeskAction tesk) {
    ProfileAction action = action_of_type(ActionType::Tesk);
    action.tesk = wire_name(tesk);
    return action;
}

ProfileAction click(MouseButton button) {
    ProfileAction action = action_of_type(ActionType::Click);
    action.button = wire_name(button);
    return action;
}

const std::optional<ProfileAction>& own_action(const Profile& profile, ActionSlot slot) {
    const ProfileGestures& gestures = or_empty(profile.gestures);
    const ProfilePen& pen = or_empty(profile.pen);
    switch (slot) {
        case ActionSlot::Tap2: return gestures.tap2;
        case ActionSlot::Tap3: return gestures.tap3;
        case ActionSlot::Tap4: return gestures.tap4;
        case ActionSlot::FingerPen1: return gestures.finger_pen1;
        case ActionSlot::FingerPen2: return gestures.finger_pen2;
        case ActionSlot::FingerPen3: return gestures.finger_pen3;
        case ActionSlot::DoubleTap: return pen.double_tap;
        case ActionSlot::Squeeze: return pen.squeeze;
        case ActionSlot::LowerButton: return pen.lower_button;
        case ActionSlot::UpperButton: return pen.upper_button;
        case ActionSlot::EraserEnd: return pen.eraser_end;
    }
    std::unreachable();
}

}  // namespace

ProfileAction default_action(ActionSlot slot) {
    switch (slot) {
        case ActionSlot::Tap2: return on_tablet(TeskAction::Undo);
        case ActionSlot::Tap3: return on_tablet(TeskAction::Redo);
        case ActionSlot::Tap4: return on_tablet(TeskAction::ToggleControls);
        case ActionSlot::FingerPen2: return on_tablet(TeskAction::Hover);
        case ActionSlot::FingerPen1:
        case ActionSlot::DoubleTap:
        case ActionSlot::EraserEnd: return on_tablet(TeskAction::EraserToggle);
        case ActionSlot::FingerPen3:
        case ActionSlot::Squeeze:
        case ActionSlot::LowerButton: return click(MouseButton::Right);
        case ActionSlot::UpperButton: return click(MouseButton::Middle);
    }
    std::unreachable();
}

ProfileAction effective_action(const Profile& profile, ActionSlot slot) {
    const std::optional<ProfileAction>& own = own_action(profile, slot);
    return own ? *own : default_action(slot);
}

ProfileAction tap_action(const Profile& profile, std::uint8_t fingers) {
    switch (fingers) {
        case 2: return effective_action(profile, ActionSlot::Tap2);
        case 3: return effective_action(profile, ActionSlot::Tap3);
        case 4: return effective_action(profile, ActionSlot::Tap4);
        default: return action_of_type(ActionType::NoAction);
    }
}

ProfileAction finger_pen_action(const Profile& profile, std::uint8_t fingers) {
    switch (fingers) {
        case 0: return action_of_type(ActionType::NoAction);
        case 1: return effective_action(profile, ActionSlot::FingerPen1);
        case 2: return effective_action(profile, ActionSlot::FingerPen2);
        default: return effective_action(profile, ActionSlot::FingerPen3);
    }
}

}  // namespace tavro_input
