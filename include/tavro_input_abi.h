/* What a binding needs besides the exported description. docs/bindings.md has the whole frame.
 *
 * Ownership  Only the library makes and releases buffers. A buffer or handle passed to an entry is
 *            the entry's from then on, whatever the outcome. One that an entry returns, also in a
 *            status, is the caller's.
 *
 * Failure    The entries of operations, clone and free, the buffer entries and async_complete take a
 *            zeroed status last, and write it only when they fail; the result is then zero or an empty
 *            buffer. The checksums, the contract version and the other asynchronous slots cannot fail,
 *            and take none. Exhausted memory ends the process.
 *
 * Threads    Any thread may call any entry at any time.
 */

#ifndef TAVRO_INPUT_ABI_H
#define TAVRO_INPUT_ABI_H

#include <stdint.h>

#include "tavro_input_export.h"

typedef struct FfiBuffer {
    uint64_t capacity;
    uint64_t length;
    uint8_t* data; /* Not to be read when the capacity is 0. */
} FfiBuffer;

/* Bytes that stay the caller's. */
typedef struct FfiBytes {
    int32_t length;
    const uint8_t* data;
} FfiBytes;

enum {
    TAVRO_INPUT_CALL_SUCCESS = 0,
    TAVRO_INPUT_CALL_ERROR = 1,     /* The error buffer holds a StreamInputError. */
    TAVRO_INPUT_CALL_UNEXPECTED = 2 /* It holds an English message as bare UTF-8. */
};

typedef struct FfiCallStatus {
    int8_t code;
    FfiBuffer error_buffer;
} FfiCallStatus;

/* A buffer of `size` zero bytes. */
TAVRO_INPUT_API FfiBuffer abi_tavro_input_buffer_alloc(uint64_t size, FfiCallStatus* status);

/* A buffer with a copy of `bytes`. */
TAVRO_INPUT_API FfiBuffer abi_tavro_input_buffer_from_bytes(FfiBytes bytes, FfiCallStatus* status);

/* The same bytes, with room for `additional` more. */
TAVRO_INPUT_API FfiBuffer abi_tavro_input_buffer_reserve(FfiBuffer buffer, uint64_t additional, FfiCallStatus* status);

TAVRO_INPUT_API void abi_tavro_input_buffer_free(FfiBuffer buffer, FfiCallStatus* status);

/* The version of this frame: 30. */
TAVRO_INPUT_API uint32_t abi_tavro_input_contract_version(void);

#endif
