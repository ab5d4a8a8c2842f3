#pragma once

// What a setting means when it is absent, unknown to this version, or unusable.

#include <tavro_input/model/vocabulary.hpp>
#include <tavro_input/profile/profile.hpp>
#include <tavro_input/reflect/record.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace tavro_input {

struct ProfileDefaults {
    std::string delivery{};
    std::string pan{};
    std::string two_finger{};
    bool view_zoom_locked = false;
    bool follow_system = false;
    bool undo_cancelled_strokes = false;
    bool barrel_roll_rotates_brush = false;
    bool buttons_while_hovering = false;
    double rotate_step_degrees = 0;
    double zoom_step = 0;

    bool operator==(const ProfileDefaults&) const = default;
};

template <>
inline constexpr auto declaration<ProfileDefaults> = record(
    "ProfileDefaults",
    "A profile's settings after the schema defaults; unknown enum values count as absent.",
    field("delivery", &ProfileDefaults::delivery),
    field("pan", &ProfileDefaults::pan),
    field("two_finger", &ProfileDefaults::two_finger),
    field("view_zoom_locked", &ProfileDefaults::view_zoom_locked),
    field("follow_system", &ProfileDefaults::follow_system),
    field("undo_cancelled_strokes", &ProfileDefaults::undo_cancelled_strokes),
    field("barrel_roll_rotates_brush", &ProfileDefaults::barrel_roll_rotates_brush),
    field("buttons_while_hovering", &ProfileDefaults::buttons_while_hovering),
    field("rotate_step_degrees", &ProfileDefaults::rotate_step_degrees),
    field("zoom_step", &ProfileDefaults::zoom_step));

ProfileDefaults profile_defaults(const Profile& profile);

GestureDelivery effective_delivery(std::optional<std::string_view> delivery);
PanDelivery effective_pan(std::optional<std::string_view> pan);

/// A step is usable when it is finite and above zero.
double effective_rotate_step_degrees(std::optional<double> step);
double effective_zoom_step(std::optional<double> step);

/// Whether the tablet's own Pencil setting, rather than the profile, decides a Pencil gesture.
bool follows_system(const Profile& profile);

}  // namespace tavro_input
