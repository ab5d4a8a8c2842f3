/*
 * Converts a profile to and from JSON with the generic codec, decoding with InvalidProfile as the
 * error kind.
 */
#include <tavro_input/profile/profile.hpp>

#include <tavro_input/json/write.hpp>
#include <tavro_input/model/decode.hpp>

namespace tavro_input {

Result<Profile> decode_profile(std::string_view json) { return decode_json<Profile>(json, ErrorKind::InvalidProfile); }

std::string encode_profile(const Profile& profile) { return json::write(profile); }

}  // namespace tavro_input
