#pragma once

#include <tavro_input/json/writer.hpp>
#include <tavro_input/json_api/handle_table.hpp>
#include <tavro_input/model/error.hpp>
#include <tavro_input/reflect/ref.hpp>

#include <cstdint>
#include <string>
#include <string_view>

namespace tavro_input {

/// Every operation by name, with JSON in and out. The objects that it creates live in it under
/// handles that mean nothing to any other table. Any thread may call it at any time.
class JsonApi : public RefCounted {
public:
    /// `args` is the text of a JSON object, or blank. The answer is compact JSON with sorted members.
    /// A call whose arguments do not read changes nothing.
    [[nodiscard]] Result<std::string> call(std::string_view method, std::string_view args);

    /// The same, with the answer written into `writer`. On failure, what it holds is no answer.
    [[nodiscard]] Result<void> call_into(std::string_view method, std::string_view args, json::Writer& writer);

    std::uint64_t live_objects() const { return table_.size(); }

private:
    [[nodiscard]] Result<void>
    dispatch(std::string_view method, json::Document& document, json::Value object, json::Writer& writer);

    HandleTable table_;
};

template <>
inline constexpr auto declaration<JsonApi> = object("JsonApi", "Every operation by name, with JSON in and out.");

}  // namespace tavro_input
