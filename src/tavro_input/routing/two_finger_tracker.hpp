#pragma once

#include <tavro_input/reflect/declaration.hpp>
#include <tavro_input/reflect/ref.hpp>
#include <tavro_input/wire/gesture.hpp>

#include <mutex>
#include <optional>

namespace tavro_input {

/// Two touches and the size of the picture under them, all in view points.
struct TouchFrame {
    struct Point {
        double x = 0;
        double y = 0;

        bool operator==(const Point&) const = default;
    };

    Point first{};
    Point second{};
    double width = 0;
    double height = 0;
};

/// On the client: turns two touches, frame by frame, into `twoFinger` messages.
/// Any thread may call any method, and each is one atomic step.
class TwoFingerTracker : public RefCounted {
public:
    /// The points, in either order, run from 0 to 1 across a picture of `width` by `height` points.
    ///
    /// The first frame gives `began`, a later one `changed`. Nothing comes of a frame that did not
    /// move, or whose size is new; the next is then measured from it. A frame is ignored altogether
    /// when its size is empty, or when it or its message would hold a number that is not finite.
    std::optional<GestureMessage> touches(double x1, double y1, double x2, double y2, double width, double height);

    /// The fingers lifted, or the system took the touches away. Nothing when idle.
    std::optional<GestureMessage> end() { return stop(GesturePhase::Ended); }
    std::optional<GestureMessage> cancel() { return stop(GesturePhase::Cancelled); }

    bool is_active() const;

private:
    std::optional<GestureMessage> stop(GesturePhase phase);

    mutable std::mutex mutex_;
    std::optional<TouchFrame> last_;  ///< Absent while idle.
};

template <>
inline constexpr auto declaration<TwoFingerTracker> = object(
    "TwoFingerTracker",
    "On the client: turns two touches per frame into twoFinger gesture messages.");

}  // namespace tavro_input
