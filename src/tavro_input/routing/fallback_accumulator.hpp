#pragma once

#include <tavro_input/reflect/record.hpp>
#include <tavro_input/reflect/ref.hpp>
#include <tavro_input/routing/fallback_steps.hpp>
#include <tavro_input/wire/key_messages.hpp>

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace tavro_input {

struct FallbackCounts {
    std::int32_t zoom = 0;
    std::int32_t rotate = 0;

    bool operator==(const FallbackCounts&) const = default;
};

template <>
inline constexpr auto declaration<FallbackCounts> = record(
    "FallbackCounts",
    "The whole steps of one message, -3 to 3.",
    field("zoom", &FallbackCounts::zoom).doc("Above zero zooms in."),
    field("rotate", &FallbackCounts::rotate).doc("Above zero rotates left."));

struct FallbackOutput {
    FallbackCounts counts{};
    std::vector<KeyShortcutMessage> steps{};
    std::vector<std::string> unavailable{};
};

template <>
inline constexpr auto declaration<FallbackOutput> = record(
    "FallbackOutput",
    "What to press for one message.",
    field("counts", &FallbackOutput::counts),
    field("steps", &FallbackOutput::steps).doc("Zoom first, then rotation."),
    field("unavailable", &FallbackOutput::unavailable)
        .doc("zoom or rotate, when a step has no shortcut; once per gesture."));

/// On a host that delivers the rest of a gesture itself: only the fallback presses.
/// Any thread may call any method, and each is one atomic step.
class FallbackAccumulator : public RefCounted {
public:
    /// Starts afresh before a `began` and after an `ended`; a `cancelled` presses nothing.
    FallbackOutput feed(const GestureMessage& message, const Boxed<Fallbacks>& fallbacks, HostOs host);

    /// Only counts, and never starts afresh. A step size of 0 means the default.
    FallbackCounts feed_deltas(double scale, double rotation, double zoom_step, double rotate_step_degrees);

    void reset();

private:
    struct Axes {
        FallbackAxis zoom = FallbackAxis::zoom();
        FallbackAxis rotation = FallbackAxis::rotation();
    };

    std::mutex mutex_;
    Axes axes_;
};

template <>
inline constexpr auto declaration<FallbackAccumulator> = object(
    "FallbackAccumulator",
    "On the host: turns pinch and rotation into presses of a profile's fallback shortcuts.");

}  // namespace tavro_input
