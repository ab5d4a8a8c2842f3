#pragma once

#include <tavro_input/json/document.hpp>
#include <tavro_input/json/value.hpp>
#include <tavro_input/reflect/name.hpp>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tavro_input::json {

/// Writes compact JSON into a buffer that grows in place while it is short, and then into blocks that
/// never move, joined once at the end. Nothing here can fail.
///
/// Every value is written with a comma after it, and whatever closes the list takes the last comma
/// back. So the writer needs no state but its text and how deep it is.
class Writer {
public:
    /// A text that nests at most `deepest` levels, as far as `extra` members go: those that would
    /// reach deeper are left out (json/extra.hpp). Records themselves are always written whole.
    explicit Writer(std::size_t deepest = max_depth) : text_(first_capacity, '\0'), deepest_(deepest) {}

    void begin_object() { open("{"); }
    void end_object() { close("},"); }
    void begin_array() { open("["); }
    void end_array() { close("],"); }

    /// How many more levels may open inside the innermost open one.
    std::size_t levels_left() const { return deepest_ > depth_ ? deepest_ - depth_ : 0; }

    /// The name of the next member.
    void key(std::string_view name) {
        string(name);
        text_[size_ - 1] = ':';
    }

    /// The same for a name of our own, which needs no escapes.
    void key(const Name& name);

    void null() { append("null,"); }
    void boolean(bool value) { value ? append("true,") : append("false,"); }
    void integer(std::uint64_t number);
    void integer(std::int64_t number);
    void string(std::string_view text);

    /// The float text form, as in 15.0; null when not finite.
    void floating(double number);

    /// A whole number below 2^53 in magnitude as an integer, as in 15; any other as `floating`.
    void canonical(double number);

    /// With the members of every object sorted.
    void value(const Value& value);
    void member(const Member& member);

    /// A value that is compact JSON text already.
    void verbatim(std::string_view json) {
        append(json);
        append(",");
    }

    /// The text of the one value that was written.
    std::string finish() &&;

    /// The length of that text.
    std::size_t size() const { return earlier_size_ + size_ - 1; }

    /// Copies that text to `out`, which has room for `size()` bytes, and returns where it ends.
    char* copy_to(char* out) const;

private:
    static constexpr std::size_t first_capacity = 320;

    /// The room of each block after the first, which grows to at least this. So a long text leaves
    /// at most this much unused, and is not copied while it is written.
    static constexpr std::size_t block_size = std::size_t{1} << 16;

    /// Where up to `count` more bytes may be put; `commit` then says where they ended.
    char* make_room(std::size_t count) {
        if (text_.size() - size_ < count) grow(count);
        return text_.data() + size_;
    }
    void commit(const char* end) { size_ = static_cast<std::size_t>(end - text_.data()); }
    void grow(std::size_t count);

    void append(std::string_view bytes) { commit(std::ranges::copy(bytes, make_room(bytes.size())).out); }

    void open(std::string_view opener) {
        ++depth_;
        append(opener);
    }

    void close(std::string_view closer) {
        --depth_;
        if (text_[size_ - 1] == ',') --size_;
        append(closer);
    }

    void end_value(char* end) {
        *end = ',';
        commit(end + 1);
    }

    void escaped_string(std::string_view text);

    std::vector<std::string> earlier_;  ///< The full blocks, each sized to its text.
    std::size_t earlier_size_ = 0;      ///< Their bytes together.
    std::string text_;                  ///< The block being written: only its first `size_` bytes are.
    std::size_t size_ = 0;
    std::size_t deepest_;
    std::size_t depth_ = 0;  ///< How many arrays and objects are open.
};

std::string compact_text(const Value& value);

}  // namespace tavro_input::json
