#pragma once

// The types that fields, arguments and results are made of.

#include <tavro_input/reflect/boxed.hpp>

#include <concepts>
#include <functional>
#include <map>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>

namespace tavro_input {

template <class T, template <class...> class Template>
inline constexpr bool is_instance_of = false;

template <template <class...> class Template, class... Arguments>
inline constexpr bool is_instance_of<Template<Arguments...>, Template> = true;

/// A map from text, kept and written in byte order of its keys.
template <class Value>
using TextMap = std::map<std::string, Value, std::less<>>;

template <class T>
concept Integer = std::integral<T> && !std::same_as<T, bool>;

template <class T>
concept Text = std::convertible_to<T, std::string_view>;

template <class T>
concept Optional = is_instance_of<T, std::optional> || is_instance_of<T, Boxed>;

template <class T>
concept Map = is_instance_of<T, std::map>;

/// A vector, an array or a span.
template <class T>
concept Sequence = std::ranges::contiguous_range<T> && !Text<T>;

}  // namespace tavro_input
