#pragma once

// For an app without native gestures, pinch and rotation become presses of its shortcuts. A press
// is a whole step, so small deltas are gathered and the remainder is carried to the next message.

#include <tavro_input/profile/settings.hpp>
#include <tavro_input/reflect/enumeration.hpp>
#include <tavro_input/wire/gesture.hpp>

#include <cstdint>
#include <optional>
#include <string_view>

namespace tavro_input {

enum class FallbackKind : std::uint8_t { ZoomIn, ZoomOut, RotateLeft, RotateRight };

template <>
inline constexpr auto declaration<FallbackKind> = enumeration<FallbackKind>(
    "FallbackKind",
    "Which of a profile's fallback shortcuts.",
    {
        {FallbackKind::ZoomIn, "zoomIn"},
        {FallbackKind::ZoomOut, "zoomOut"},
        {FallbackKind::RotateLeft, "rotateLeft"},
        {FallbackKind::RotateRight, "rotateRight"},
    });

const std::optional<Shortcut>& fallback_shortcut(const Fallbacks& fallbacks, FallbackKind kind);

/// Zoom or rotation, within one gesture.
class FallbackAxis {
public:
    static FallbackAxis zoom() { return {"zoom", FallbackKind::ZoomIn, FallbackKind::ZoomOut}; }
    static FallbackAxis rotation() { return {"rotate", FallbackKind::RotateLeft, FallbackKind::RotateRight}; }

    /// Each adds one message's delta and gives the presses due now, from -3 to 3. A delta that is
    /// zero or not finite adds nothing, and an unusable step size means the default.
    std::int32_t add_scale(double scale, std::optional<double> zoom_step);
    std::int32_t add_degrees(double degrees, std::optional<double> step_degrees);

    FallbackKind kind_for(std::int32_t presses) const { return presses > 0 ? forward_ : backward_; }
    bool has_both_shortcuts(const Fallbacks& fallbacks) const;

    /// The axis's name the first time, for the host is told of a missing shortcut once per gesture.
    std::optional<std::string_view> report_unavailable();

private:
    FallbackAxis(std::string_view name, FallbackKind forward, FallbackKind backward) :
        name_(name), forward_(forward), backward_(backward) {}

    std::int32_t take_steps(double delta, double step);

    std::string_view name_;
    FallbackKind forward_;
    FallbackKind backward_;
    double remainder_ = 0;
    bool reported_ = false;
};

/// How the router and the accumulator take an amount, as sent or once worked out: one that is not
/// finite, an overflow included, counts as no movement. So a host is only ever handed finite numbers.
double finite_or_zero(double amount);

/// How the router and the accumulator take a message's phase: none is `Changed`, and a click's is `Ended`.
GesturePhase effective_phase(const GestureMessage& message);

}  // namespace tavro_input
