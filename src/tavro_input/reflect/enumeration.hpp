#pragma once

// How an enumeration declares its variants. Their order in the declaration numbers them in the
// buffer form, which leaves the enumerators' own values free to mean something, such as a type byte.

#include <tavro_input/reflect/declaration.hpp>
#include <tavro_input/reflect/name.hpp>

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <utility>

namespace tavro_input {

template <class E>
struct Variant {
    E value{};
    std::string_view wire_name{};
    std::string_view own_name{};  ///< Only where the name is not the wire name with a capital.

    constexpr Name name() const { return own_name.empty() ? capitalized(wire_name) : Name(own_name); }
};

template <class E, std::size_t Size>
struct EnumerationDeclaration : Declaration {
    std::array<Variant<E>, Size> variants{};
};

template <class E, std::size_t Size>
consteval EnumerationDeclaration<E, Size> enumeration(
    std::string_view name,
    std::string_view doc,
    const Variant<E> (&variants)[Size]) {  // NOLINT(*-avoid-c-arrays): counts a braced list.
    return {{DeclaredAs::Enumeration, name, doc}, std::to_array(variants)};
}

/// The place of `value` in the declaration, from 0.
template <Enumeration E>
constexpr std::size_t position_of(E value) {
    const auto& variants = declaration<E>.variants;
    return static_cast<std::size_t>(std::ranges::find(variants, value, &Variant<E>::value) - variants.begin());
}

/// Throws for a value that is no enumerator, which only a cast can make.
template <Enumeration E>
constexpr const Variant<E>& variant_of(E value) {
    return declaration<E>.variants.at(position_of(value));
}

template <Enumeration E>
constexpr std::string_view wire_name(E value) {
    return variant_of(value).wire_name;
}

/// Every wire name, in declared order.
template <Enumeration E>
std::span<const std::string_view> wire_names() {
    static constexpr auto names = [] {
        std::array<std::string_view, declaration<E>.variants.size()> all;
        std::ranges::transform(declaration<E>.variants, all.begin(), &Variant<E>::wire_name);
        return all;
    }();
    return names;
}

/// The match is exact: case counts and nothing is trimmed.
template <Enumeration E>
constexpr std::optional<E> from_wire_name(std::string_view name) {
    for (const Variant<E>& variant : declaration<E>.variants) {
        if (variant.wire_name == name) return variant.value;
    }
    return std::nullopt;
}

/// The variant whose enumerator has the value `number`.
template <Enumeration E>
constexpr std::optional<E> from_underlying(std::underlying_type_t<E> number) {
    for (const Variant<E>& variant : declaration<E>.variants) {
        if (std::to_underlying(variant.value) == number) return variant.value;
    }
    return std::nullopt;
}

}  // namespace tavro_input
