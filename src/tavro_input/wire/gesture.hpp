/*
 * Describes a gesture as one flat message whose kind decides which of the other members matter.
 * The declarations tie each enumerator and member to its JSON name, and the decoder and encoder
 * work from them. What a kind requires is not in the record but in validate_gesture, which
 * decode_gesture runs and encode_gesture does not, so a sender that wants the check must call it
 * first.
 */
#pragma once

#include <tavro_input/json/rules.hpp>
#include <tavro_input/model/error.hpp>
#include <tavro_input/model/vocabulary.hpp>
#include <tavro_input/reflect/enumeration.hpp>
#include <tavro_input/reflect/record.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavro_input {

// A new kind needs a name in the declaration below and a case in the check behind
// validate_gesture.
enum class GestureKind : std::uint8_t { Scroll, Zoom, Action, TwoFinger, Click };

template <>
inline constexpr auto declaration<GestureKind> = enumeration<GestureKind>(
    "GestureKind",
    "The kind of a gesture message. The last two need the twoFinger capability.",
    {
        {GestureKind::Scroll, "scroll"},
        {GestureKind::Zoom, "zoom"},
        {GestureKind::Action, "action"},
        {GestureKind::TwoFinger, "twoFinger"},
        {GestureKind::Click, "click"},
    });

// Which phases are valid depends on the kind. Scroll and zoom take Began, Changed, Ended or none
// at all; twoFinger needs one of those or Cancelled; a click needs Tap, Down or Up.
enum class GesturePhase : std::uint8_t { Began, Changed, Ended, Cancelled, Tap, Down, Up };

template <>
inline constexpr auto declaration<GesturePhase> = enumeration<GesturePhase>(
    "GesturePhase",
    "Where a gesture stands. The last three are for clicks.",
    {
        {GesturePhase::Began, "began"},
        {GesturePhase::Changed, "changed"},
        {GesturePhase::Ended, "ended"},
        {GesturePhase::Cancelled, "cancelled"},
        {GesturePhase::Tap, "tap"},
        {GesturePhase::Down, "down"},
        {GesturePhase::Up, "up"},
    });

// Required when the kind is Action; the other kinds are not checked for it.
enum class GestureAction : std::uint8_t { Undo, Redo };

template <>
inline constexpr auto declaration<GestureAction> = enumeration<GestureAction>(
    "GestureAction",
    "An action that the host turns into the front app's own shortcut.",
    {
        {GestureAction::Undo, "undo"},
        {GestureAction::Redo, "redo"},
    });

// An empty optional means that the member was absent, which is not the same as zero. Members that
// a kind does not use are mostly let through: an action with x at 2 is valid, but one with an
// infinite dx is not, because the change values are checked for each kind.
struct GestureMessage {
    GestureKind kind = GestureKind::Scroll;
    std::optional<GesturePhase> phase{};
    std::optional<double> scale{};
    std::optional<double> rotation{};
    std::optional<double> dx{};
    std::optional<double> dy{};
    std::optional<double> delta{};
    std::optional<double> x{};
    std::optional<double> y{};
    // Checked only for twoFinger, where it may be absent but must otherwise hold exactly four
    // values from 0 to 1. For example, 0.2, 0.5, 0.8, 0.5 puts two fingers side by side at half
    // the height.
    std::optional<std::vector<double>> contacts{};
    std::optional<GestureAction> action{};
    std::optional<MouseButton> button{};

    // Compares absent and zero as different. A message that holds a NaN is not equal even to
    // itself.
    bool operator==(const GestureMessage&) const = default;
};

// The encoder writes members in the order given here, so moving a field changes the text that is
// sent. The names are the wire format: renaming a C++ member is harmless, but changing the quoted
// name breaks peers.
template <>
inline constexpr auto declaration<GestureMessage> = record(
    "GestureMessage",
    "One frame of a touch gesture. Changes count from the message before.",
    field("kind", &GestureMessage::kind),
    field("phase", &GestureMessage::phase),
    field("scale", &GestureMessage::scale).rule<json::CanonicalNumber>().doc("Magnification change; 0 is none."),
    field("rotation", &GestureMessage::rotation).rule<json::CanonicalNumber>().doc("Degrees counter-clockwise."),
    field("dx", &GestureMessage::dx).rule<json::CanonicalNumber>().doc("Pan, in points of the tablet's view."),
    field("dy", &GestureMessage::dy).rule<json::CanonicalNumber>(),
    field("delta", &GestureMessage::delta).rule<json::CanonicalNumber>().doc("For zoom: the scale change."),
    field("x", &GestureMessage::x).rule<json::CanonicalNumber>().doc("0 to 1 across the streamed picture."),
    field("y", &GestureMessage::y).rule<json::CanonicalNumber>(),
    field("contacts", &GestureMessage::contacts).rule<json::CanonicalNumber>().doc("x1, y1, x2, y2, like x."),
    field("action", &GestureMessage::action),
    field("button", &GestureMessage::button));

/// Also validates.
[[nodiscard]] Result<GestureMessage> decode_gesture(std::string_view json);

/// Takes any message; a number that is not finite becomes null.
std::string encode_gesture(const GestureMessage& message);

/// Fails with InvalidMessage unless the message has what its kind needs, within range.
[[nodiscard]] Result<void> validate_gesture(const GestureMessage& message);

}  // namespace tavro_input
