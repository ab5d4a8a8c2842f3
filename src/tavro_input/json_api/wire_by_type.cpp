/*
 * Looks a message type up by name in a constant table, whose row decodes the text into a record
 * and writes that record back out. Both public functions take this one path and differ only in the
 * order they ask for, which picks the writer. An unknown type and a text that does not decode both
 * come back as failures, and no state is kept between calls.
 */
#include <tavro_input/json_api/wire_by_type.hpp>

#include <tavro_input/text/message.hpp>
#include <tavro_input/wire/gesture.hpp>
#include <tavro_input/wire/host_info.hpp>
#include <tavro_input/wire/key_messages.hpp>
#include <tavro_input/wire/notices.hpp>
#include <tavro_input/wire/profile_messages.hpp>

namespace tavro_input::json_api {
namespace {

using json::Order;

// Each pair of functions gives an instance with the same signature, so codecs for different record
// types fit in one table. Sorted goes through the generic writer and never calls Encode, so
// whatever an encoder does beyond that shows only in wire_encode.
template <auto Decode, auto Encode>
Result<std::string> recode(std::string_view text, Order order) {
    const auto message = Decode(text);
    if (!message) return Failure(message.error());
    return order == Order::Declared ? Encode(*message) : json::write<Order::Sorted>(*message);
}

struct Codec {
    std::string_view type;
    Result<std::string> (*recode)(std::string_view text, Order order);
};

constexpr auto codecs = std::to_array<Codec>({
    {"text", recode<decode_text, encode_text>},
    {"keyShortcut", recode<decode_key_shortcut, encode_key_shortcut>},
    {"gesture", recode<decode_gesture, encode_gesture>},
    {"source", recode<decode_source, encode_source>},
    {"frontApp", recode<decode_front_app, encode_front_app>},
    {"appList", recode<decode_app_list, encode_app_list>},
    {"hostStats", recode<decode_host_stats, encode_host_stats>},
    {"openSetup", recode<decode_open_setup, encode_open_setup>},
    {"layoutInfo", recode<decode_layout_info, encode_layout_info>},
    {"notice", recode<decode_notice, encode_notice>},
    {"serverNotices", recode<decode_server_notices, encode_server_notices>},
    {"profileUpsert", recode<decode_profile_upsert, encode_profile_upsert>},
    {"profileDelete", recode<decode_profile_delete, encode_profile_delete>},
    {"profileChanged", recode<decode_profile_changed, encode_profile_changed>},
    {"profilesSnapshot", recode<decode_profiles_snapshot, encode_profiles_snapshot>},
    {"profile", recode<decode_profile, encode_profile>},
});

Result<std::string> wire_message_by_type(std::string_view type, std::string_view text, Order order) {
    const auto codec = std::ranges::find(codecs, type, &Codec::type);
    // The type is settled before the text is looked at, so an unknown type with broken text
    // reports InvalidArguments and not the decoder's error.
    if (codec == codecs.end()) return invalid_arguments(interpolate("unknown message type {}", quote(type)));
    return codec->recode(text, order);
}

}  // namespace

Result<SortedJson> wire_decode(std::string_view type, std::string_view json) {
    Result<std::string> sorted = wire_message_by_type(type, json, Order::Sorted);
    if (!sorted) return Failure(sorted.error());
    // The wrapper makes `answer` put the text out verbatim, as a JSON value; a bare string would
    // be written as a quoted JSON string.
    return SortedJson{std::move(*sorted)};
}

Result<std::string> wire_encode(std::string_view type, std::string_view json) {
    return wire_message_by_type(type, json, Order::Declared);
}

}  // namespace tavro_input::json_api
