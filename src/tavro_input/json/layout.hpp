#pragma once

// Passes over a compact text that a `Writer` made, at any depth and without a tree.

#include <cstddef>
#include <string>
#include <string_view>

namespace tavro_input::json {

/// One entry per line, indented by two blanks per level; `{}` and `[]` stay as they are.
std::string pretty(std::string_view compact);

/// How many arrays and objects are open at the deepest place.
std::size_t nesting_depth(std::string_view compact);

/// The same text with every -0.0 as 0.0.
std::string without_negative_zeros(std::string_view compact);

}  // namespace tavro_input::json
