/*
 * Turns each gesture message into an ordered list of host events, remembering between messages
 * which series are open and which small movements are still being gathered. handle() cleans the
 * numbers, takes the lock and runs a Steps object over a copy of the gesture: leftovers are
 * cancelled on Began, then come zoom and rotation, then the pan, then the closing events on Ended.
 * Committing the copy is the last step. finish() takes the same path with only the closing events.
 */
#include <tavro_input/routing/two_finger_router.hpp>

#include <tavro_input/profile/defaults.hpp>
#include <tavro_input/routing/shortcuts.hpp>

#include <algorithm>
#include <cmath>
#include <utility>

namespace tavro_input {
namespace {

using enum GesturePhase;

/// No pinch is free of rotation; less than this is not meant.
constexpr double rotation_dead_zone_degrees = 3.0;

/// Four points, less a rounding error. A shorter drag would be taken for a click.
constexpr double drag_threshold_points = 3.999999999;

// A scale step of 0.5 scrolls by 150 pixels, and one of -0.5 by -150.
constexpr double zoom_scroll_pixels_per_scale = 300;

/// A magnify, a rotation and a pan.
constexpr std::size_t outputs_per_frame = 3;

/// The phase of the next event of a series, which is open from now on.
GesturePhase continue_series(bool& is_open) { return std::exchange(is_open, true) ? Changed : Began; }

// A zoom scroll is included because Ctrl or ⌘ goes with it.
bool presses_keys(const TwoFingerOutput& output) {
    return std::holds_alternative<host_event::ZoomScroll>(output) ||
           std::holds_alternative<host_event::Shortcut>(output);
}

}  // namespace

/// The steps of one call. Each advances the gesture and appends what the host must post for it.
/// They work on a copy of the gesture, which becomes the router's only once every output is in hand,
/// so that a failure on the way leaves the router as it was.
class TwoFingerRouter::Steps {
public:
    explicit Steps(const Gesture& gesture) : gesture_(gesture) { outputs_.reserve(outputs_per_frame); }

    /// Cannot fail.
    std::vector<TwoFingerOutput> commit(Gesture& gesture) && {
        gesture = gesture_;
        return std::move(outputs_);
    }

    void
    zoom_and_rotate(double scale, double rotation, GestureDelivery delivery, const Fallbacks& fallbacks, HostOs host) {
        // An index and not an iterator, since appending may move the vector's storage.
        const auto first = std::ssize(outputs_);
        switch (delivery) {
            case GestureDelivery::Native:
                if (scale != 0) magnify(scale);
                if (rotation != 0) rotate(rotation);
                break;
            // Scrolling can express zoom only, so the rotation is dropped.
            case GestureDelivery::Scroll:
                if (scale != 0) zoom_by_scrolling(scale);
                break;
            case GestureDelivery::Shortcuts:
                if (scale != 0) zoom_by_shortcuts(scale, fallbacks, host);
                if (rotation != 0) rotate_by_shortcuts(rotation, fallbacks, host);
                break;
        }
        // Looks only at what this call added; cancel events from before `first` are left where
        // they are. The release goes in at `first`, ahead of the first key.
        if (std::any_of(outputs_.begin() + first, outputs_.end(), presses_keys)) release_drag_before(first);
    }

    void pan(double dx, double dy, PanDelivery via) {
        // A message without movement must not open a scroll series.
        if (dx == 0 && dy == 0) return;
        if (via == PanDelivery::Scroll) {
            post(host_event::Scroll{dx, dy, continue_series(gesture_.scrolling)});
        } else if (gesture_.drag) {
            // An open drag keeps the delivery that it began with, whatever drag delivery `via`
            // names now.
            post(host_event::PanDrag{*gesture_.drag, dx, dy, Changed});
        } else {
            gather_drag(dx, dy, via);
        }
    }

    // Posts one closing event for each open series and nothing for the rest. Magnify and rotate
    // close before the bracket around them. Rotation or pan still being gathered is dropped
    // unposted, and the reset also starts both fallback axes afresh.
    void end_in_flight(GesturePhase phase) {
        if (gesture_.magnifying) post(host_event::Magnify{0, phase});
        if (gesture_.rotating) post(host_event::Rotate{0, phase});
        if (gesture_.bracket) post(host_event::GestureEnd{*gesture_.bracket});
        if (gesture_.scrolling) post(host_event::Scroll{0, 0, phase});
        if (gesture_.zoom_scrolling) post(host_event::ZoomScroll{0, phase});
        if (gesture_.drag) post(host_event::PanDrag{*gesture_.drag, 0, 0, phase});
        gesture_ = {};
    }

private:
    void post(auto event) { outputs_.emplace_back(std::move(event)); }

    /// One bracket serves both magnify and rotate.
    void open_bracket(GestureSeries series) {
        if (gesture_.bracket) return;
        gesture_.bracket = series;
        post(host_event::GestureBegin{series});
    }

    void magnify(double scale) {
        if (!gesture_.magnifying) {
            gesture_.magnifying = true;
            open_bracket(GestureSeries::Zoom);
            // The first scale of a gesture yields up to three events: GestureBegin, Began with 0,
            // and Changed with the scale.
            post(host_event::Magnify{0, Began});
        }
        post(host_event::Magnify{scale, Changed});
    }

    void rotate(double degrees) {
        if (!gesture_.rotating) {
            // Steps of 1.5 and 1 degrees add up to 2.5 and post nothing. Another 1 makes 3.5,
            // which passes 3 and goes out whole as one Changed. Turning back subtracts, so jitter
            // cancels out. Once rotating, each step is posted directly.
            gesture_.rotation_pending += degrees;
            if (std::abs(gesture_.rotation_pending) < rotation_dead_zone_degrees) return;
            degrees = std::exchange(gesture_.rotation_pending, 0);
            gesture_.rotating = true;
            open_bracket(GestureSeries::Rotation);
            post(host_event::Rotate{0, Began});
        }
        post(host_event::Rotate{degrees, Changed});
    }

    /// A scale too large to scroll by counts as none.
    void zoom_by_scrolling(double scale) {
        const double pixels = finite_or_zero(scale * zoom_scroll_pixels_per_scale);
        // The series is marked open only when an event is really posted, so a zero step cannot
        // leave a scroll to be closed later.
        if (pixels != 0) post(host_event::ZoomScroll{pixels, continue_series(gesture_.zoom_scrolling)});
    }

    void zoom_by_shortcuts(double scale, const Fallbacks& fallbacks, HostOs host) {
        FallbackAxis& axis = gesture_.zoom;
        // One shortcut of the pair is not enough, as a gesture can turn round at any moment.
        if (axis.has_both_shortcuts(fallbacks)) {
            press(axis, axis.add_scale(scale, fallbacks.zoom_step), fallbacks, host);
        } else {
            report_unavailable(axis);
            zoom_by_scrolling(scale);
        }
    }

    void rotate_by_shortcuts(double degrees, const Fallbacks& fallbacks, HostOs host) {
        FallbackAxis& axis = gesture_.rotation;
        if (axis.has_both_shortcuts(fallbacks)) {
            press(axis, axis.add_degrees(degrees, fallbacks.rotate_step_degrees), fallbacks, host);
        } else {
            report_unavailable(axis);
        }
    }

    void press(const FallbackAxis& axis, std::int32_t count, const Fallbacks& fallbacks, HostOs host) {
        const FallbackKind kind = axis.kind_for(count);
        // The sign has done its work in kind_for(), so only the size counts here: -2 gives two
        // presses, and 0 gives none.
        for (std::int32_t left = std::abs(count); left > 0; --left) {
            // The dereference relies on the callers' has_both_shortcuts() check. Do not call
            // press() without it.
            post(host_event::Shortcut{kind, resolve_shortcut(*fallback_shortcut(fallbacks, kind), host)});
        }
    }

    void report_unavailable(FallbackAxis& axis) {
        // The axis decides whether there is anything to report, and no name means no event.
        if (const auto name = axis.report_unavailable()) post(host_event::FallbackUnavailable{std::string(*name)});
    }

    void gather_drag(double dx, double dy, PanDelivery via) {
        double& pending_dx = gesture_.pan_pending_dx;
        double& pending_dy = gesture_.pan_pending_dy;
        pending_dx += dx;
        pending_dy += dy;
        // Measures the straight line from the start, not the path. Moves of (3, 0) and (0, 3) give
        // about 4.24 points, so the drag begins with (3, 3) and no movement is lost.
        if (std::sqrt(pending_dx * pending_dx + pending_dy * pending_dy) < drag_threshold_points) return;
        gesture_.drag = via;
        post(host_event::PanDrag{via, std::exchange(pending_dx, 0), std::exchange(pending_dy, 0), Began});
    }

    /// Keys must not be pressed while a button or Space is held, so the drag lets go first.
    void release_drag_before(std::ptrdiff_t position) {
        // Cleared even if no drag is open. After a key press, the pan must cover the full
        // threshold again before a drag starts.
        gesture_.pan_pending_dx = 0;
        gesture_.pan_pending_dy = 0;
        if (const auto drag = std::exchange(gesture_.drag, std::nullopt)) {
            outputs_.emplace(outputs_.begin() + position, host_event::PanDrag{*drag, 0, 0, Ended});
        }
    }

    Gesture gesture_;
    std::vector<TwoFingerOutput> outputs_;
};

std::vector<TwoFingerOutput> TwoFingerRouter::handle(
    const GestureMessage& message,
    std::optional<std::string_view> delivery,
    std::optional<std::string_view> pan,
    const Boxed<Fallbacks>& fallbacks,
    double pan_scale,
    HostOs host) {
    const GesturePhase phase = effective_phase(message);
    // Any deltas in a cancelled message are ignored. This must stay ahead of the lock below,
    // because finish() locks the same mutex.
    if (phase == Cancelled) return finish(Cancelled);
    const double to_screen = std::isfinite(pan_scale) ? pan_scale : 1;
    // Checked after the multiplication, because two finite numbers can still overflow to infinity.
    // A missing delta counts as 0.
    const auto on_screen = [&](std::optional<double> delta) { return finite_or_zero(delta.value_or(0) * to_screen); };

    const std::scoped_lock lock(mutex_);
    Steps steps(gesture_);
    // Runs first, so that the cancel events of the old gesture come before anything of the new
    // one.
    if (phase == Began) steps.end_in_flight(Cancelled);
    steps.zoom_and_rotate(finite_or_zero(message.scale.value_or(0)), finite_or_zero(message.rotation.value_or(0)),
                          effective_delivery(delivery), or_empty(fallbacks), host);
    // Comes after the zoom, whose keys may have just ended the drag. This message's movement then
    // counts towards a new one.
    steps.pan(on_screen(message.dx), on_screen(message.dy), effective_pan(pan));
    // The last message's own movement is posted before the series close.
    if (phase == Ended) steps.end_in_flight(Ended);
    return std::move(steps).commit(gesture_);
}

std::vector<TwoFingerOutput> TwoFingerRouter::finish(GesturePhase phase) {
    const std::scoped_lock lock(mutex_);
    Steps steps(gesture_);
    // With nothing open this posts nothing, so calling finish() twice is harmless.
    steps.end_in_flight(phase);
    return std::move(steps).commit(gesture_);
}

}  // namespace tavro_input
