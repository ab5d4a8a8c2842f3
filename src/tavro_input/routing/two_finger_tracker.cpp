/*
 * Measures each pair of touches against the last frame kept and reports the difference as a
 * gesture message. touches scales the fractions to view points, then under the mutex either starts
 * a gesture, restarts the measurement after a resize, or reports the motion since the kept frame.
 * stop clears that frame, so the next touches begins a new gesture. last_ is the state all of them
 * share: its presence means a gesture is active.
 */
#include <tavro_input/routing/two_finger_tracker.hpp>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

// Both ends must compute alike, so the order of floating-point operations here is part of the protocol.

namespace tavro_input {
namespace {

using Point = TouchFrame::Point;

constexpr double size_tolerance_points = 1e-9;

/// Closer than this, two fingers give no trustworthy distance or angle.
constexpr double least_spread_points = 1.0;

constexpr double degrees_per_radian = 57.29577951308232;

struct Motion {
    // The change between two frames, with all zeros for no motion. scale is relative, so 0.5 means
    // the fingers are half as far apart again; rotation is in degrees, dx and dy in view points.
    double scale = 0;
    double rotation = 0;
    double dx = 0;
    double dy = 0;
};

bool all_finite(std::initializer_list<double> numbers) {
    return std::ranges::all_of(numbers, [](double number) { return std::isfinite(number); });
}

/// An argument that is not finite makes its scaled coordinate so too.
bool is_valid(const TouchFrame& frame) {
    // A NaN size fails these comparisons too, so it is turned down like an empty one.
    return frame.width > 0 && frame.height > 0 &&
           all_finite({frame.first.x, frame.first.y, frame.second.x, frame.second.y});
}

bool was_resized(const TouchFrame& from, const TouchFrame& to) {
    return std::abs(to.width - from.width) > size_tolerance_points ||
           std::abs(to.height - from.height) > size_tolerance_points;
}

double distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

/// The touch system may list the fingers in either order; the shorter way is the one they went.
bool fingers_are_swapped(const TouchFrame& from, const TouchFrame& to) {
    // The comparison is strict, so a tie keeps the order given. If the fingers were at (0,0) and
    // (10,0) and now read (10,0) and (0,0), the sums are 20 and 0, and they count as swapped.
    return distance(to.first, from.first) + distance(to.second, from.second) >
           distance(to.first, from.second) + distance(to.second, from.first);
}

Point centroid(const TouchFrame& frame) {
    return {(frame.first.x + frame.second.x) / 2, (frame.first.y + frame.second.y) / 2};
}

/// Counter-clockwise, on a view whose y grows downward.
double angle_degrees(const TouchFrame& frame) {
    // The y difference is negated to undo the downward axis: a second finger 10 points straight
    // above the first has a y difference of -10 and gives 90 degrees.
    return std::atan2(-(frame.second.y - frame.first.y), frame.second.x - frame.first.x) * degrees_per_radian;
}

// Takes a difference of two atan2 angles, which lies within -360 to 360, so one correction is
// enough to bring it above -180 and up to 180. Going from 170 to -170 gives -340, which becomes a
// turn of 20.
double shorter_turn(double degrees) {
    if (degrees > 180) return degrees - 360;
    if (degrees <= -180) return degrees + 360;
    return degrees;
}

Motion motion_between(const TouchFrame& from, const TouchFrame& to) {
    Motion motion{.dx = centroid(to).x - centroid(from).x, .dy = centroid(to).y - centroid(from).y};
    const double old_spread = distance(from.second, from.first);
    const double new_spread = distance(to.second, to.first);
    // If either spread is too small, scale and rotation stay 0 and only the shift of the centroid
    // is reported. This also keeps the division below from meeting zero. A spread going from 100
    // to 150 points gives a scale of 0.5.
    if (old_spread >= least_spread_points && new_spread >= least_spread_points) {
        motion.scale = new_spread / old_spread - 1;
        motion.rotation = shorter_turn(angle_degrees(to) - angle_degrees(from));
    }
    return motion;
}

GestureMessage message_for(GesturePhase phase, const Motion& motion, const TouchFrame& frame) {
    // Positions go out as shares of the picture, and a finger beyond its edge is reported at the
    // edge.
    const auto clamped = [](double share) { return std::min(1.0, std::max(0.0, share)); };
    const auto across = [&](Point point) { return clamped(point.x / frame.width); };
    const auto down = [&](Point point) { return clamped(point.y / frame.height); };
    return {
        .kind = GestureKind::TwoFinger,
        .phase = phase,
        .scale = motion.scale,
        .rotation = motion.rotation,
        .dx = motion.dx,
        .dy = motion.dy,
        .x = across(centroid(frame)),
        .y = down(centroid(frame)),
        .contacts = std::vector{across(frame.first), down(frame.first), across(frame.second), down(frame.second)},
    };
}

}  // namespace

std::optional<GestureMessage>
TwoFingerTracker::touches(double x1, double y1, double x2, double y2, double width, double height) {
    TouchFrame frame{{x1 * width, y1 * height}, {x2 * width, y2 * height}, width, height};
    if (!is_valid(frame)) return std::nullopt;

    const std::scoped_lock lock(mutex_);
    // Each message is made before the frame is kept, so that a failure changes nothing.
    if (!last_) {
        GestureMessage began = message_for(GesturePhase::Began, {}, frame);
        last_ = frame;
        return began;
    }
    if (was_resized(*last_, frame)) {
        last_ = frame;
        return std::nullopt;
    }
    // The swap comes before the comparison and before the frame is kept, so the order of last_ and
    // of the contacts sent stays steady through a gesture.
    if (fingers_are_swapped(*last_, frame)) std::swap(frame.first, frame.second);
    if (frame.first == last_->first && frame.second == last_->second) return std::nullopt;

    const Motion motion = motion_between(*last_, frame);
    // Finite coordinates can still overflow when added, subtracted or divided. Returning here
    // leaves last_ alone, so the next frame is measured from the older one.
    if (!all_finite({motion.scale, motion.rotation, motion.dx, motion.dy})) return std::nullopt;
    GestureMessage changed = message_for(GesturePhase::Changed, motion, frame);
    last_ = frame;
    return changed;
}

bool TwoFingerTracker::is_active() const {
    const std::scoped_lock lock(mutex_);
    return last_.has_value();
}

std::optional<GestureMessage> TwoFingerTracker::stop(GesturePhase phase) {
    const std::scoped_lock lock(mutex_);
    // The exchange tests and clears in one step, so a second end or cancel finds nothing and sends
    // nothing.
    if (!std::exchange(last_, std::nullopt)) return std::nullopt;
    return GestureMessage{.kind = GestureKind::TwoFinger, .phase = phase};
}

}  // namespace tavro_input
