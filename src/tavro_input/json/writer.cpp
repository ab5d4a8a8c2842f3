/*
 * Builds compact JSON in a growing buffer, with a comma after a finished value, so that no writer
 * needs to know whether another follows. The surplus comma is overwritten when an array or object
 * closes and dropped by `finish` at the end. Long texts are spread over blocks that `finish` or
 * `copy_to` joins. Room is reserved for the worst case first, and bytes count once they are
 * committed.
 */
#include <tavro_input/json/writer.hpp>

#include <tavro_input/json/escapes.hpp>
#include <tavro_input/text/hex.hpp>
#include <tavro_input/text/number.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace tavro_input::json {
namespace {

// Fits the longest of both kinds: 18446744073709551615 and -9223372036854775808 take 20 characters
// each.
constexpr std::size_t integer_room = 20;
// Below this bound a whole double converts to an integer exactly.
constexpr double two_to_the_53 = 9007199254740992.0;

bool needs_escape(char byte) { return classify(byte) == ByteClass::NeedsEscape; }

}  // namespace

// A short text grows in place, where copying it costs little. A long one goes on in a new block,
// and the last byte written goes with it, since `key` and `close` may overwrite that byte.
void Writer::grow(std::size_t count) {
    if (text_.size() < block_size) {
        text_.resize(2 * text_.size() + count);
        return;
    }
    // The extra byte is for the one carried over. With 100 bytes written, 99 stay in the old block
    // and the last opens the new one.
    std::string next(std::max(block_size, count + 1), '\0');
    if (size_ != 0) {
        next[0] = text_[size_ - 1];
        text_.resize(size_ - 1);
        earlier_size_ += text_.size();
        earlier_.push_back(std::move(text_));
        size_ = 1;
    }
    text_ = std::move(next);
}

// At least one value must have been written: with `size_` at 0 the subtraction would wrap.
std::string Writer::finish() && {
    text_.resize(size_ - 1);
    if (earlier_.empty()) return std::move(text_);
    std::string whole(size(), '\0');
    copy_to(whole.data());
    return whole;
}

char* Writer::copy_to(char* out) const {
    for (const std::string& block : earlier_) out = std::copy_n(block.data(), block.size(), out);
    return std::copy_n(text_.data(), size_ - 1, out);
}

void Writer::key(const Name& name) {
    char* out = make_room(name.letters.size() + 3);
    *out++ = '"';
    std::memcpy(out, name.letters.data(), name.letters.size());  // All of them: a fixed size is quicker to copy.
    // Advances by the real length, so the closing quote and what follows overwrite the surplus
    // letters. The name is copied without escaping.
    out += name.size;
    *out++ = '"';
    *out++ = ':';
    commit(out);
}

void Writer::integer(std::uint64_t number) {
    char* const out = make_room(integer_room + 1);
    end_value(std::to_chars(out, out + integer_room, number).ptr);
}

void Writer::integer(std::int64_t number) {
    char* const out = make_room(integer_room + 1);
    end_value(std::to_chars(out, out + integer_room, number).ptr);
}

void Writer::floating(double number) {
    if (std::isfinite(number)) {
        end_value(write_float_text(make_room(float_text_room + 1), number));
    } else {
        // JSON has no infinity or NaN, so null stands in for them.
        null();
    }
}

void Writer::canonical(double number) {
    // 3.0 is written as 3 and -0.0 as 0, while 2.5 and 1e300 go to `floating`. NaN fails the first
    // comparison and ends there too.
    if (std::abs(number) < two_to_the_53 && number == std::trunc(number)) {
        integer(static_cast<std::int64_t>(number));
    } else {
        floating(number);
    }
}

void Writer::string(std::string_view text) {
    // Room for two quotes and the comma.
    char* out = make_room(text.size() + 3);
    *out++ = '"';
    for (const char byte : text) {
        if (needs_escape(byte)) {
            // The bytes copied so far were not committed, so the slow way starts the string
            // afresh.
            escaped_string(text);
            return;
        }
        *out++ = byte;
    }
    *out++ = '"';
    end_value(out);
}

void Writer::escaped_string(std::string_view text) {
    append("\"");
    for (const char& byte : text) {
        if (!needs_escape(byte)) {
            append({&byte, 1});
        } else if (const std::size_t known = escaped_bytes.find(byte); known != std::string_view::npos) {
            // The reverse of the lookup in `scan_escape`: the byte's position picks its letter.
            append("\\");
            append(escape_letters.substr(known, 1));
        } else {
            append("\\u00");
            append(hex_text(std::array{static_cast<std::uint8_t>(byte)}));
        }
    }
    append("\",");
}

void Writer::value(const Value& value) {
    switch (value.kind()) {
        case Value::Kind::Null: null(); break;
        case Value::Kind::Boolean: boolean(value.as_boolean()); break;
        case Value::Kind::Unsigned: integer(value.as_unsigned()); break;
        case Value::Kind::Negative: integer(value.as_negative()); break;
        case Value::Kind::Double: floating(value.as_double()); break;
        case Value::Kind::String: string(value.as_string()); break;
        case Value::Kind::Array:
            begin_array();
            for (const Value& element : value.elements()) this->value(element);
            end_array();
            break;
        case Value::Kind::Object:
            begin_object();
            // `members` sorts by name and keeps the last of repeated names, so the output may
            // differ from the text that was read in order and count.
            for (const Member& next : value.members()) member(next);
            end_object();
            break;
    }
}

void Writer::member(const Member& member) {
    key(member.name);
    value(member.value);
}

std::string compact_text(const Value& value) {
    Writer writer;
    writer.value(value);
    return std::move(writer).finish();
}

}  // namespace tavro_input::json
