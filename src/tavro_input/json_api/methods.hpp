#pragma once

#include <tavro_input/json/writer.hpp>
#include <tavro_input/json_api/arguments.hpp>

#include <span>
#include <string>
#include <string_view>

namespace tavro_input::json_api {

struct Method {
    std::string_view name{};
    /// Writes the answer; on failure, whatever it wrote is no answer.
    Result<void> (*run)(Arguments& arguments, json::Writer& writer);
};

std::span<const Method> methods();

/// The method of exactly this name, or null.
const Method* find_method(std::string_view name);

}  // namespace tavro_input::json_api
