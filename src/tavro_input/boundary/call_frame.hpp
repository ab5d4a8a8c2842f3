#pragma once

// The frame of every entry: take the arguments over, lift them, call, lower the result, and let no
// exception out.

#include <tavro_input_abi.h>

#include <tavro_input/boundary/buffer.hpp>
#include <tavro_input/boundary/lift.hpp>
#include <tavro_input/boundary/lower.hpp>
#include <tavro_input/reflect/signature.hpp>

#include <cstdint>
#include <tuple>
#include <utility>

namespace tavro_input::boundary {

/// Puts the exception being handled into `status`.
void report_unexpected_failure(FfiCallStatus* status) noexcept;

/// What `work` returns, or zero and status 2 if it throws.
template <class Work>
auto guarded(FfiCallStatus* status, Work work) noexcept {
    try {
        return work();
    } catch (...) {
        report_unexpected_failure(status);
        return std::invoke_result_t<Work>();
    }
}

/// How a `T` crosses the boundary. `Raw` is its C type, and `Owner` holds a raw argument so that it
/// is released whatever becomes of the call. Anything not singled out below travels in a buffer.
template <class T>
struct Crossing {
    using Raw = FfiBuffer;
    using Owner = Buffer;

    static T lift(const Buffer& buffer, ArgumentName argument) { return boundary::lift<T>(buffer.bytes(), argument); }
    static Raw lower(const T& value) { return boundary::lower(value); }
};

template <>
struct Crossing<void> {
    using Raw = void;
};

template <class T>
    requires std::is_arithmetic_v<T>
struct Crossing<T> {
    using Raw = T;
    using Owner = T;

    static T lift(T number, ArgumentName /*argument*/) { return number; }
    static Raw lower(T number) { return number; }
};

template <>
struct Crossing<bool> {
    using Raw = std::int8_t;
    using Owner = Raw;

    static bool lift(Raw byte, ArgumentName argument) { return lift_bool(byte, argument); }
    static Raw lower(bool value) { return value ? 1 : 0; }
};

/// A text by itself is the buffer's bare bytes, unchecked.
template <Text T>
struct Crossing<T> {
    using Raw = FfiBuffer;
    using Owner = Buffer;

    static T lift(const Buffer& buffer, ArgumentName /*argument*/) { return T(buffer.bytes()); }
    static Raw lower(std::string_view text) { return Buffer::copy_of(text); }
};

/// A handle is the object's address, and carries one reference.
template <class T>
struct Crossing<Ref<T>> {
    using Raw = std::uint64_t;

    struct Owner {
        // NOLINTNEXTLINE(performance-no-int-to-ptr)
        explicit Owner(Raw handle) : object(Ref<T>::adopt(reinterpret_cast<T*>(handle))) {}
        Ref<T> object;
    };

    static Ref<T> lift(Owner& owner, ArgumentName argument) {
        if (!owner.object) argument.fail("null handle");
        return std::move(owner.object);
    }
    static Raw lower(Ref<T> object) { return reinterpret_cast<Raw>(object.release()); }
};

template <class T>
struct Crossing<Result<T>> {
    using Raw = Crossing<T>::Raw;
};

template <auto Operation, std::size_t Index>
using RawArgument = Crossing<ArgumentOf<Operation, Index>>::Raw;

template <auto Operation>
using RawResult = Crossing<ReturnOf<Operation>>::Raw;

template <class T>
Crossing<T>::Raw deliver(T&& result, FfiCallStatus* status) {
    if constexpr (!is_instance_of<T, std::expected>) {
        return Crossing<T>::lower(std::forward<T>(result));
    } else if (!result) {
        *status = {TAVRO_INPUT_CALL_ERROR, lower_stream_input_error(result.error())};
        return typename Crossing<T>::Raw();
    } else if constexpr (!std::is_void_v<typename T::value_type>) {
        return deliver(*std::forward<T>(result), status);
    }
}

/// The body of an entry. `names` lists its arguments, as in "self, stored, host".
template <auto Operation, class... Raw>
RawResult<Operation> call(FfiCallStatus* status, [[maybe_unused]] const char* names, Raw... raw) noexcept {
    return [&]<std::size_t... Index>(std::index_sequence<Index...>) {
        [[maybe_unused]] std::tuple<typename Crossing<ArgumentOf<Operation, Index>>::Owner...> owners{raw...};
        return guarded(status, [&] {
            // Braces, unlike a call's parentheses, lift from left to right.
            std::tuple<ArgumentOf<Operation, Index>...> arguments{
                Crossing<ArgumentOf<Operation, Index>>::lift(std::get<Index>(owners), {names, Index})...};
            if constexpr (std::is_void_v<ReturnOf<Operation>>) {
                std::apply(Operation, std::move(arguments));
            } else {
                return deliver(std::apply(Operation, std::move(arguments)), status);
            }
        });
    }(std::index_sequence_for<Raw...>{});
}

/// The operation behind a clone entry: it keeps the reference that came in, and returns another.
template <class T>
Ref<T> object_clone(Ref<T> object) {
    static_cast<void>(Ref(object).release());
    return object;
}

/// The operation behind a free entry: like any other, it drops the reference that came in.
template <class T>
void object_free(const Ref<T>& /*object*/) {}

}  // namespace tavro_input::boundary
