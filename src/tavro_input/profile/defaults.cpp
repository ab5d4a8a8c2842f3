#include <tavro_input/profile/defaults.hpp>

#include <cmath>

namespace tavro_input {
namespace {

constexpr double default_rotate_step_degrees = 15;
constexpr double default_zoom_step = 0.25;

double usable_step_or(std::optional<double> step, double fallback) {
    return step && std::isfinite(*step) && *step > 0 ? *step : fallback;
}

TwoFingerMode effective_two_finger(std::optional<std::string_view> two_finger) {
    return known_value<TwoFingerMode>(two_finger).value_or(TwoFingerMode::SendToApp);
}

}  // namespace

ProfileDefaults profile_defaults(const Profile& profile) {
    const ProfileGestures& gestures = or_empty(profile.gestures);
    const ProfilePen& pen = or_empty(profile.pen);
    const Fallbacks& fallbacks = or_empty(profile.fallbacks);
    return {
        .delivery = std::string(wire_name(effective_delivery(gestures.delivery))),
        .pan = std::string(wire_name(effective_pan(gestures.pan))),
        .two_finger = std::string(wire_name(effective_two_finger(gestures.two_finger))),
        .view_zoom_locked = gestures.view_zoom_locked.value_or(false),
        .follow_system = follows_system(profile),
        .undo_cancelled_strokes = pen.undo_cancelled_strokes.value_or(true),
        .barrel_roll_rotates_brush = pen.barrel_roll_rotates_brush.value_or(true),
        .buttons_while_hovering = pen.buttons_while_hovering.value_or(true),
        .rotate_step_degrees = effective_rotate_step_degrees(fallbacks.rotate_step_degrees),
        .zoom_step = effective_zoom_step(fallbacks.zoom_step),
    };
}

GestureDelivery effective_delivery(std::optional<std::string_view> delivery) {
    return known_value<GestureDelivery>(delivery).value_or(GestureDelivery::Native);
}

PanDelivery effective_pan(std::optional<std::string_view> pan) {
    return known_value<PanDelivery>(pan).value_or(PanDelivery::Scroll);
}

double effective_rotate_step_degrees(std::optional<double> step) {
    return usable_step_or(step, default_rotate_step_degrees);
}

double effective_zoom_step(std::optional<double> step) { return usable_step_or(step, default_zoom_step); }

bool follows_system(const Profile& profile) { return or_empty(profile.pen).follow_system.value_or(true); }

}  // namespace tavro_input
