/*
 * Turns C++ types and operation signatures into the JSON members that describe them.
 * describe_declared writes the item of a declared type, describe_operation that of a function,
 * method or constructor; both start with describe_head and leave the types they mention to
 * describe_type. The functions share only the ConstantJson they are given, and add to the object
 * or array that their caller has open. constant_object runs an item twice, to count and to fill,
 * so both runs must write the same bytes.
 */
#pragma once

// The members of each description item, derived from declarations and signatures.
// docs/bindings.md explains the result.

#include <tavro_input/boundary/constant_json.hpp>
#include <tavro_input/boundary/lift.hpp>
#include <tavro_input/model/error.hpp>
#include <tavro_input/reflect/signature.hpp>

#include <bit>
#include <variant>

namespace tavro_input::boundary {

// The size picks the name: for std::int32_t, countr_zero(4) is 2, and signed_names[2] is "i32".
template <class Number>
constexpr std::string_view number_type_name() {
    constexpr std::array<std::string_view, 4> unsigned_names{"u8", "u16", "u32", "u64"};
    constexpr std::array<std::string_view, 4> signed_names{"i8", "i16", "i32", "i64"};
    // Must come before the lookup: is_signed_v also holds for floating point, so an 8-byte double
    // would come out as "i64".
    if (std::floating_point<Number>) return sizeof(Number) == 4 ? "f32" : "f64";
    return (std::is_signed_v<Number> ? signed_names : unsigned_names)[std::countr_zero(sizeof(Number))];
}

// Writes exactly one value and recurses through wrappers: an Optional of std::uint32_t gives
// {"optional":"u32"}. The caller must have just written a key.
template <class T>
constexpr void describe_type(ConstantJson& json) {
    if constexpr (std::is_void_v<T>) {
        json.null();
    } else if constexpr (std::same_as<T, bool>) {
        // Tested before the arithmetic types, which include bool: number_type_name would call a
        // one-byte bool "u8".
        json.string("bool");
    } else if constexpr (std::is_arithmetic_v<T>) {
        json.string(number_type_name<T>());
    } else if constexpr (Text<T>) {
        json.string("string");
    } else if constexpr (Optional<T>) {
        json.object([&] { describe_type<typename T::value_type>(json.key("optional")); });
    } else if constexpr (Sequence<T>) {
        json.object([&] { describe_type<typename T::value_type>(json.key("sequence")); });
    } else if constexpr (Map<T>) {
        // Only the mapped type is written; the key type leaves no trace in the description.
        json.object([&] { describe_type<typename T::mapped_type>(json.key("map")); });
    } else if constexpr (ObjectRef<T>) {
        json.object([&] { json.key("object").string(declaration<typename T::element_type>.name); });
    } else if constexpr (is_instance_of<T, std::expected>) {
        // The error is named after ErrorKind without a look at T::error_type.
        json.object([&] {
            describe_type<typename T::value_type>(json.key("result"));
            json.key("error").string(declaration<ErrorKind>.name);
        });
    } else {
        // A type without a fitting declaration stops the build here. A Choice is called "enum",
        // just like an Enumeration.
        static_assert(Record<T> || Enumeration<T> || Choice<T>);
        json.object([&] { json.key(Record<T> ? "record" : "enum").string(declaration<T>.name); });
    }
}

constexpr void
describe_head(ConstantJson& json, std::string_view kind, std::string_view module_path, std::string_view name) {
    json.key("kind").string(kind);
    json.key("module").string(module_path);
    json.key("name").string(name);
}

// Type is passed apart from the info, so describe_error_field can describe a field that no record
// declares.
template <class Type>
constexpr void describe_field(ConstantJson& json, const FieldInfo& field) {
    json.object([&] {
        json.key("name").string(field.name);
        describe_type<Type>(json.key("type"));
        if (field.bindings_may_omit) json.key("default").null();
        json.key("doc").string(field.doc);
    });
}

// The if constexpr keeps describe_type from being instantiated for a skipped field, whose type may
// have no description.
template <Record T>
constexpr void describe_fields(ConstantJson& json) {
    for_each_field<T>([&]<class F>(F /*field*/) {
        if constexpr (F::info.is_in_buffer()) describe_field<typename F::Type>(json, F::info);
    });
}

constexpr void describe_variant(ConstantJson& json, std::string_view name, std::string_view doc, auto write_fields) {
    json.object([&] {
        json.key("name").string(name);
        json.key("fields").array(write_fields);
        json.key("doc").string(doc);
    });
}

/// The one field that an error of this kind carries.
constexpr void describe_error_field(ConstantJson& json, ErrorKind kind) {
    if (kind == ErrorKind::UnknownHandle) {
        describe_field<std::uint64_t>(json, {.name = "handle"});
    } else {
        // A kind added to ErrorKind falls through to a string field named "detail" unless it gets
        // a case here.
        describe_field<std::string>(json, {.name = kind == ErrorKind::UnknownMethod ? "method" : "detail"});
    }
}

// The type_identity argument only selects the overload, so describe_declared can call one name for
// enumerations and std::variant alike.
template <Enumeration T>
constexpr void describe_variants(ConstantJson& json, std::type_identity<T> /*type*/) {
    for (const Variant<T>& variant : declaration<T>.variants) {
        describe_variant(json, variant.name().view(), "", [&] {
            if constexpr (std::same_as<T, ErrorKind>) describe_error_field(json, variant.value);
        });
    }
}

// The comma fold writes the alternatives in the order of the std::variant.
template <Record... Variants>
constexpr void describe_variants(ConstantJson& json, std::type_identity<std::variant<Variants...>> /*type*/) {
    (describe_variant(
         json, declaration<Variants>.name, declaration<Variants>.doc, [&] { describe_fields<Variants>(json); }),
     ...);
}

/// The item of a record, an enumeration, the error or an object.
template <class T>
constexpr void describe_declared(ConstantJson& json, std::string_view module_path) {
    if constexpr (Record<T>) {
        describe_head(json, "record", module_path, declaration<T>.name);
        json.key("fields").array([&] { describe_fields<T>(json); });
    } else if constexpr (Object<T>) {
        describe_head(json, "object", module_path, declaration<T>.name);
        json.key("implementation").string("library");
    } else {
        // Enumerations, the error and std::variant choices all end up here.
        constexpr bool is_error = std::same_as<T, ErrorKind>;
        describe_head(json, is_error ? "error" : "enum", module_path, declaration<T>.name);
        json.key("shape").string(is_error ? "error" : "plain");
        json.key("variants").array([&] { describe_variants(json, std::type_identity<T>{}); });
        json.key("nonExhaustive").boolean(false);
    }
    json.key("doc").string(declaration<T>.doc);
}

// TAVRO_OPERATION fills this by position, so the order of the members must match that macro.
struct OperationInfo {
    std::string_view kind{};  ///< "function", "method" or "constructor".
    std::string_view module_path{};
    std::string_view object{};  ///< Empty for a function.
    std::string_view name{};
    // The whole list as one text, such as "stored, host"; for a method it starts with self.
    const char* argument_names{};
    std::string_view doc{};
};

template <class Parameter>
constexpr void describe_argument(ConstantJson& json, ArgumentName name) {
    using Type = std::remove_cvref_t<Parameter>;
    json.object([&] {
        json.key("name").string(name.view());
        describe_type<Type>(json.key("type"));
        // Looks at Parameter, since Type has lost its reference. A std::string_view passed by
        // value counts too, being a view.
        json.key("byRef").boolean(std::is_reference_v<Parameter> || std::ranges::view<Type>);
    });
}

template <auto Operation>
constexpr void describe_operation(ConstantJson& json, const OperationInfo& info) {
    // A method's receiver is implied.
    constexpr std::size_t first = std::is_member_function_pointer_v<decltype(Operation)> ? 1 : 0;
    // For JsonApi::call the parameters are self, method and args: first is 1, count is 2, and
    // indexes 1 and 2 are described. With a count of 0 the fold below writes nothing and the array
    // stays empty.
    constexpr std::size_t count = std::tuple_size_v<ParametersOf<Operation>> - first;

    describe_head(json, info.kind, info.module_path, info.name);
    if (!info.object.empty()) json.key("object").string(info.object);
    json.key("async").boolean(false);
    json.key("arguments").array([&] {
        [&]<std::size_t... Index>(std::index_sequence<Index...>) {
            (describe_argument<ParameterOf<Operation, first + Index>>(json, {info.argument_names, first + Index}), ...);
        }(std::make_index_sequence<count>{});
    });
    describe_type<ReturnOf<Operation>>(json.key("returns"));
    json.key("doc").string(info.doc);
}

}  // namespace tavro_input::boundary
