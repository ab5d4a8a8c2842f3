#pragma once

#include <tavro_input/json_api/arguments.hpp>

#include <span>
#include <string>
#include <string_view>

namespace tavro_input::json_api {

struct Method {
    std::string_view name{};
    Result<std::string> (*run)(Arguments& arguments);
};

std::span<const Method> methods();

/// The method of exactly this name, or null.
const Method* find_method(std::string_view name);

}  // namespace tavro_input::json_api
