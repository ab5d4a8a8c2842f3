#pragma once

#include <tavro_input/json/rules.hpp>
#include <tavro_input/model/error.hpp>
#include <tavro_input/reflect/record.hpp>

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tavro_input {

using NoticeParams = TextMap<std::string>;

struct ServerNotice {
    std::string code{};
    NoticeParams params{};

    bool operator==(const ServerNotice&) const = default;
};

/// Never fails: a value that is no string is kept as its JSON text, and anything but an object is empty.
struct LenientParams {
    static bool read(json::Reader& reader, const json::Value& value, NoticeParams& out);
};

template <>
inline constexpr auto declaration<ServerNotice> = record(
    "ServerNotice",
    "Something on the host that needs the user's attention. The client words it from the code.",
    field("code", &ServerNotice::code),
    field("params", &ServerNotice::params).rule<LenientParams>().or_default());

/// Of a name given twice the later value is kept.
ServerNotice make_server_notice(std::string_view code,
                                std::initializer_list<std::pair<std::string_view, std::string_view>> params);

[[nodiscard]] Result<ServerNotice> decode_notice(std::string_view json);
std::string encode_notice(const ServerNotice& message);

/// Fails only for text that is not JSON: bad entries are dropped, and anything but an array is empty.
[[nodiscard]] Result<std::vector<ServerNotice>> decode_server_notices(std::string_view json);
std::string encode_server_notices(std::span<const ServerNotice> notices);

}  // namespace tavro_input
