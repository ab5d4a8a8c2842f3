#pragma once

// How a record declares its fields, and how generic code walks them.

#include <tavro_input/reflect/declaration.hpp>
#include <tavro_input/reflect/name.hpp>
#include <tavro_input/reflect/shapes.hpp>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <numeric>
#include <tuple>
#include <utility>

namespace tavro_input {

/// What a declaration says about a field, apart from its type.
struct FieldInfo {
    enum class Role {
        Plain,           ///< In the buffer form and in JSON.
        BufferOnly,      ///< JSON shows it through a derived member.
        JsonOnly,        ///< A derived member: written, never read.
        UnknownMembers,  ///< `extra`: a text in the buffer form, spread out in JSON.
    };

    Role role = Role::Plain;
    std::string_view name{};
    Name json_name{};
    std::string_view doc{};
    bool required = false;
    bool omitted_when_false = false;
    bool null_when_absent = false;
    bool bindings_may_omit = false;

    constexpr bool is_in_buffer() const { return role != Role::JsonOnly; }
    constexpr bool is_json_member() const { return role == Role::Plain || role == Role::JsonOnly; }
};

/// The rule of a field that is read and written as its type always is.
struct NoRule {};

/// One line of a record's declaration. `Access` is a pointer to the member, or a function of the record.
template <class Access, class Rule = NoRule>
struct Field {
    using JsonRule = Rule;

    FieldInfo info;
    Access access;

    /// Its JSON name, where that is not the field's name in lowerCamel.
    consteval Field json(std::string_view name) const { return with(&FieldInfo::json_name, Name(name)); }

    consteval Field doc(std::string_view text) const { return with(&FieldInfo::doc, text); }

    /// JSON may leave it out, and it then keeps the struct's default. Null is still a wrong type.
    consteval Field or_default() const { return with(&FieldInfo::required, false); }

    consteval Field omitted_when_false() const { return with(&FieldInfo::omitted_when_false, true); }
    consteval Field null_when_absent() const { return with(&FieldInfo::null_when_absent, true); }
    consteval Field buffer_only() const { return with(&FieldInfo::role, FieldInfo::Role::BufferOnly); }

    /// The interface description gives it the default "absent".
    consteval Field bindings_may_omit() const { return with(&FieldInfo::bindings_may_omit, true); }

    /// Reads or writes its JSON by a rule of its own: see json/rules.hpp.
    template <class OwnRule>
    consteval Field<Access, OwnRule> rule() const {
        return {info, access};
    }

private:
    template <class Option>
    consteval Field with(Option FieldInfo::* option, Option value) const {
        Field changed = *this;
        changed.info.*option = value;
        return changed;
    }
};

/// A member of the struct. JSON must give it, unless its type is optional.
template <class Type, class Owner>
consteval auto field(std::string_view name, Type Owner::* member) {
    return Field<Type Owner::*>{{.name = name, .json_name = snake_to_camel(name), .required = !Optional<Type>}, member};
}

/// Where the record keeps the JSON members that this version does not know.
template <class Owner>
consteval auto unknown_members(std::optional<std::string> Owner::* member) {
    return Field<decltype(member)>{{.role = FieldInfo::Role::UnknownMembers, .name = "extra"}, member};
}

/// A JSON member that is computed from the record.
template <class Compute>
consteval auto derived(std::string_view json_name, Compute compute) {
    return Field<Compute>{{.role = FieldInfo::Role::JsonOnly, .json_name = Name(json_name)}, compute};
}

/// A JSON member with a fixed value, such as the "type" of a choice's variant.
consteval auto constant(std::string_view json_name, auto value) {
    return derived(json_name, [value](const auto& /*record*/) { return value; });
}

template <class... Fields>
struct RecordDeclaration : Declaration {
    std::tuple<Fields...> fields;
};

/// The order of the fields is that of the buffer form and of the JSON text form.
template <class... Fields>
consteval RecordDeclaration<Fields...> record(std::string_view name, std::string_view doc, Fields... fields) {
    return {{DeclaredAs::Record, name, doc}, {fields...}};
}

/// The fields of a record as plain data, for code that does not depend on their types.
template <Record T>
inline constexpr auto field_infos = std::apply(
    [](const auto&... fields) { return std::array<FieldInfo, sizeof...(fields)>{fields.info...}; },
    declaration<T>.fields);

/// One field as a type, so that a visitor knows all about it at compile time.
template <Record T, std::size_t Index>
struct FieldOf {
    static constexpr std::size_t index = Index;
    static constexpr FieldInfo info = field_infos<T>[Index];
    static constexpr Name json_name = info.json_name;
    static constexpr auto access = std::get<Index>(declaration<T>.fields).access;

    using Rule = std::tuple_element_t<Index, decltype(declaration<T>.fields)>::JsonRule;
    using Type = std::remove_cvref_t<std::invoke_result_t<decltype(access), T&>>;

    /// The length first, then the bytes, with a `memcmp` of a length fixed here that the compiler may
    /// expand in line.
    static bool has_json_name(std::string_view name) {
        return name.size() == json_name.size && std::memcmp(name.data(), json_name.letters.data(), json_name.size) == 0;
    }

    static constexpr decltype(auto) of(auto& record) { return std::invoke(access, record); }
};

/// Calls `visit` with each field's `FieldOf`, in declared order.
template <Record T>
constexpr void for_each_field(auto visit) {
    [&]<std::size_t... Index>(std::index_sequence<Index...>) {
        (visit(FieldOf<T, Index>{}), ...);
    }(std::make_index_sequence<field_infos<T>.size()>{});
}

/// The positions of a record's fields, in byte order of their JSON names.
template <Record T>
inline constexpr auto positions_by_json_name = [] {
    std::array<std::size_t, field_infos<T>.size()> positions{};
    std::iota(positions.begin(), positions.end(), std::size_t{0});
    std::ranges::sort(positions, {}, [](std::size_t position) { return field_infos<T>[position].json_name.view(); });
    return positions;
}();

/// Calls `visit` with the `FieldOf` of each JSON member, in byte order of their names, for as long as it
/// returns true. Returns whether it always did.
template <Record T>
constexpr bool all_members_by_name(auto visit) {
    [[maybe_unused]] const auto visit_member = [&]<class F>(F field) {
        if constexpr (F::info.is_json_member()) {
            return visit(field);
        } else {
            return true;
        }
    };
    return [&]<std::size_t... Index>(std::index_sequence<Index...>) {
        return (visit_member(FieldOf<T, positions_by_json_name<T>[Index]> {}) && ...);
    }(std::make_index_sequence<field_infos<T>.size()>{});
}

/// The position of the `unknown_members` field, or the number of fields when there is none.
template <Record T>
inline constexpr auto extra_index = static_cast<std::size_t>(
    std::ranges::find(field_infos<T>, FieldInfo::Role::UnknownMembers, &FieldInfo::role) - field_infos<T>.begin());

template <class T>
concept KeepsUnknownMembers = Record<T> && extra_index<T> < field_infos<T>.size();

}  // namespace tavro_input
