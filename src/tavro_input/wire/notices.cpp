/*
 * Reads and writes host notices as JSON, and is forgiving about what it reads. A single notice
 * follows its record declaration, which hands the params member to LenientParams. A list goes
 * through LenientNotices, which reads entry by entry, so one bad notice does not cost the others.
 */
#include <tavro_input/wire/notices.hpp>

#include <tavro_input/wire/codec.hpp>

namespace tavro_input {
namespace {

struct LenientNotices {
    static bool read(json::Reader& /*reader*/, const json::Value& value, std::vector<ServerNotice>& out) {
        // Any other kind of value leaves `out` as it came and still counts as read.
        if (value.is_array()) out = read_leniently<ServerNotice>(value.elements());
        return true;
    }
};

}  // namespace

bool LenientParams::read(json::Reader& /*reader*/, const json::Value& value, NoticeParams& out) {
    if (!value.is_object()) return true;
    for (const auto& [name, param] : value.members()) {
        // A string loses its quotes here and another value becomes its JSON text, so the number 5
        // and the string "5" are both kept as the text 5.
        out.emplace(name, param.is_string() ? std::string(param.as_string()) : json::compact_text(param));
    }
    return true;
}

ServerNotice make_server_notice(std::string_view code,
                                std::initializer_list<std::pair<std::string_view, std::string_view>> params) {
    ServerNotice notice{.code = std::string(code)};
    for (const auto& [name, value] : params) notice.params[std::string(name)] = value;
    return notice;
}

Result<ServerNotice> decode_notice(std::string_view json) { return decode_message<ServerNotice>(json); }

std::string encode_notice(const ServerNotice& message) { return json::write(message); }

Result<std::vector<ServerNotice>> decode_server_notices(std::string_view json) {
    return decode_message<std::vector<ServerNotice>, LenientNotices>(json);
}

std::string encode_server_notices(std::span<const ServerNotice> notices) { return json::write(notices); }

}  // namespace tavro_input
