/*
 * Allocates, grows and frees the memory of buffers that cross the C boundary. New buffers reserve
 * their exact size before extending, so extend finds room and does not add its spare bytes. Growth
 * goes through realloc, which pairs with the free in the destructor.
 */
#include <tavro_input/boundary/buffer.hpp>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <stdexcept>

namespace tavro_input::boundary {
namespace {

constexpr std::uint64_t largest_buffer = std::numeric_limits<std::ptrdiff_t>::max();

}  // namespace

Buffer::~Buffer() {
    if (raw_.capacity > 0) std::free(raw_.data);
}

FfiBuffer Buffer::zeroed(std::uint64_t size) {
    Buffer buffer;
    buffer.reserve(size);
    std::fill_n(buffer.extend(size), size, 0);
    return buffer.release();
}

FfiBuffer Buffer::copy_of(std::string_view bytes) {
    Buffer buffer;
    buffer.reserve(bytes.size());
    std::ranges::copy(bytes, reinterpret_cast<char*>(buffer.extend(bytes.size())));
    return buffer.release();
}

void Buffer::check() const {
    if (raw_.data == nullptr && (raw_.capacity != 0 || raw_.length != 0)) {
        throw std::invalid_argument("buffer has null data but a capacity or length");
    }
    if (raw_.length > raw_.capacity) throw std::invalid_argument("buffer length exceeds its capacity");
}

void Buffer::reserve(std::uint64_t additional) {
    // Must come first: with a length above the capacity, the unsigned subtraction below would wrap
    // to a huge amount of room.
    check();
    if (additional <= raw_.capacity - raw_.length) return;
    if (additional > largest_buffer || raw_.length > largest_buffer - additional) {
        throw std::length_error("buffer size out of range");
    }
    // With capacity 100, length 90 and 20 more bytes, 110 are needed but 200 are allocated.
    const std::uint64_t capacity = std::max(raw_.length + additional, 2 * raw_.capacity);
    void* const grown = std::realloc(raw_.capacity > 0 ? raw_.data : nullptr, capacity);
    if (grown == nullptr) std::abort();
    raw_.data = static_cast<std::uint8_t*>(grown);
    raw_.capacity = capacity;
}

}  // namespace tavro_input::boundary
