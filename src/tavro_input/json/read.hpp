#pragma once

// Reading any declared type from a JSON value.

#include <tavro_input/json/extra.hpp>
#include <tavro_input/json/reader.hpp>
#include <tavro_input/reflect/enumeration.hpp>
#include <tavro_input/reflect/record.hpp>

#include <expected>

namespace tavro_input::json {

template <Record T>
bool read_record(Reader& reader, const Value& value, T& record);

/// Whether `value` could be a `T`, as far as a glance tells: a record needs an object with each member
/// that it requires.
template <class T>
bool may_read_as(const Value& value) {
    if constexpr (Record<T>) {
        return has_required_members(value, field_infos<T>);
    } else {
        return true;
    }
}

/// Reads into `out`, which must be new. After a failure it is half filled and must be dropped.
template <class Rule = NoRule, class T>
bool read_into(Reader& reader, const Value& value, T& out) {
    if constexpr (requires { Rule::read(reader, value, out); }) {
        return Rule::read(reader, value, out);
    } else if constexpr (std::same_as<T, bool>) {
        return reader.boolean(value, out);
    } else if constexpr (Integer<T>) {
        return reader.integer(value, out);
    } else if constexpr (std::floating_point<T>) {
        return reader.number(value, out);
    } else if constexpr (Text<T>) {
        std::string_view text;
        if (!reader.string(value, text)) return false;
        out = T(text);
        return true;
    } else if constexpr (std::same_as<T, Value>) {
        out = value;
        return true;
    } else if constexpr (Optional<T>) {
        return value.is_null() || read_into<Rule>(reader, value, out.emplace());
    } else if constexpr (Sequence<T>) {
        if (!reader.expect_array(value)) return false;
        // Room for all at once where each element could be one, so that a long array takes its room
        // once, and never the copies of a growing one. Otherwise only a little in advance: two bytes
        // of a hostile text must not claim a whole record.
        constexpr std::size_t a_little = 16;
        const std::span<const Value> elements = value.elements();
        const bool all_at_once = elements.size() <= a_little ||
                                 std::ranges::all_of(elements, may_read_as<typename T::value_type>);
        out.reserve(all_at_once ? elements.size() : a_little);
        return std::ranges::all_of(
            elements, [&](const Value& element) { return read_into<Rule>(reader, element, out.emplace_back()); });
    } else if constexpr (Enumeration<T>) {
        std::size_t position = 0;
        if (!reader.variant(value, wire_names<T>(), position)) return false;
        out = declaration<T>.variants[position].value;
        return true;
    } else {
        return read_record(reader, value, out);
    }
}

/// Of several bad members the first in byte order fails the read; then the first missing one in
/// declared order. Unknown members never do.
template <Record T>
bool read_record(Reader& reader, const Value& value, T& record) {
    if (!value.is_object()) {
        return KeepsUnknownMembers<T> ? reader.not_a_struct(value, declaration<T>.name) : reader.not_an_object(value);
    }

    // First each member finds its field; one that is passed over by all of them is unknown.
    std::array<const Value*, field_infos<T>.size()> given{};
    [[maybe_unused]] bool has_unknown_members = false;
    for (const Member& member : value.members_as_written()) {
        has_unknown_members |= all_members_by_name<T>([&]<class F>(F /*field*/) {
            if (!F::has_json_name(member.name)) return true;
            given[F::index] = &member.value;  // A name that repeats keeps its last value.
            return false;
        });
    }

    bool lacks_a_member = false;
    const bool succeeded = all_members_by_name<T>([&]<class F>(F field) {
        if (given[F::index]) return read_into<typename F::Rule>(reader, *given[F::index], field.of(record));
        lacks_a_member |= F::info.required;
        return true;
    });
    if (!succeeded) return false;
    if (lacks_a_member) return reader.missing_field(value, field_infos<T>);

    if constexpr (KeepsUnknownMembers<T>) {
        if (has_unknown_members) record.extra = collect_extra_members(value, field_infos<T>);
    }
    return true;
}

/// A whole `T`, or why `value` is none.
template <class T, class Rule = NoRule>
[[nodiscard]] std::expected<T, Error> read(const Value& value) {
    Reader reader;
    std::expected<T, Error> result;
    if (!read_into<Rule>(reader, value, *result)) result = std::unexpected(reader.take_error());
    return result;
}

}  // namespace tavro_input::json
