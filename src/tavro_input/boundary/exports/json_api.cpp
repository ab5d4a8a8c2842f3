/*
 * Exports JsonApi as an object with one constructor and two methods, so a caller across the C
 * boundary can make and hold a table of its own.
 */
#include <tavro_input/boundary/export.hpp>
#include <tavro_input/json_api/json_api.hpp>

namespace tavro_input::boundary {

namespace json_api_module {
constexpr std::string_view module_path = "tavro_input::json_api";

// Defines object_name_jsonapi, which the lines below read.
TAVRO_EXPORT_OBJECT(JsonApi, jsonapi, JSONAPI);
TAVRO_EXPORT_CONSTRUCTOR(jsonapi, new, JSONAPI_NEW, &make_ref<JsonApi>, "A table without objects.");
TAVRO_EXPORT_METHOD(jsonapi, call, JSONAPI_CALL, &JsonApi::call,
                    "Runs a method with the text of a JSON object, and returns JSON text.", method, args);
TAVRO_EXPORT_METHOD(jsonapi, live_objects, JSONAPI_LIVE_OBJECTS, &JsonApi::live_objects,
                    "How many objects the table holds.");
}  // namespace json_api_module

}  // namespace tavro_input::boundary
