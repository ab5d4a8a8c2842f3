#pragma once

#include <tavro_input/model/error.hpp>
#include <tavro_input/profile/settings.hpp>
#include <tavro_input/reflect/record.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavro_input {

/// The version of the profile format, and of the snapshot and store file that hold profiles.
inline constexpr std::uint32_t profile_schema = 1;

struct QuickKey {
    std::string id{};
    std::string name{};
    std::optional<std::string> icon{};
    std::optional<std::string> color{};
    ProfileAction action{};
    std::optional<bool> auto_repeat{};
    std::optional<std::string> extra{};

    bool operator==(const QuickKey&) const = default;
};

template <>
inline constexpr auto declaration<QuickKey> = record(
    "QuickKey",
    "One button among the tablet's controls.",
    field("id", &QuickKey::id).or_default(),
    field("name", &QuickKey::name).or_default(),
    field("icon", &QuickKey::icon).doc("A name from the shared icon set; absent shows text only."),
    field("color", &QuickKey::color).doc("A KeyColor name; one from a newer version is kept."),
    field("action", &QuickKey::action),
    field("auto_repeat", &QuickKey::auto_repeat).json("repeat").doc("Repeats while held; absent is false."),
    unknown_members(&QuickKey::extra));

struct ProfileGroup {
    std::string id{};
    std::string name{};
    std::vector<QuickKey> keys{};
    std::optional<std::string> extra{};

    bool operator==(const ProfileGroup&) const = default;
};

template <>
inline constexpr auto declaration<ProfileGroup> = record(
    "ProfileGroup",
    "A named group of Quick Keys.",
    field("id", &ProfileGroup::id).or_default(),
    field("name", &ProfileGroup::name).or_default(),
    field("keys", &ProfileGroup::keys).or_default(),
    unknown_members(&ProfileGroup::extra));

/// Each `extra` holds the JSON members that this version does not know, as the text of one object.
/// One that a caller sets can shadow a known member, and writes nothing unless it reads as an object.
struct Profile {
    std::uint32_t schema = profile_schema;
    std::string app_key{};
    std::optional<std::vector<std::string>> aliases{};
    std::string name{};
    std::optional<std::string> preset{};
    std::string updated_at{};
    std::vector<ProfileGroup> groups{};
    Boxed<ProfileGestures> gestures{};
    Boxed<ProfilePen> pen{};
    Boxed<Fallbacks> fallbacks{};
    std::optional<std::string> extra{};

    bool operator==(const Profile&) const = default;
};

template <>
inline constexpr auto declaration<Profile> = record(
    "Profile",
    "What the tablet's controls do in one app.",
    field("schema", &Profile::schema),
    field("app_key", &Profile::app_key).doc("A Mac bundle ID, a Windows executable, or * for every other app."),
    field("aliases", &Profile::aliases).doc("Other app keys that it applies to."),
    field("name", &Profile::name),
    field("preset", &Profile::preset).doc("The id of the preset that it started from."),
    field("updated_at", &Profile::updated_at).doc("RFC 3339 time of the last edit; the last writer wins."),
    field("groups", &Profile::groups),
    field("gestures", &Profile::gestures),
    field("pen", &Profile::pen),
    field("fallbacks", &Profile::fallbacks),
    unknown_members(&Profile::extra));

/// Fails with InvalidJson for a syntax error and InvalidProfile for a wrong shape. Does not validate.
[[nodiscard]] Result<Profile> decode_profile(std::string_view json);

std::string encode_profile(const Profile& profile);

}  // namespace tavro_input
