#pragma once

// Any JSON message by the name of its type: decoded strictly, then written canonically.

#include <tavro_input/json_api/row.hpp>

namespace tavro_input::json_api {

/// The message as a value.
[[nodiscard]] Result<SortedJson> wire_decode(std::string_view type, std::string_view json);

/// The text to send.
[[nodiscard]] Result<std::string> wire_encode(std::string_view type, std::string_view json);

}  // namespace tavro_input::json_api
