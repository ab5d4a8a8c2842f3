#pragma once

// What a row of the method table is made of: `call<operation, parameter...>`, where each parameter
// says how one argument of the operation is read. The types come from the operation's signature.

#include <tavro_input/json/write.hpp>
#include <tavro_input/json_api/arguments.hpp>
#include <tavro_input/reflect/name.hpp>
#include <tavro_input/reflect/signature.hpp>

#include <functional>
#include <optional>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace tavro_input::json_api {

/// `How` reads the member `name` into the operation's argument.
template <class How>
struct Parameter {
    Name name{};
    How how{};

    bool read(Arguments& arguments, auto& out) const { return std::invoke(how, arguments, name.view(), out); }
};

template <class How>
consteval Parameter<How> parameter(std::string_view name, How how) {
    return {Name(name), how};
}

/// Reads the member `name`, found as `value`. An object is given by its handle.
bool read_member(Arguments& arguments, std::string_view name, const json::Value& value, auto& out) {
    if constexpr (ObjectRef<std::remove_cvref_t<decltype(out)>>) {
        return arguments.read_handle(name, value, out);
    } else {
        return arguments.read(name, value, out);
    }
}

struct Required {
    bool operator()(Arguments& arguments, std::string_view name, auto& out) const {
        const json::Value* value = arguments.find_required(name);
        return value && read_member(arguments, name, *value, out);
    }
};

struct OrEmpty {
    bool operator()(Arguments& arguments, std::string_view name, auto& out) const {
        const json::Value* value = arguments.find_given(name);
        return !value || read_member(arguments, name, *value, out);
    }
};

template <class T>
struct OrValue {
    T value{};

    bool operator()(Arguments& arguments, std::string_view name, T& out) const {
        out = value;
        return OrEmpty{}(arguments, name, out);
    }
};

/// An object is given by its handle.
consteval auto required(std::string_view name) { return parameter(name, Required{}); }

/// Absent or null gives zero, false, empty or no value.
consteval auto or_default(std::string_view name) { return parameter(name, OrEmpty{}); }
consteval auto or_default(std::string_view name, auto value) { return parameter(name, OrValue{value}); }

consteval auto json_text(std::string_view name) { return parameter(name, &Arguments::read_json_text); }

inline constexpr auto handle = required("handle");
inline constexpr auto host = required("host");
inline constexpr auto profile_text = parameter("profile", &Arguments::read_profile_text);
inline constexpr auto preset_file_text = parameter("json", &Arguments::read_preset_file_text);
inline constexpr auto capabilities = parameter("capabilities", &Arguments::read_capabilities);
inline constexpr auto hex = parameter("hex", &Arguments::read_hex);
inline constexpr auto contacts = parameter("contacts", &Arguments::read_contacts);

/// A result that is compact JSON with sorted members already.
struct SortedJson {
    std::string text{};
};

/// Writes the JSON text of a result. An object goes into the table, and its handle is the answer.
template <class T>
Result<void> answer(T&& result, HandleTable& table, json::Writer& writer) {
    if constexpr (std::same_as<T, Result<void>>) {
        if (!result) return Failure(result.error());
        writer.null();
    } else if constexpr (is_instance_of<T, std::expected>) {
        if (!result) return Failure(result.error());
        return answer(*std::forward<T>(result), table, writer);
    } else if constexpr (std::same_as<T, SortedJson>) {
        writer.verbatim(result.text);
    } else if constexpr (ObjectRef<T>) {
        // The object goes into the table last, so that a failure leaves nothing behind. The answer is a
        // few bytes in room that the writer holds from the start, and nothing after the insertion allocates.
        table.insert(std::forward<T>(result), [&writer](std::uint64_t number) {
            writer.begin_object();
            writer.key("handle");
            writer.integer(number);
            writer.end_object();
        });
    } else {
        json::write_into<json::Order::Sorted>(writer, result);
    }
    return {};
}

/// Whether an argument of type `T` may look into the tree of the arguments, where a string with
/// escapes is decoded. Every other argument holds its own contents.
template <class T>
constexpr bool may_view_the_tree = std::same_as<T, std::string_view> || std::same_as<T, json::Value>;

template <class T>
constexpr bool may_view_the_tree<std::optional<T>> = may_view_the_tree<T>;

template <class T>
constexpr bool may_view_the_tree<std::vector<T>> = may_view_the_tree<T>;

template <auto Operation, std::size_t... Index>
Result<void> read_and_call(Arguments& arguments,
                           json::Writer& writer,
                           std::index_sequence<Index...> /*all*/,
                           const auto&... parameters) {
    std::tuple<ArgumentOf<Operation, Index>...> values;
    if (!(parameters.read(arguments, std::get<Index>(values)) && ...)) return arguments.take_failure();
    if constexpr (!(may_view_the_tree<ArgumentOf<Operation, Index>> || ...)) arguments.drop_tree();

    if constexpr (std::is_void_v<ReturnOf<Operation>>) {
        std::apply(Operation, std::move(values));
        writer.null();
        return {};
    } else {
        return answer(std::apply(Operation, std::move(values)), arguments.table(), writer);
    }
}

/// Reads the arguments from left to right, and calls the operation only if all of them read.
template <auto Operation, auto... Parameters>
Result<void> call(Arguments& arguments, json::Writer& writer) {
    constexpr std::size_t count = std::tuple_size_v<ParametersOf<Operation>>;
    return read_and_call<Operation>(arguments, writer, std::make_index_sequence<count>{}, Parameters...);
}

}  // namespace tavro_input::json_api
