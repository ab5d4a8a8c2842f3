#pragma once

// Reading any declared type from its buffer form.

#include <tavro_input/reflect/enumeration.hpp>
#include <tavro_input/reflect/record.hpp>
#include <tavro_input/wire/byte_order.hpp>

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace tavro_input::boundary {

/// Which argument of an entry is being lifted; its name is looked up only for a failure.
struct ArgumentName {
    const char* all{};  ///< As in "stored, host".
    std::size_t index{};

    constexpr std::string_view view() const {
        std::string_view rest = all;
        for (std::size_t skipped = 0; skipped < index; ++skipped) rest.remove_prefix(rest.find(", ") + 2);
        return rest.substr(0, rest.find_first_of(" ,"));
    }

    /// Ends the call as an unexpected failure that names the argument.
    [[noreturn]] void fail(std::string_view reason) const;
};

bool lift_bool(std::int8_t byte, ArgumentName argument);

/// A cursor over one argument's buffer. Whatever does not read fails the argument.
class BufferReader {
public:
    BufferReader(std::string_view bytes, ArgumentName argument) : rest_(bytes), argument_(argument) {}

    template <class Number>
    Number number() {
        return load<std::endian::big, Number>(take(sizeof(Number)).data());
    }

    bool boolean() { return lift_bool(number<std::int8_t>(), argument_); }

    /// The tag of an optional value.
    bool is_present();

    /// The length of a text, or the count of a sequence or a map.
    std::size_t count();

    std::string_view text();
    std::vector<std::uint8_t> byte_list();

    /// The position, from 0, of a variant of the enumeration `name`.
    std::size_t variant(std::string_view name, std::size_t variant_count);

    std::size_t remaining() const { return rest_.size(); }
    void expect_end() const;

private:
    std::string_view take(std::size_t size) {
        if (rest_.size() < size) fail_short(rest_.size(), size);
        const std::string_view taken = rest_.substr(0, size);
        rest_.remove_prefix(size);
        return taken;
    }

    [[noreturn]] void fail_short(std::size_t remaining, std::size_t needed) const;

    std::string_view rest_;
    ArgumentName argument_;
};

template <class T>
void lift_into(BufferReader& reader, T& out) {
    if constexpr (std::same_as<T, bool>) {
        out = reader.boolean();
    } else if constexpr (std::is_arithmetic_v<T>) {
        out = reader.number<T>();
    } else if constexpr (Text<T>) {
        out = reader.text();
    } else if constexpr (Optional<T>) {
        if (reader.is_present()) lift_into(reader, out.emplace());
    } else if constexpr (std::same_as<T, std::vector<std::uint8_t>>) {
        out = reader.byte_list();
    } else if constexpr (Sequence<T>) {
        std::size_t count = reader.count();
        // The count is only a claim: take no more memory for it than the buffer itself has.
        out.reserve(std::min(count, reader.remaining() / sizeof(typename T::value_type)));
        for (; count > 0; --count) lift_into(reader, out.emplace_back());
    } else if constexpr (Map<T>) {
        for (std::size_t count = reader.count(); count > 0; --count) {
            auto& mapped = out[std::string(reader.text())];
            mapped = {};  // A key that repeats keeps its last value.
            lift_into(reader, mapped);
        }
    } else if constexpr (Enumeration<T>) {
        const auto& variants = declaration<T>.variants;
        out = variants[reader.variant(declaration<T>.name, variants.size())].value;
    } else {
        for_each_field<T>([&](auto field) { lift_into(reader, field.of(out)); });
    }
}

/// A whole buffer as a `T`. A `std::string_view` in the result looks into `bytes`.
template <class T>
T lift(std::string_view bytes, ArgumentName argument) {
    BufferReader reader(bytes, argument);
    T value{};
    lift_into(reader, value);
    reader.expect_end();
    return value;
}

}  // namespace tavro_input::boundary
