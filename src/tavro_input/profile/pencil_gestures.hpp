/*
 * Defines the inputs and the result of resolving a Pencil gesture, with the declarations that
 * their JSON and buffer forms are derived from. Two enumerations name the gesture and the tablet's
 * setting. The result is a variant of small records, each declared with a constant `type` that
 * tells them apart.
 */
#pragma once

// What the client does when the user double-taps or squeezes the Pencil.

#include <tavro_input/profile/profile.hpp>
#include <tavro_input/reflect/enumeration.hpp>
#include <tavro_input/reflect/record.hpp>

#include <cstdint>
#include <variant>

namespace tavro_input {

enum class PencilGesture : std::uint8_t { DoubleTap, Squeeze };

// The strings are the external names. An enumerator can be renamed in C++ without touching them,
// but changing a string changes the format.
template <>
inline constexpr auto declaration<PencilGesture> = enumeration<PencilGesture>(
    "PencilGesture",
    "A gesture made on the Pencil itself.",
    {
        {PencilGesture::DoubleTap, "doubleTap"},
        {PencilGesture::Squeeze, "squeeze"},
    });

// Several values share one response: the three Show values all lead to Palette, while Ignore,
// RunSystemShortcut and Unknown all lead to Nothing.
enum class PencilSystemPreference : std::uint8_t {
    Ignore,
    SwitchEraser,
    SwitchPrevious,
    ShowColorPalette,
    ShowInkAttributes,
    ShowContextualPalette,
    RunSystemShortcut,
    Unknown
};

template <>
inline constexpr auto declaration<PencilSystemPreference> = enumeration<PencilSystemPreference>(
    "PencilSystemPreference",
    "The tablet's own setting for a Pencil gesture.",
    {
        {PencilSystemPreference::Ignore, "ignore"},
        {PencilSystemPreference::SwitchEraser, "switchEraser"},
        {PencilSystemPreference::SwitchPrevious, "switchPrevious"},
        {PencilSystemPreference::ShowColorPalette, "showColorPalette"},
        {PencilSystemPreference::ShowInkAttributes, "showInkAttributes"},
        {PencilSystemPreference::ShowContextualPalette, "showContextualPalette"},
        {PencilSystemPreference::RunSystemShortcut, "runSystemShortcut"},
        {PencilSystemPreference::Unknown, "unknown"},
    });

namespace pencil_response {

// The first alternative of PencilResponse, so a default-constructed response is Nothing. The empty
// structs exist to be distinct types that a visitor can tell apart.
struct Nothing {};
struct EraserSwap {};
struct PreviousTool {};
struct Palette {};
// Holds the action by value, so the response does not refer back to the profile that it came from.
struct Perform {
    ProfileAction action{};
};

}  // namespace pencil_response

template <>
inline constexpr auto declaration<pencil_response::Nothing> = record(
    "Nothing",
    "Nothing happens.",
    constant("type", "nothing"));

template <>
inline constexpr auto declaration<pencil_response::EraserSwap> = record(
    "EraserSwap",
    "Swap between pen and eraser.",
    constant("type", "eraserSwap"));

template <>
inline constexpr auto declaration<pencil_response::PreviousTool> = record(
    "PreviousTool",
    "Go back to the tool used before.",
    constant("type", "previousTool"));

template <>
inline constexpr auto declaration<pencil_response::Palette> = record(
    "Palette",
    "Show the Quick Keys at the Pencil.",
    constant("type", "palette"));

// The action keeps its own `type` one level down, inside `action`, so it does not collide with the
// constant `type` of the response.
template <>
inline constexpr auto declaration<pencil_response::Perform> = record(
    "Perform",
    "Run an action of the profile.",
    constant("type", "perform"),
    field("action", &pencil_response::Perform::action));

using PencilResponse = std::variant<pencil_response::Nothing,
                                    pencil_response::EraserSwap,
                                    pencil_response::PreviousTool,
                                    pencil_response::Palette,
                                    pencil_response::Perform>;

// The alternatives are not listed here: they are the types of the variant, and each one has its
// own record declaration above.
template <>
inline constexpr auto declaration<PencilResponse> = choice(
    "PencilResponse",
    "What a client does for a Pencil gesture.");

/// The tablet's setting decides, unless the profile says not to follow the system.
PencilResponse pencil_gesture_response(const Profile& profile, PencilGesture gesture, PencilSystemPreference system);

}  // namespace tavro_input
