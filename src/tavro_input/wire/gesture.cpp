/*
 * Turns gesture messages into JSON and back, and checks them. decode_gesture parses first and then
 * runs validate_gesture, while encode_gesture writes whatever it is given. The check looks at the
 * change values whatever the kind, then branches on the kind. Each step returns the first fault it
 * finds as text, or nothing, and validate_gesture turns that text into the error.
 */
#include <tavro_input/wire/gesture.hpp>

#include <tavro_input/text/message.hpp>
#include <tavro_input/text/number.hpp>
#include <tavro_input/wire/codec.hpp>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace tavro_input {
namespace {

using enum GesturePhase;

/// What is wrong, if anything.
using Fault = std::optional<std::string>;

// Covers only the values without a fixed range. The name is paired with each value so that the
// error can say which one failed.
Fault check_deltas(const GestureMessage& message) {
    using Delta = std::pair<std::string_view, std::optional<double>>;
    for (const auto& [name, value] :
         {Delta{"scale", message.scale}, Delta{"rotation", message.rotation}, Delta{"dx", message.dx},
          Delta{"dy", message.dy}, Delta{"delta", message.delta}}) {
        if (value && !std::isfinite(*value)) return interpolate("gesture {} is not finite", name);
    }
    return std::nullopt;
}

// A missing phase is a fault here too, so a caller for which the phase is optional must test for
// it first.
Fault check_phase(const GestureMessage& message, std::initializer_list<GesturePhase> allowed) {
    if (message.phase && std::ranges::count(allowed, *message.phase) > 0) return std::nullopt;
    const Name kind = variant_of(message.kind).name();
    if (!message.phase) return interpolate("{} gesture needs a phase", kind.view());
    return interpolate("phase {} is not valid for a {} gesture", variant_of(*message.phase).name().view(), kind.view());
}

Fault check_coordinate(std::string_view name, std::optional<double> value) {
    // An absent value passes, so a kind that needs the coordinate must ask for it separately. The
    // test names what is accepted because NaN compares false with everything and so ends up as a
    // fault; check_deltas does not look at x, y or contacts.
    if (!value || (*value >= 0 && *value <= 1)) return std::nullopt;
    return interpolate("gesture {} {} is outside 0...1", name, plain_decimal(*value));
}

Fault check_position(const GestureMessage& message) {
    if (Fault fault = check_coordinate("x", message.x)) return fault;
    return check_coordinate("y", message.y);
}

Fault check_contacts(const std::vector<double>& contacts) {
    // The count comes first, so that four coordinates stand for two whole points.
    if (contacts.size() != 4) return interpolate("twoFinger contacts has {} values, not 4", contacts.size());
    for (const double coordinate : contacts) {
        if (Fault fault = check_coordinate("contact", coordinate)) return fault;
    }
    return std::nullopt;
}

Fault check_scroll_or_zoom(const GestureMessage& message) {
    // These kinds may come without a phase, but a phase that is given must be one of the three.
    if (message.phase) {
        if (Fault fault = check_phase(message, {Began, Changed, Ended})) return fault;
    }
    return check_position(message);
}

Fault check_two_finger(const GestureMessage& message) {
    if (Fault fault = check_phase(message, {Began, Changed, Ended, Cancelled})) return fault;
    if (Fault fault = check_position(message)) return fault;
    return message.contacts ? check_contacts(*message.contacts) : std::nullopt;
}

// A click is the only kind that must have a position. x is asked for before the range checks and y
// after them, so with x at 2 and no y the error is about x.
Fault check_click(const GestureMessage& message) {
    if (Fault fault = check_phase(message, {Tap, Down, Up})) return fault;
    if (!message.button) return "click gesture needs a button";
    if (!message.x) return "gesture needs x";
    if (Fault fault = check_position(message)) return fault;
    return message.y ? Fault() : "gesture needs y";
}

Fault check(const GestureMessage& message) {
    if (Fault fault = check_deltas(message)) return fault;
    switch (message.kind) {
        case GestureKind::Scroll:
        case GestureKind::Zoom: return check_scroll_or_zoom(message);
        // Phase, position and contacts are not looked at for an action.
        case GestureKind::Action: return message.action ? Fault() : "action gesture needs an action";
        case GestureKind::TwoFinger: return check_two_finger(message);
        case GestureKind::Click: return check_click(message);
    }
    // Reached only by a value outside the enumeration, which is undefined behaviour. A new kind
    // needs its own case above.
    std::unreachable();
}

}  // namespace

Result<GestureMessage> decode_gesture(std::string_view json) { return decode_message(json, validate_gesture); }

std::string encode_gesture(const GestureMessage& message) { return json::write(message); }

Result<void> validate_gesture(const GestureMessage& message) {
    if (Fault fault = check(message)) return invalid_message(std::move(*fault));
    return {};
}

}  // namespace tavro_input
