/*
 * Defines the events that TwoFingerRouter hands back, as plain values gathered in one variant,
 * TwoFingerOutput. Each struct has a declaration that names its fields for serialization. Most
 * events carry a phase, so that the host can follow a series from Began through Changed to its
 * end. The amounts are steps since the event before, not running totals, and the closing event of
 * a series carries zero.
 */
#pragma once

// The events that a host posts for a two-finger gesture. In JSON each is an object whose member
// named after the event holds its main value.

#include <tavro_input/model/vocabulary.hpp>
#include <tavro_input/reflect/enumeration.hpp>
#include <tavro_input/reflect/record.hpp>
#include <tavro_input/routing/fallback_steps.hpp>
#include <tavro_input/wire/gesture.hpp>
#include <tavro_input/wire/key_messages.hpp>

#include <array>
#include <cstdint>
#include <string>
#include <variant>

namespace tavro_input {

// Whichever of magnify and rotate starts first names the bracket. The other then runs inside it
// without opening a second one.
enum class GestureSeries : std::uint8_t { Zoom, Rotation };

template <>
inline constexpr auto declaration<GestureSeries> = enumeration<GestureSeries>(
    "GestureSeries",
    "The trackpad gesture that a native bracket is named after.",
    {
        {GestureSeries::Zoom, "zoom"},
        {GestureSeries::Rotation, "rotation"},
    });

namespace host_event {

struct GestureBegin {
    GestureSeries series{};
};
// Carries the same series as the GestureBegin that it closes, and follows the last magnify or
// rotate event.
struct GestureEnd {
    GestureSeries series{};
};
// Began comes with an amount of 0, and the first real amount follows at once as Changed.
struct Magnify {
    double amount{};
    GesturePhase phase{};
};
// Begins with 0 degrees like Magnify. The first Changed holds all the rotation gathered in the
// dead zone, so it can be larger than one message's share.
struct Rotate {
    double degrees{};
    GesturePhase phase{};
};
// Unlike Magnify, the first event already holds a real delta along with Began.
struct Scroll {
    double dx{};
    double dy{};
    GesturePhase phase{};
};
// Counts as pressing keys, so the router ends an open PanDrag before it posts one.
struct ZoomScroll {
    double dy{};
    GesturePhase phase{};
};
// Began holds the whole distance gathered before the drag started. `via` stays the same from Began
// to the release.
struct PanDrag {
    PanDelivery via{};
    double dx{};
    double dy{};
    GesturePhase phase{};
};
// Holds a single press and has no phase. Three steps of zoom in one message become three of these
// events.
struct Shortcut {
    FallbackKind kind{};
    KeyShortcutMessage message{};
};
// After a missing zoom shortcut the router still zooms by scrolling; a rotation has no such
// substitute.
struct FallbackUnavailable {
    std::string kind{};
};

// Generic, so that Scroll and PanDrag can share it. Each gives its two deltas as one derived
// array, in the order x, y.
inline constexpr auto dx_and_dy = [](const auto& event) { return std::array{event.dx, event.dy}; };

}  // namespace host_event

template <>
inline constexpr auto declaration<host_event::GestureBegin> = record(
    "GestureBegin",
    "Opens the trackpad's gesture bracket.",
    field("series", &host_event::GestureBegin::series).json("gestureBegin"));

template <>
inline constexpr auto declaration<host_event::GestureEnd> = record(
    "GestureEnd",
    "Closes the bracket.",
    field("series", &host_event::GestureEnd::series).json("gestureEnd"));

template <>
inline constexpr auto declaration<host_event::Magnify> = record(
    "Magnify",
    "A trackpad magnify at the centroid.",
    field("amount", &host_event::Magnify::amount).json("magnify"),
    field("phase", &host_event::Magnify::phase));

template <>
inline constexpr auto declaration<host_event::Rotate> = record(
    "Rotate",
    "A trackpad rotation, counter-clockwise.",
    field("degrees", &host_event::Rotate::degrees).json("rotate"),
    field("phase", &host_event::Rotate::phase));

template <>
inline constexpr auto declaration<host_event::Scroll> = record(
    "Scroll",
    "The pan as a scroll, in screen points.",
    field("dx", &host_event::Scroll::dx).buffer_only(),
    field("dy", &host_event::Scroll::dy).buffer_only(),
    derived("scroll", host_event::dx_and_dy),
    field("phase", &host_event::Scroll::phase));

template <>
inline constexpr auto declaration<host_event::ZoomScroll> = record(
    "ZoomScroll",
    "Zoom as Ctrl or ⌘ plus a scroll, in pixels.",
    field("dy", &host_event::ZoomScroll::dy).json("zoomScroll"),
    field("phase", &host_event::ZoomScroll::phase));

template <>
inline constexpr auto declaration<host_event::PanDrag> = record(
    "PanDrag",
    "The pan as a mouse drag. Began: press at the centroid, then move. Changed: move. Else: release.",
    field("via", &host_event::PanDrag::via),
    field("dx", &host_event::PanDrag::dx).buffer_only(),
    field("dy", &host_event::PanDrag::dy).buffer_only(),
    derived("panDrag", host_event::dx_and_dy),
    field("phase", &host_event::PanDrag::phase));

template <>
inline constexpr auto declaration<host_event::Shortcut> = record(
    "Shortcut",
    "One press of a fallback shortcut.",
    field("kind", &host_event::Shortcut::kind).json("shortcut"),
    field("message", &host_event::Shortcut::message));

template <>
inline constexpr auto declaration<host_event::FallbackUnavailable> = record(
    "FallbackUnavailable",
    "The profile lacks a shortcut to zoom or to rotate; once per gesture.",
    field("kind", &host_event::FallbackUnavailable::kind).json("fallbackUnavailable"));

using TwoFingerOutput = std::variant<
    host_event::GestureBegin,
    host_event::GestureEnd,
    host_event::Magnify,
    host_event::Rotate,
    host_event::Scroll,
    host_event::ZoomScroll,
    host_event::PanDrag,
    host_event::Shortcut,
    host_event::FallbackUnavailable>;

// A message can yield several of these, and their order matters: a drag's release, for example,
// comes before the keys that required it.
template <>
inline constexpr auto declaration<TwoFingerOutput> = choice("TwoFingerOutput", "One event for the host to post.");

}  // namespace tavro_input
