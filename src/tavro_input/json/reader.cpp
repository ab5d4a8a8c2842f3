#include <tavro_input/json/reader.hpp>

#include <tavro_input/json/writer.hpp>
#include <tavro_input/text/message.hpp>

#include <algorithm>
#include <utility>

namespace tavro_input::json {
namespace {

using Kind = Value::Kind;

constexpr std::string_view invalid_type = "invalid type: {}, expected {}";
constexpr std::string_view invalid_value = "invalid value: {}, expected {}";

/// Tells of a field whether `object` lacks it though it is required.
auto lacks(const Value& object) {
    return
        [&object](const FieldInfo& field) { return field.required && object.find(field.json_name.view()) == nullptr; };
}

std::string describe(const Value& found) {
    switch (found.kind()) {
        case Kind::Null: return "null";
        case Kind::Boolean: return interpolate("boolean `{}`", compact_text(found));
        case Kind::Unsigned:
        case Kind::Negative: return interpolate("integer `{}`", compact_text(found));
        case Kind::Double: return interpolate("floating point `{}`", compact_text(found));
        case Kind::String: return interpolate("string {}", quote(found.as_string()));
        case Kind::Array: return "sequence";
        case Kind::Object: return "map";
    }
    std::unreachable();
}

bool is_integer(const Value& value) { return value.kind() == Kind::Unsigned || value.kind() == Kind::Negative; }

/// "`a` or `b`", or "one of `a`, `b`, `c`".
std::string list_alternatives(std::span<const std::string_view> names) {
    std::string list = interpolate(names.size() > 2 ? "one of `{}`" : "`{}`", names.front());
    for (const std::string_view name : names.subspan(1)) {
        list += interpolate(names.size() > 2 ? ", `{}`" : " or `{}`", name);
    }
    return list;
}

}  // namespace

bool Reader::boolean(const Value& value, bool& out) {
    if (value.kind() != Kind::Boolean) return wrong_type(value, "a boolean");
    out = value.as_boolean();
    return true;
}

template <class T>
bool Reader::any_number(const Value& value, T& out, std::string_view type_name) {
    switch (value.kind()) {
        case Kind::Unsigned: out = static_cast<T>(value.as_unsigned()); return true;
        case Kind::Negative: out = static_cast<T>(value.as_negative()); return true;
        case Kind::Double: out = static_cast<T>(value.as_double()); return true;
        default: return wrong_type(value, type_name);
    }
}

bool Reader::number(const Value& value, double& out) { return any_number(value, out, "f64"); }

bool Reader::number(const Value& value, float& out) { return any_number(value, out, "f32"); }

template <class T>
bool Reader::integer_in_range(const Value& value, T& out, std::string_view type_name) {
    if (!is_integer(value)) return wrong_type(value, type_name);
    const bool fits = value.kind() == Kind::Unsigned ? std::in_range<T>(value.as_unsigned())
                                                     : std::in_range<T>(value.as_negative());
    if (!fits) return fail(interpolate(invalid_value, describe(value), type_name));
    return any_number(value, out, type_name);
}

bool Reader::integer(const Value& value, std::uint8_t& out) { return integer_in_range(value, out, "u8"); }

bool Reader::integer(const Value& value, std::uint16_t& out) { return integer_in_range(value, out, "u16"); }

bool Reader::integer(const Value& value, std::uint32_t& out) { return integer_in_range(value, out, "u32"); }

bool Reader::integer(const Value& value, std::uint64_t& out) { return integer_in_range(value, out, "u64"); }

bool Reader::integer(const Value& value, std::int64_t& out) { return integer_in_range(value, out, "i64"); }

bool Reader::variant(const Value& value, std::span<const std::string_view> names, std::size_t& position) {
    if (value.is_string()) return find_variant(value.as_string(), names, position);
    if (!value.is_object()) return wrong_type(value, "string or map");
    const std::vector<Member> members = value.members();
    if (members.size() != 1) return fail(interpolate(invalid_value, "map", "map with a single key"));

    const auto& [name, content] = members.front();
    if (!find_variant(name, names, position)) return false;
    return content.is_null() || fail(interpolate(invalid_type, compact_text(content), "a unit variant"));
}

bool Reader::find_variant(std::string_view name, std::span<const std::string_view> names, std::size_t& position) {
    const auto is_name = [name](std::string_view candidate) { return same_name(candidate, name); };
    position = static_cast<std::size_t>(std::ranges::find_if(names, is_name) - names.begin());
    return position < names.size() ||
           fail(interpolate("unknown variant `{}`, expected {}", name, list_alternatives(names)));
}

bool Reader::fail(std::string message) {
    error_.message = std::move(message);
    return false;
}

bool Reader::wrong_type(const Value& found, std::string_view expected) {
    return fail(interpolate(invalid_type, describe(found), expected));
}

bool Reader::not_an_object(const Value& found) {
    const bool is_number = is_integer(found) || found.kind() == Kind::Double;
    return fail(interpolate(invalid_type, is_number ? "a number" : describe(found), "an object"));
}

bool Reader::not_a_struct(const Value& found, std::string_view record_name) {
    return wrong_type(found, interpolate("struct {}", record_name));
}

bool Reader::missing_field(const Value& object, std::span<const FieldInfo> fields) {
    const auto missing = std::ranges::find_if(fields, lacks(object));
    return fail(interpolate("missing field `{}`", missing->json_name.view()));
}

bool has_required_members(const Value& value, std::span<const FieldInfo> fields) {
    return value.is_object() && std::ranges::none_of(fields, lacks(value));
}

}  // namespace tavro_input::json
