#pragma once

// From JSON text to a record, in two steps that fail with different kinds.

#include <tavro_input/json/document.hpp>
#include <tavro_input/json/read.hpp>
#include <tavro_input/model/error.hpp>

namespace tavro_input {

/// The first step: text that is not JSON is InvalidJson.
[[nodiscard]] inline Result<json::Value>
parse_json(json::Document& document, std::string_view text, std::size_t deepest = json::max_depth) {
    auto value = document.parse(text, deepest);
    if (!value) return Failure(StreamInputError::from_json_error(std::move(value.error())));
    return *value;
}

/// The second step: a value of the wrong shape is of the kind `wrong_shape`.
template <class T, class Rule = NoRule>
[[nodiscard]] Result<T> decode_value(const json::Value& value, ErrorKind wrong_shape) {
    auto record = json::read<T, Rule>(value);
    if (!record) return Failure({wrong_shape, std::move(record.error().message)});
    return std::move(*record);
}

template <class T, class Rule = NoRule>
[[nodiscard]] Result<T> decode_json(std::string_view text, ErrorKind wrong_shape) {
    json::Document document;
    const Result<json::Value> value = parse_json(document, text);
    if (!value) return Failure(value.error());
    return decode_value<T, Rule>(*value, wrong_shape);
}

}  // namespace tavro_input
