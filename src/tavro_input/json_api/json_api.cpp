#include <tavro_input/json_api/json_api.hpp>

#include <tavro_input/json_api/methods.hpp>
#include <tavro_input/model/decode.hpp>
#include <tavro_input/text/unicode.hpp>

namespace tavro_input {
namespace {

/// The arguments object holds each argument one level down, and an argument may nest as deeply as
/// any text that the library reads: a snapshot given to a mirror is one.
constexpr std::size_t deepest_arguments = 1 + json::max_depth;

}  // namespace

Result<std::string> JsonApi::call(std::string_view method, std::string_view args) {
    json::Writer writer;
    if (Result<void> written = call_into(method, args, writer); !written) return Failure(written.error());
    return std::move(writer).finish();
}

Result<void> JsonApi::call_into(std::string_view method, std::string_view args, json::Writer& writer) {
    json::Document document;
    const Result<json::Value> object = parse_json(document, trim(args).empty() ? "{}" : args, deepest_arguments);
    if (!object) return Failure(object.error());
    if (!object->is_object()) return invalid_arguments("arguments must be a JSON object");
    return dispatch(method, document, *object, writer);
}

Result<void>
JsonApi::dispatch(std::string_view method, json::Document& document, json::Value object, json::Writer& writer) {
    const json_api::Method* const found = json_api::find_method(method);
    if (!found) return unknown_method(method);
    json_api::Arguments arguments(document, object, table_);
    return found->run(arguments, writer);
}

}  // namespace tavro_input
