/*
 * Models a pen sample with its three one-byte enumerations, and offers the functions that pack a
 * run of samples into a packet and unpack it. The declarations give names and notes to the
 * reflection layer, but the packet layout does not come from them: it is kept with the packing
 * code. Both functions take the same capability flag, which decides whether a sample in the Cancel
 * phase may be carried.
 */
#pragma once

// The pen's samples travel as binary packets: a count byte, then 39 bytes for each.

#include <tavro_input/model/error.hpp>
#include <tavro_input/reflect/enumeration.hpp>
#include <tavro_input/reflect/record.hpp>

#include <cstdint>
#include <span>
#include <vector>

namespace tavro_input {

// In these three enumerations an enumerator's value is its byte in the packet.

enum class PencilPhase : std::uint8_t { Hover, Down, Moved, Up, HoverExit, Cancel };

// These names are tied to bytes by enumerator order, from 0 for hover to 5 for cancel. Inserting
// or reordering a phase would change the packet format.
template <>
inline constexpr auto declaration<PencilPhase> = enumeration<PencilPhase>(
    "PencilPhase",
    "Where a sample stands in a stroke. Cancel, as for a palm, needs the penV2 capability.",
    {
        {PencilPhase::Hover, "hover"},
        {PencilPhase::Down, "down"},
        {PencilPhase::Moved, "moved"},
        {PencilPhase::Up, "up"},
        {PencilPhase::HoverExit, "hoverExit"},
        {PencilPhase::Cancel, "cancel"},
    });

// Finger, with the value 2, is the bound that packets are checked against. A new kind belongs
// after it, and the check must then move along.
enum class PointerKind : std::uint8_t { Pen, Eraser, Finger };

template <>
inline constexpr auto declaration<PointerKind> = enumeration<PointerKind>(
    "PointerKind",
    "What a sample came from.",
    {
        {PointerKind::Pen, "pen"},
        {PointerKind::Eraser, "eraser"},
        {PointerKind::Finger, "finger"},
    });

// As with the kinds, the last enumerator bounds the valid bytes, so 3 is refused.
enum class StrokeButton : std::uint8_t { Left, Right, Middle };

template <>
inline constexpr auto declaration<StrokeButton> = enumeration<StrokeButton>(
    "StrokeButton",
    "The mouse button that a stroke stands for.",
    {
        {StrokeButton::Left, "left"},
        {StrokeButton::Right, "right"},
        {StrokeButton::Middle, "middle"},
    });

// A default sample is valid: a hovering pen with the left button and zeros for numbers. A new
// member does not reach the packet by itself; it also needs an offset in the layout and a larger
// block.
struct PencilSample {
    PencilPhase phase = PencilPhase::Hover;
    PointerKind kind = PointerKind::Pen;
    StrokeButton button = StrokeButton::Left;
    float x = 0;
    float y = 0;
    float force = 0;
    float altitude = 0;
    float azimuth = 0;
    float roll = 0;
    float hover_z = 0;
    // The one number that takes eight bytes in the packet; the floats before it take four.
    double timestamp = 0;

    // Floats are compared exactly. A valid sample still equals itself after a round trip, since
    // its bits are kept and NaN is refused.
    bool operator==(const PencilSample&) const = default;
};

template <>
inline constexpr auto declaration<PencilSample> = record(
    "PencilSample",
    "One sample of the pen. Its numbers must be finite; their ranges are not checked.",
    field("phase", &PencilSample::phase),
    field("kind", &PencilSample::kind),
    field("button", &PencilSample::button),
    field("x", &PencilSample::x).doc("0 to 1 across the streamed picture."),
    field("y", &PencilSample::y),
    field("force", &PencilSample::force).doc("0 to 1, before the pressure curve."),
    field("altitude", &PencilSample::altitude).doc("Radians; pi/2 is upright."),
    field("azimuth", &PencilSample::azimuth).doc("Radians."),
    field("roll", &PencilSample::roll).doc("Radians."),
    field("hover_z", &PencilSample::hover_z).doc("0 to 1 above the screen."),
    field("timestamp", &PencilSample::timestamp).doc("Seconds."));

/// `pen_v2` says whether the host has that capability. Both fail with InvalidBinary, and allocate once.
[[nodiscard]] Result<std::vector<PencilSample>> decode_pencil_packet(std::span<const std::uint8_t> bytes, bool pen_v2);
// An empty span gives a packet of one zero byte, and more than 255 samples are an error.
[[nodiscard]] Result<std::vector<std::uint8_t>> encode_pencil_packet(std::span<const PencilSample> samples,
                                                                     bool pen_v2);

}  // namespace tavro_input
