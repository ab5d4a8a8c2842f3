// The entries that belong to the frame itself rather than to an operation.

#include <tavro_input/boundary/export.hpp>

#include <stdexcept>

using tavro_input::boundary::Buffer;
using tavro_input::boundary::guarded;

FfiBuffer abi_tavro_input_buffer_alloc(uint64_t size, FfiCallStatus* status) {
    return guarded(status, [&] { return Buffer::zeroed(size); });
}

FfiBuffer abi_tavro_input_buffer_from_bytes(FfiBytes bytes, FfiCallStatus* status) {
    return guarded(status, [&] {
        // Must precede the cast to std::size_t, which would turn -1 into a huge size.
        if (bytes.length < 0) throw std::invalid_argument("bytes have a negative length");
        // Null data with length 0 passes and is copied as an empty range.
        if (bytes.data == nullptr && bytes.length > 0) throw std::invalid_argument("bytes have null data but a length");
        return Buffer::copy_of({reinterpret_cast<const char*>(bytes.data), static_cast<std::size_t>(bytes.length)});
    });
}

// Takes the passed buffer over, so the caller must go on with the returned one and drop its old
// copy.
FfiBuffer abi_tavro_input_buffer_reserve(FfiBuffer buffer, uint64_t additional, FfiCallStatus* status) {
    return guarded(status, [&] {
        Buffer owned(buffer);
        owned.reserve(additional);
        // Gives up ownership; otherwise owned would still hold the memory when it is destroyed.
        return owned.release();
    });
}

// The temporary Buffer takes ownership, and check runs before its destructor does.
void abi_tavro_input_buffer_free(FfiBuffer buffer, FfiCallStatus* status) {
    guarded(status, [&] { Buffer(buffer).check(); });
}

// Counted apart from tavro_input_abi_version, which belongs to the functions of tavro_input.h and
// returns 1.
uint32_t abi_tavro_input_contract_version() { return 30; }

namespace tavro_input::boundary {

// The commas reach the lambda as comma operators, which evaluate from left to right, so the
// members keep this order.
TAVRO_ITEM(NAMESPACE, item.key("kind").string("namespace"), item.key("library").string("tavro_input"),
           item.key("name").string("tavro_input"));

// The contract has slots for asynchronous calls of each result form. No operation is asynchronous,
// so no call handle exists: a poll is ready at once, and completing fails.

using Continuation = void (*)(std::uint64_t data, std::int8_t poll_result);

// The poll calls ready before it returns, on the caller's thread, and hands data back unchanged.
// The lambda in complete needs its explicit Raw: with nothing but a throw, its return type would
// be deduced as void.
#define TAVRO_ASYNC_SLOTS(form, Raw)                                                                                \
    TAVRO_INPUT_API void abi_tavro_input_async_poll_##form(std::uint64_t, Continuation ready, std::uint64_t data) { \
        if (ready != nullptr) ready(data, 0);                                                                       \
    }                                                                                                               \
    TAVRO_INPUT_API void abi_tavro_input_async_cancel_##form(std::uint64_t) {}                                      \
    TAVRO_INPUT_API void abi_tavro_input_async_free_##form(std::uint64_t) {}                                        \
    TAVRO_INPUT_API Raw abi_tavro_input_async_complete_##form(std::uint64_t, FfiCallStatus* status) {               \
        return guarded(status, []() -> Raw { throw std::invalid_argument("no such asynchronous call"); });          \
    }                                                                                                               \
    static_assert(true, "takes the line's semicolon")

// Each line makes four functions: poll, cancel, free and complete. The first argument ends their
// names, the second is what complete returns.
TAVRO_ASYNC_SLOTS(u8, std::uint8_t);
TAVRO_ASYNC_SLOTS(i8, std::int8_t);
TAVRO_ASYNC_SLOTS(u16, std::uint16_t);
TAVRO_ASYNC_SLOTS(i16, std::int16_t);
TAVRO_ASYNC_SLOTS(u32, std::uint32_t);
TAVRO_ASYNC_SLOTS(i32, std::int32_t);
TAVRO_ASYNC_SLOTS(u64, std::uint64_t);
TAVRO_ASYNC_SLOTS(i64, std::int64_t);
TAVRO_ASYNC_SLOTS(f32, float);
TAVRO_ASYNC_SLOTS(f64, double);
TAVRO_ASYNC_SLOTS(buffer, FfiBuffer);
// Works with the same macro because a void function may return a void expression.
TAVRO_ASYNC_SLOTS(void, void);

}  // namespace tavro_input::boundary
