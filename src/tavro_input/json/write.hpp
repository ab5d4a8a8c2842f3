#pragma once

// Writing any declared type as JSON, straight from the record and never through a tree.

#include <tavro_input/json/extra.hpp>
#include <tavro_input/json/writer.hpp>
#include <tavro_input/reflect/enumeration.hpp>
#include <tavro_input/reflect/record.hpp>

#include <memory>
#include <variant>

namespace tavro_input::json {

/// The order of an object's members.
enum class Order {
    /// For the wire and for profile files. `extra` is read again and its members written by name where
    /// it is declared: a member that it shares with the record appears twice.
    Declared,
    /// By name, for the method table and the store file. Of a member that `extra` shares with the
    /// record, the one declared later is written: the one a reader of the other order would keep.
    Sorted,
};

template <Order MemberOrder, Record T>
void write_record(Writer& writer, const T& record);

template <Order MemberOrder, class Rule = NoRule, class T>
void write_into(Writer& writer, const T& value) {
    if constexpr (requires { Rule::write(writer, value); }) {
        Rule::write(writer, value);
    } else if constexpr (std::same_as<T, bool>) {
        writer.boolean(value);
    } else if constexpr (std::unsigned_integral<T>) {
        writer.integer(std::uint64_t{value});
    } else if constexpr (std::signed_integral<T>) {
        writer.integer(std::int64_t{value});
    } else if constexpr (std::floating_point<T>) {
        writer.floating(value);
    } else if constexpr (Text<T>) {
        writer.string(value);
    } else if constexpr (Optional<T>) {
        value ? write_into<MemberOrder, Rule>(writer, *value) : writer.null();
    } else if constexpr (Sequence<T>) {
        writer.begin_array();
        for (const auto& element : value) write_into<MemberOrder, Rule>(writer, element);
        writer.end_array();
    } else if constexpr (Map<T>) {
        writer.begin_object();
        for (const auto& [key, mapped] : value) {
            writer.key(key);
            write_into<MemberOrder>(writer, mapped);
        }
        writer.end_object();
    } else if constexpr (Enumeration<T>) {
        writer.string(wire_name(value));
    } else if constexpr (Choice<T>) {
        std::visit([&](const auto& variant) { write_record<MemberOrder>(writer, variant); }, value);
    } else {
        write_record<MemberOrder>(writer, value);
    }
}

template <class F>
bool is_written(const auto& record) {
    if constexpr (F::info.omitted_when_false) {
        return F::of(record);
    } else if constexpr (Optional<typename F::Type> && !F::info.null_when_absent) {
        return F::of(record).has_value();
    } else {
        return true;
    }
}

template <Order MemberOrder, class F>
void write_member(Writer& writer, const auto& record) {
    writer.key(F::json_name);
    write_into<MemberOrder, typename F::Rule>(writer, F::of(record));
}

template <Record T>
void write_declared_members(Writer& writer, const T& record) {
    for_each_field<T>([&]<class F>(F /*field*/) {
        if constexpr (F::info.role == FieldInfo::Role::UnknownMembers) {
            if (F::of(record)) write_extra_members(writer, *F::of(record));
        } else if constexpr (F::info.is_json_member()) {
            if (is_written<F>(record)) write_member<Order::Declared, F>(writer, record);
        }
    });
}

template <Record T>
void write_sorted_members(Writer& writer, const T& record) {
    std::unique_ptr<ExtraMerge> extra;
    if constexpr (KeepsUnknownMembers<T>) {
        if (record.extra) extra = std::make_unique<ExtraMerge>(*record.extra, writer);
    }
    all_members_by_name<T>([&]<class F>(F /*field*/) {
        constexpr bool own_wins = F::index > extra_index<T>;
        if (is_written<F>(record) && (!extra || extra->make_way_for(writer, F::json_name.view(), own_wins))) {
            write_member<Order::Sorted, F>(writer, record);
        }
        return true;
    });
    if (extra) extra->write_rest(writer);
}

template <Order MemberOrder, Record T>
void write_record(Writer& writer, const T& record) {
    writer.begin_object();
    if constexpr (MemberOrder == Order::Declared) {
        write_declared_members(writer, record);
    } else {
        write_sorted_members(writer, record);
    }
    writer.end_object();
}

template <class T>
std::size_t written_depth(const T& value);

template <Record T>
std::size_t written_record_depth(const T& record) {
    std::size_t deepest = 1;
    for_each_field<T>([&]<class F>(F /*field*/) {
        if constexpr (F::info.role == FieldInfo::Role::UnknownMembers) {
            if (F::of(record)) deepest = std::max(deepest, depth_of_extra(*F::of(record)));
        } else if constexpr (F::info.is_json_member()) {
            if (is_written<F>(record)) deepest = std::max(deepest, 1 + written_depth(F::of(record)));
        }
    });
    return deepest;
}

/// How deep the text of `value` nests, its own array or object included, when a writer that may go
/// to any depth writes it; without writing it. A rule of a field writes a number, as its type does.
template <class T>
std::size_t written_depth(const T& value) {
    if constexpr (std::is_arithmetic_v<T> || Text<T> || Enumeration<T>) {
        return 0;
    } else if constexpr (Optional<T>) {
        return value ? written_depth(*value) : 0;
    } else if constexpr (Sequence<T>) {
        std::size_t inner = 0;
        for (const auto& element : value) inner = std::max(inner, written_depth(element));
        return 1 + inner;
    } else if constexpr (Map<T>) {
        std::size_t inner = 0;
        for (const auto& [key, mapped] : value) inner = std::max(inner, written_depth(mapped));
        return 1 + inner;
    } else if constexpr (Choice<T>) {
        return std::visit([](const auto& variant) { return written_record_depth(variant); }, value);
    } else {
        return written_record_depth(value);
    }
}

/// The compact text of `value`. Absent optional members are left out.
template <Order MemberOrder = Order::Declared, class T>
std::string write(const T& value) {
    Writer writer;
    write_into<MemberOrder>(writer, value);
    return std::move(writer).finish();
}

}  // namespace tavro_input::json
