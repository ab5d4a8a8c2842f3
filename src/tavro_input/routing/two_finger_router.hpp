#pragma once

#include <tavro_input/reflect/ref.hpp>
#include <tavro_input/routing/fallback_steps.hpp>
#include <tavro_input/routing/two_finger_output.hpp>

#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

namespace tavro_input {

/// On the host, one per connection: turns `twoFinger` messages into the events that the front app's
/// profile asks for. It posts nothing itself; the host posts what it returns, in order.
/// Any thread may call any method, and each is one atomic step.
class TwoFingerRouter : public RefCounted {
public:
    /// `delivery`, `pan` and `fallbacks` are the profile's own. `pan_scale` is screen points per
    /// tablet point. A `began` first cancels whatever a lost `ended` left open. A delta that is not
    /// finite, as sent or once scaled, counts as none, so every number handed back is finite.
    std::vector<TwoFingerOutput> handle(
        const GestureMessage& message,
        std::optional<std::string_view> delivery,
        std::optional<std::string_view> pan,
        const Boxed<Fallbacks>& fallbacks,
        double pan_scale,
        HostOs host);

    /// Closes all that is open with `phase`: for a disconnect, or a new front app in mid-gesture.
    std::vector<TwoFingerOutput> finish(GesturePhase phase);

private:
    /// What must be remembered from one message of a gesture to the next.
    struct Gesture {
        std::optional<GestureSeries> bracket{};
        bool magnifying = false;
        bool rotating = false;
        bool scrolling = false;
        bool zoom_scrolling = false;
        std::optional<PanDelivery> drag{};

        double rotation_pending = 0;  ///< Gathered inside the dead zone.
        double pan_pending_dx = 0;    ///< Gathered before a drag starts.
        double pan_pending_dy = 0;
        FallbackAxis zoom = FallbackAxis::zoom();
        FallbackAxis rotation = FallbackAxis::rotation();
    };

    class Steps;

    std::mutex mutex_;
    Gesture gesture_;
};

template <>
inline constexpr auto declaration<TwoFingerRouter> = object(
    "TwoFingerRouter",
    "On the host: turns one connection's twoFinger messages into the events to post.");

}  // namespace tavro_input
