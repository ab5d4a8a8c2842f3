#include <tavro_input/routing/fallback_accumulator.hpp>

#include <tavro_input/routing/shortcuts.hpp>

#include <cstdlib>

namespace tavro_input {
namespace {

/// Unlike the router, this reports an axis only once a step lacks the shortcut of its own direction.
void press(FallbackAxis& axis, std::int32_t count, const Fallbacks& fallbacks, HostOs host, FallbackOutput& output) {
    if (count == 0) return;
    if (const std::optional<Shortcut>& shortcut = fallback_shortcut(fallbacks, axis.kind_for(count))) {
        output.steps.insert(
            output.steps.end(), static_cast<std::size_t>(std::abs(count)), resolve_shortcut(*shortcut, host));
    } else if (const auto name = axis.report_unavailable()) {
        output.unavailable.emplace_back(*name);
    }
}

}  // namespace

FallbackOutput
FallbackAccumulator::feed(const GestureMessage& message, const Boxed<Fallbacks>& fallbacks, HostOs host) {
    const std::scoped_lock lock(mutex_);
    const GesturePhase phase = effective_phase(message);
    if (phase == GesturePhase::Cancelled) {
        axes_ = {};
        return {};
    }

    // Worked on apart, and kept only once the output is whole, so that a failure changes nothing.
    Axes axes = phase == GesturePhase::Began ? Axes{} : axes_;
    const Fallbacks& shortcuts = or_empty(fallbacks);
    FallbackOutput output;
    output.counts.zoom = axes.zoom.add_scale(message.scale.value_or(0), shortcuts.zoom_step);
    output.counts.rotate = axes.rotation.add_degrees(message.rotation.value_or(0), shortcuts.rotate_step_degrees);
    press(axes.zoom, output.counts.zoom, shortcuts, host, output);
    press(axes.rotation, output.counts.rotate, shortcuts, host, output);

    axes_ = phase == GesturePhase::Ended ? Axes{} : axes;
    return output;
}

FallbackCounts
FallbackAccumulator::feed_deltas(double scale, double rotation, double zoom_step, double rotate_step_degrees) {
    const std::scoped_lock lock(mutex_);
    return {axes_.zoom.add_scale(scale, zoom_step), axes_.rotation.add_degrees(rotation, rotate_step_degrees)};
}

void FallbackAccumulator::reset() {
    const std::scoped_lock lock(mutex_);
    axes_ = {};
}

}  // namespace tavro_input
