/*
 * Carries profile changes between a client and the host in four JSON messages. Two are requests,
 * to store a profile or to forget one; a third tells what now applies to one app; the last holds
 * the whole list, or asks for it when it has no profiles. The change and the snapshot bear a
 * revision number. Each struct has a record declaration that serves both its encoder and its
 * decoder.
 */
#pragma once

// The messages that keep profiles in step. They carry profiles; the store validates them.

#include <tavro_input/json/rules.hpp>
#include <tavro_input/model/error.hpp>
#include <tavro_input/profile/profile.hpp>
#include <tavro_input/reflect/record.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavro_input {

// A request, so it carries no revision, unlike the change and the snapshot below.
struct ProfileUpsertMessage {
    Profile profile{};

    bool operator==(const ProfileUpsertMessage&) const = default;
};

template <>
inline constexpr auto declaration<ProfileUpsertMessage> = record(
    "ProfileUpsertMessage",
    "Asks the host to store a profile.",
    field("profile", &ProfileUpsertMessage::profile));

struct ProfileDeleteMessage {
    std::string app_key{};

    bool operator==(const ProfileDeleteMessage&) const = default;
};

// The JSON name differs from the one given here: app_key is written as appKey.
template <>
inline constexpr auto declaration<ProfileDeleteMessage> = record(
    "ProfileDeleteMessage",
    "Asks the host to forget the user's profile for an app.",
    field("app_key", &ProfileDeleteMessage::app_key));

// The type itself does not enforce the either-or rule. A default value has neither member set, and
// decode_profile_changed would refuse its text, so a sender must fill in exactly one.
struct ProfileChangedMessage {
    std::uint64_t revision = 0;
    std::optional<Profile> profile{};
    std::optional<std::string> deleted{};

    bool operator==(const ProfileChangedMessage&) const = default;
};

// An unset optional is left out of the text, so a change that carries a profile has the members
// revision and profile and no deleted.
template <>
inline constexpr auto declaration<ProfileChangedMessage> = record(
    "ProfileChangedMessage",
    "What applies to one app now. On the wire it has exactly one of profile and deleted.",
    field("revision", &ProfileChangedMessage::revision),
    field("profile", &ProfileChangedMessage::profile).doc("The user's profile or the preset."),
    field("deleted", &ProfileChangedMessage::deleted).doc("The key of an app that has neither."));

// The default value has no profiles and so already serves as a client's request.
struct ProfilesSnapshotMessage {
    // Starts at the library's own schema number, so a snapshot built in code states it without
    // further work.
    std::uint32_t schema = profile_schema;
    std::uint64_t revision = 0;
    std::vector<Profile> profiles{};

    bool operator==(const ProfilesSnapshotMessage&) const = default;
};

/// Needs an array, but drops the entries that do not read as a profile.
struct LenientProfiles {
    // Declared ahead of the record below, whose profiles member names it as its rule.
    static bool read(json::Reader& reader, const json::Value& value, std::vector<Profile>& out);
};

template <>
inline constexpr auto declaration<ProfilesSnapshotMessage> = record(
    "ProfilesSnapshotMessage",
    "Every profile in effect on the host. A client sends one without profiles to ask for it.",
    field("schema", &ProfilesSnapshotMessage::schema).or_default(),
    field("revision", &ProfilesSnapshotMessage::revision).or_default(),
    field("profiles", &ProfilesSnapshotMessage::profiles).rule<LenientProfiles>().or_default());

[[nodiscard]] Result<ProfileUpsertMessage> decode_profile_upsert(std::string_view json);
std::string encode_profile_upsert(const ProfileUpsertMessage& message);

[[nodiscard]] Result<ProfileDeleteMessage> decode_profile_delete(std::string_view json);
std::string encode_profile_delete(const ProfileDeleteMessage& message);

[[nodiscard]] Result<ProfileChangedMessage> decode_profile_changed(std::string_view json);
// Returns plain text and cannot report an error, so the either-or rule must hold before the call.
std::string encode_profile_changed(const ProfileChangedMessage& message);

/// A blank text is a snapshot without profiles.
[[nodiscard]] Result<ProfilesSnapshotMessage> decode_profiles_snapshot(std::string_view json);
// For a message without profiles this gives text that is_profiles_snapshot_request accepts, as it
// does a blank body.
std::string encode_profiles_snapshot(const ProfilesSnapshotMessage& message);

/// Whether `body` decodes to a snapshot without profiles.
bool is_profiles_snapshot_request(std::string_view body);

}  // namespace tavro_input
