#pragma once

// Every type that crosses JSON or the boundary specialises `declaration` once, beside its
// definition. Its JSON forms, its buffer form and its description are all derived from that.

#include <tavro_input/reflect/language.hpp>

#include <concepts>
#include <string_view>
#include <type_traits>

namespace tavro_input {

enum class DeclaredAs { Nothing, Record, Enumeration, Choice, Object };

/// What every declaration says. The doc text goes into the interface description.
struct Declaration {
    DeclaredAs kind = DeclaredAs::Nothing;
    std::string_view name{};
    std::string_view doc{};
};

template <class T>
inline constexpr auto declaration = Declaration{};

/// A plain struct: see record.hpp.
template <class T>
concept Record = declaration<T>.kind == DeclaredAs::Record;

/// An `enum class`: see enumeration.hpp.
template <class T>
concept Enumeration = declaration<T>.kind == DeclaredAs::Enumeration;

/// An enumeration whose variants have fields: a `std::variant` of records.
template <class T>
concept Choice = declaration<T>.kind == DeclaredAs::Choice;

/// A class that is shared by reference count: see ref.hpp.
template <class T>
concept Object = declaration<T>.kind == DeclaredAs::Object;

consteval Declaration choice(std::string_view name, std::string_view doc) { return {DeclaredAs::Choice, name, doc}; }

consteval Declaration object(std::string_view name, std::string_view doc) { return {DeclaredAs::Object, name, doc}; }

}  // namespace tavro_input
