#pragma once

// Writing any declared type in its buffer form.

#include <tavro_input/boundary/buffer.hpp>
#include <tavro_input/model/error.hpp>
#include <tavro_input/reflect/enumeration.hpp>
#include <tavro_input/reflect/record.hpp>
#include <tavro_input/wire/byte_order.hpp>

#include <variant>

namespace tavro_input::boundary {

/// A length, a count or a variant's number. Throws for one that does not fit 31 bits.
void lower_count(Buffer& buffer, std::size_t count);

void lower_text(Buffer& buffer, std::string_view text);

FfiBuffer lower_stream_input_error(const StreamInputError& error);

template <class T>
void lower_into(Buffer& buffer, const T& value) {
    if constexpr (std::same_as<T, bool>) {
        *buffer.extend(1) = value ? 1 : 0;
    } else if constexpr (std::is_arithmetic_v<T>) {
        store<std::endian::big>(buffer.extend(sizeof value), value);
    } else if constexpr (Text<T>) {
        lower_text(buffer, value);
    } else if constexpr (Optional<T>) {
        lower_into(buffer, value.has_value());
        if (value) lower_into(buffer, *value);
    } else if constexpr (std::same_as<T, std::vector<std::uint8_t>>) {
        lower_count(buffer, value.size());
        std::ranges::copy(value, buffer.extend(value.size()));
    } else if constexpr (Sequence<T>) {
        lower_count(buffer, value.size());
        for (const auto& element : value) lower_into(buffer, element);
    } else if constexpr (Map<T>) {
        lower_count(buffer, value.size());
        for (const auto& [key, mapped] : value) {
            lower_text(buffer, key);
            lower_into(buffer, mapped);
        }
    } else if constexpr (Enumeration<T>) {
        lower_count(buffer, position_of(value) + 1);
    } else if constexpr (Choice<T>) {
        lower_count(buffer, value.index() + 1);
        std::visit([&](const auto& variant) { lower_into(buffer, variant); }, value);
    } else {
        for_each_field<T>([&]<class F>(F /*field*/) {
            if constexpr (F::info.is_in_buffer()) lower_into(buffer, F::of(value));
        });
    }
}

/// A new buffer for the caller.
template <class T>
FfiBuffer lower(const T& value) {
    Buffer buffer;
    lower_into(buffer, value);
    return buffer.release();
}

}  // namespace tavro_input::boundary
