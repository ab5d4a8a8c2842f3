#include <tavro_input/routing/fallback_steps.hpp>

#include <tavro_input/profile/defaults.hpp>

#include <algorithm>
#include <cmath>
#include <utility>

namespace tavro_input {
namespace {

/// Steps beyond this in one message are dropped, not carried: the app would lag behind the fingers.
constexpr double most_presses = 3;

/// A pinch to nothing, or beyond, counts as this magnification.
constexpr double least_magnification = 0.05;

/// A quotient this close to a whole number is that number: ln 0.8 / ln 1.25 falls a hair short of -1.
constexpr double whole_tolerance = 1e-9;

bool takes_part(double delta) { return std::isfinite(delta) && delta != 0; }

double whole_steps(double quotient) {
    const double nearest = std::round(quotient);
    return std::abs(quotient - nearest) < whole_tolerance ? nearest : std::trunc(quotient);
}

}  // namespace

const std::optional<Shortcut>& fallback_shortcut(const Fallbacks& fallbacks, FallbackKind kind) {
    switch (kind) {
        case FallbackKind::ZoomIn: return fallbacks.zoom_in;
        case FallbackKind::ZoomOut: return fallbacks.zoom_out;
        case FallbackKind::RotateLeft: return fallbacks.rotate_left;
        case FallbackKind::RotateRight: return fallbacks.rotate_right;
    }
    std::unreachable();
}

std::int32_t FallbackAxis::add_scale(double scale, std::optional<double> zoom_step) {
    if (!takes_part(scale)) return 0;
    // Magnifications multiply, so their logarithms add.
    return take_steps(std::log(std::max(1 + scale, least_magnification)), std::log(1 + effective_zoom_step(zoom_step)));
}

std::int32_t FallbackAxis::add_degrees(double degrees, std::optional<double> step_degrees) {
    return takes_part(degrees) ? take_steps(degrees, effective_rotate_step_degrees(step_degrees)) : 0;
}

std::int32_t FallbackAxis::take_steps(double delta, double step) {
    const double gathered = delta + remainder_;
    const double steps = whole_steps(gathered / step);
    const double remainder = gathered - step * steps;

    // A tiny step or a huge delta overflows, which must not spoil the rest of the gesture.
    remainder_ = finite_or_zero(remainder);
    return std::isnan(steps) ? 0 : static_cast<std::int32_t>(std::clamp(steps, -most_presses, most_presses));
}

bool FallbackAxis::has_both_shortcuts(const Fallbacks& fallbacks) const {
    return fallback_shortcut(fallbacks, forward_) && fallback_shortcut(fallbacks, backward_);
}

std::optional<std::string_view> FallbackAxis::report_unavailable() {
    if (std::exchange(reported_, true)) return std::nullopt;
    return name_;
}

double finite_or_zero(double amount) { return std::isfinite(amount) ? amount : 0; }

GesturePhase effective_phase(const GestureMessage& message) {
    using enum GesturePhase;
    const GesturePhase phase = message.phase.value_or(Changed);
    return phase == Tap || phase == Down || phase == Up ? Ended : phase;
}

}  // namespace tavro_input
