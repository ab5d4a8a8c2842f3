#pragma once

#include <tavro_input/json/value.hpp>
#include <tavro_input/reflect/record.hpp>

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tavro_input::json {

/// Reads plain values strictly and words every failure of shape. All functions return whether they
/// succeeded; after false, `take_error` says why. read.hpp builds the declared types on this.
class Reader {
public:
    bool boolean(const Value& value, bool& out);
    bool string(const Value& value, std::string_view& out);

    /// Any number, rounded once to the nearest float.
    bool number(const Value& value, double& out);
    bool number(const Value& value, float& out);

    /// Only a number written without fraction or exponent.
    bool integer(const Value& value, std::uint8_t& out);
    bool integer(const Value& value, std::uint16_t& out);
    bool integer(const Value& value, std::uint32_t& out);
    bool integer(const Value& value, std::uint64_t& out);
    bool integer(const Value& value, std::int64_t& out);

    /// The position among `names` of a variant given as "name" or as {"name":null}.
    bool variant(const Value& value, std::span<const std::string_view> names, std::size_t& position);

    bool expect_array(const Value& value) { return value.is_array() || wrong_type(value, "a sequence"); }

    // Each of these notes a failure and returns false.
    bool fail(std::string message);
    bool wrong_type(const Value& found, std::string_view expected);
    bool not_an_object(const Value& found);
    bool not_a_struct(const Value& found, std::string_view record_name);
    bool missing_field(const Value& object, std::span<const FieldInfo> fields);

    Error take_error() { return std::move(error_); }

private:
    template <class T>
    bool integer_in_range(const Value& value, T& out, std::string_view type_name);

    template <class T>
    bool any_number(const Value& value, T& out, std::string_view type_name);

    bool find_variant(std::string_view name, std::span<const std::string_view> names, std::size_t& position);

    Error error_;
};

/// Whether `value` is an object with every member that `fields` require.
bool has_required_members(const Value& value, std::span<const FieldInfo> fields);

inline bool Reader::string(const Value& value, std::string_view& out) {
    if (!value.is_string()) return wrong_type(value, "a string");
    out = value.as_string();
    return true;
}

}  // namespace tavro_input::json
