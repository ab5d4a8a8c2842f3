#pragma once

// Numbers as bytes in a stated order, on a machine of either order. Floats pass bit for bit.

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <limits>

namespace tavro_input {

static_assert(std::numeric_limits<float>::is_iec559 && std::numeric_limits<double>::is_iec559);

/// Reads `sizeof(Number)` bytes, which need not be aligned.
template <std::endian Order, class Number>
Number load(const void* source) {
    std::array<unsigned char, sizeof(Number)> bytes{};
    std::memcpy(bytes.data(), source, bytes.size());
    if constexpr (Order != std::endian::native) std::ranges::reverse(bytes);
    return std::bit_cast<Number>(bytes);
}

template <std::endian Order, class Number>
void store(void* target, Number number) {
    auto bytes = std::bit_cast<std::array<unsigned char, sizeof(Number)>>(number);
    if constexpr (Order != std::endian::native) std::ranges::reverse(bytes);
    std::memcpy(target, bytes.data(), bytes.size());
}

}  // namespace tavro_input
