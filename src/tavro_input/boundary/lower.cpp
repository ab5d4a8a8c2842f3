#include <tavro_input/boundary/lower.hpp>

#include <stdexcept>
#include <utility>

namespace tavro_input::boundary {

void lower_count(Buffer& buffer, std::size_t count) {
    if (!std::in_range<std::int32_t>(count)) throw std::length_error("too long for a value buffer");
    lower_into(buffer, static_cast<std::int32_t>(count));
}

void lower_text(Buffer& buffer, std::string_view text) {
    lower_count(buffer, text.size());
    std::ranges::copy(text, reinterpret_cast<char*>(buffer.extend(text.size())));
}

FfiBuffer lower_stream_input_error(const StreamInputError& error) {
    Buffer buffer;
    lower_into(buffer, error.kind);
    if (error.kind == ErrorKind::UnknownHandle) {
        lower_into(buffer, error.handle);
    } else {
        lower_text(buffer, error.detail);
    }
    return buffer.release();
}

}  // namespace tavro_input::boundary
