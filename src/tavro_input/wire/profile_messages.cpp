/*
 * Converts the profile messages to and from JSON. The record declarations do most of the work; the
 * code here adds what they do not express, namely the either-or rule of a change, the dropping of
 * unreadable profiles and the blank text that stands for an empty snapshot.
 */
#include <tavro_input/wire/profile_messages.hpp>

#include <tavro_input/text/unicode.hpp>
#include <tavro_input/wire/codec.hpp>

namespace tavro_input {
namespace {

Result<void> validate_profile_changed(const ProfileChangedMessage& message) {
    // Equal flags mean that both are present or both missing, so one comparison catches the two
    // bad cases.
    if (message.profile.has_value() == message.deleted.has_value()) {
        return invalid_message("profileChanged needs exactly one of profile or deleted");
    }
    return {};
}

}  // namespace

bool LenientProfiles::read(json::Reader& reader, const json::Value& value, std::vector<Profile>& out) {
    // The value 5 fails the read, while the array [5] succeeds and gives an empty list.
    if (!reader.expect_array(value)) return false;
    out = read_leniently<Profile>(value.elements());
    return true;
}

Result<ProfileUpsertMessage> decode_profile_upsert(std::string_view json) {
    return decode_message<ProfileUpsertMessage>(json);
}

std::string encode_profile_upsert(const ProfileUpsertMessage& message) { return json::write(message); }

Result<ProfileDeleteMessage> decode_profile_delete(std::string_view json) {
    return decode_message<ProfileDeleteMessage>(json);
}

std::string encode_profile_delete(const ProfileDeleteMessage& message) { return json::write(message); }

Result<ProfileChangedMessage> decode_profile_changed(std::string_view json) {
    // The message type is taken from the validator's parameter.
    return decode_message(json, validate_profile_changed);
}

std::string encode_profile_changed(const ProfileChangedMessage& message) { return json::write(message); }

Result<ProfilesSnapshotMessage> decode_profiles_snapshot(std::string_view json) {
    // Blank text is not JSON, so it has to be caught before the parser sees it.
    if (trim(json).empty()) return ProfilesSnapshotMessage{};
    return decode_message<ProfilesSnapshotMessage>(json);
}

std::string encode_profiles_snapshot(const ProfilesSnapshotMessage& message) { return json::write(message); }

bool is_profiles_snapshot_request(std::string_view body) {
    const Result<ProfilesSnapshotMessage> snapshot = decode_profiles_snapshot(body);
    // A body that fails to decode is no request, and testing that first guards the access to the
    // value. The body {} is a request, since its members may all be left out.
    return snapshot && snapshot->profiles.empty();
}

}  // namespace tavro_input
