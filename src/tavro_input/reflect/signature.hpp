#pragma once

// An operation declares itself by its C++ signature. The boundary and the JSON method table read
// it from here.

#include <tavro_input/reflect/ref.hpp>
#include <tavro_input/reflect/shapes.hpp>

#include <cstddef>
#include <span>
#include <tuple>
#include <type_traits>
#include <vector>

namespace tavro_input {

template <class T>
concept ObjectRef = is_instance_of<T, Ref>;

template <class Function>
struct Signature;

template <class R, class... P>
struct Signature<R (*)(P...)> {
    using Returned = R;
    using Parameters = std::tuple<P...>;
};

// A method counts as a function whose first parameter is a reference to its object.
template <class R, class Class, class... P>
struct Signature<R (Class::*)(P...)> : Signature<R (*)(Ref<Class>, P...)> {};

template <class R, class Class, class... P>
struct Signature<R (Class::*)(P...) const> : Signature<R (*)(Ref<Class>, P...)> {};

template <auto Operation>
using ReturnOf = std::remove_cvref_t<typename Signature<decltype(Operation)>::Returned>;

template <auto Operation>
using ParametersOf = Signature<decltype(Operation)>::Parameters;

template <auto Operation, std::size_t Index>
using ParameterOf = std::tuple_element_t<Index, ParametersOf<Operation>>;

template <class T>
struct Storage : std::type_identity<T> {};

template <class T>
struct Storage<std::span<const T>> : std::type_identity<std::vector<T>> {};

/// What holds an argument during the call. A `std::string_view` stays one: it looks into the
/// caller's buffer or JSON text, which outlives the call.
template <auto Operation, std::size_t Index>
using ArgumentOf = Storage<std::remove_cvref_t<ParameterOf<Operation, Index>>>::type;

}  // namespace tavro_input
