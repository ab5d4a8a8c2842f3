#pragma once

#include <tavro_input_abi.h>

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

namespace tavro_input::boundary {

/// Owns a value buffer. A size that cannot be, or a buffer whose fields contradict each other,
/// throws, and so ends the call as an unexpected failure. Exhausted memory ends the process.
class Buffer {
public:
    Buffer() = default;

    /// Takes over a caller's buffer. It is checked when it is used, and released in any case.
    explicit Buffer(FfiBuffer taken) : raw_(taken) {}

    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;
    ~Buffer();

    static FfiBuffer zeroed(std::uint64_t size);
    static FfiBuffer copy_of(std::string_view bytes);

    void check() const;

    std::string_view bytes() const {
        check();
        return {reinterpret_cast<const char*>(raw_.data), static_cast<std::size_t>(raw_.length)};
    }

    /// Makes room for `additional` more bytes. The first room is exact; after that it at least doubles.
    void reserve(std::uint64_t additional);

    /// Adds `count` bytes for the caller to fill, and returns where they start.
    std::uint8_t* extend(std::size_t count) {
        if (raw_.capacity - raw_.length < count) reserve(count + least_growth);
        return raw_.data + std::exchange(raw_.length, raw_.length + count);
    }

    /// Hands the buffer to the caller.
    [[nodiscard]] FfiBuffer release() { return std::exchange(raw_, {}); }

private:
    static constexpr std::size_t least_growth = 120;

    FfiBuffer raw_{};
};

}  // namespace tavro_input::boundary
