// Any bytes to every decoder: what decodes encodes, and decodes again to an equal record.

#include "harness.hpp"

#include <tavro_input/wire/gesture.hpp>
#include <tavro_input/wire/host_info.hpp>
#include <tavro_input/wire/key_messages.hpp>
#include <tavro_input/wire/notices.hpp>
#include <tavro_input/wire/pencil.hpp>
#include <tavro_input/wire/profile_messages.hpp>

#include <algorithm>

using namespace tavro_input;

// JSON messages and binary packets are held to different rules. JSON can write one record in many
// ways, so records are compared; a binary packet that decodes must come back byte for byte.
void fuzz(std::string_view input) {
    const auto round_trip = [&](auto decode, auto encode) {
        // Compares the whole result, not just the record inside, so a second decode that fails is
        // caught as well.
        if (const auto message = decode(input)) require(decode(encode(*message)) == message);
    };
    round_trip(decode_text, encode_text);
    round_trip(decode_key_shortcut, encode_key_shortcut);
    round_trip(decode_gesture, encode_gesture);
    round_trip(decode_source, encode_source);
    round_trip(decode_front_app, encode_front_app);
    round_trip(decode_app_list, encode_app_list);
    round_trip(decode_host_stats, encode_host_stats);
    round_trip(decode_open_setup, encode_open_setup);
    round_trip(decode_layout_info, encode_layout_info);
    round_trip(decode_notice, encode_notice);
    round_trip(decode_server_notices, encode_server_notices);
    round_trip(decode_profile, encode_profile);
    round_trip(decode_profile_upsert, encode_profile_upsert);
    round_trip(decode_profile_delete, encode_profile_delete);
    round_trip(decode_profile_changed, encode_profile_changed);
    round_trip(decode_profiles_snapshot, encode_profiles_snapshot);

    // The same memory seen as unsigned bytes, without a copy.
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
    // An encoder that refuses a packet its decoder accepted fails the run too, since value() then
    // throws.
    if (const auto packet = decode_key_packet(bytes))
        require(std::ranges::equal(encode_key_packet(*packet).value(), bytes));
    // Both directions must get the same flag, or the bytes could not be expected to match.
    if (const auto samples = decode_pencil_packet(bytes, true)) {
        require(std::ranges::equal(encode_pencil_packet(*samples, true).value(), bytes));
    }
}
