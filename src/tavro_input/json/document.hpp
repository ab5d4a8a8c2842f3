#pragma once

#include <tavro_input/json/value.hpp>

#include <array>
#include <cstddef>
#include <expected>
#include <memory_resource>
#include <string_view>

namespace tavro_input::json {

/// How deep arrays and objects may nest in a text.
inline constexpr std::size_t max_depth = 127;

/// Owns the trees of parsed texts. That of an ordinary message fits in the document itself.
class Document {
public:
    /// Reads exactly one JSON value, nested at most `deepest` levels. It is valid as long as both this
    /// document and `text` are.
    [[nodiscard]] std::expected<Value, Error> parse(std::string_view text, std::size_t deepest = max_depth);

    /// Frees the trees of every text parsed so far, and so ends their values.
    void clear() { arena_.release(); }

private:
    std::array<std::byte, 16384> first_block_;
    std::pmr::monotonic_buffer_resource arena_{first_block_.data(), first_block_.size()};
};

}  // namespace tavro_input::json
