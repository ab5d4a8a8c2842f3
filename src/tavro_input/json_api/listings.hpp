#pragma once

// The methods from which a caller learns the library's fixed words and numbers.

#include <tavro_input/json_api/row.hpp>

namespace tavro_input::json_api {

SortedJson version();
SortedJson constants();
SortedJson vocabulary_lists();
SortedJson message_types();

}  // namespace tavro_input::json_api
