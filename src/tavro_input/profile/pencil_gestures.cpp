/*
 * Picks the one response to a double-tap or squeeze. A profile that follows the system is answered
 * from the tablet's preference alone, and the gesture itself is then not consulted. Otherwise the
 * gesture selects an action slot, and the effective action in that slot is translated into a
 * response.
 */
#include <tavro_input/profile/pencil_gestures.hpp>

#include <tavro_input/model/vocabulary.hpp>
#include <tavro_input/profile/actions.hpp>
#include <tavro_input/profile/defaults.hpp>

#include <utility>

namespace tavro_input {
namespace {

using namespace pencil_response;

PencilResponse response_to_preference(PencilSystemPreference system) {
    switch (system) {
        case PencilSystemPreference::SwitchEraser: return EraserSwap{};
        case PencilSystemPreference::SwitchPrevious: return PreviousTool{};
        case PencilSystemPreference::ShowColorPalette:
        case PencilSystemPreference::ShowInkAttributes:
        case PencilSystemPreference::ShowContextualPalette: return Palette{};
        case PencilSystemPreference::Ignore:
        case PencilSystemPreference::RunSystemShortcut:
        case PencilSystemPreference::Unknown: return Nothing{};
    }
    // Reaching this is undefined behaviour, so a new enumerator needs a case above.
    std::unreachable();
}

PencilResponse response_to_action(ProfileAction action) {
    // An action type that is not recognised is treated like NoAction and ends as Nothing.
    const ActionType type = action_type_from_name(action.action_type).value_or(ActionType::NoAction);
    if (type == ActionType::NoAction) return Nothing{};
    if (type == ActionType::Tesk) {
        const std::optional<TeskAction> tesk = known_value<TeskAction>(action.tesk);
        // The raw member is tested too: a name that is present but yields no known value matches
        // none of these cases and goes on to Perform with its text intact.
        if (!action.tesk || tesk == TeskAction::Hover) return Nothing{};
        if (tesk == TeskAction::EraserToggle) return EraserSwap{};
        if (tesk == TeskAction::PreviousTool) return PreviousTool{};
    }
    return Perform{std::move(action)};
}

}  // namespace

PencilResponse pencil_gesture_response(const Profile& profile, PencilGesture gesture, PencilSystemPreference system) {
    if (follows_system(profile)) return response_to_preference(system);
    const ActionSlot slot = gesture == PencilGesture::DoubleTap ? ActionSlot::DoubleTap : ActionSlot::Squeeze;
    return response_to_action(effective_action(profile, slot));
}

}  // namespace tavro_input
