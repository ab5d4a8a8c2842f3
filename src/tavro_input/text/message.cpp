#include <tavro_input/text/message.hpp>

#include <tavro_input/text/unicode.hpp>
#include <tavro_input/text/utf8.hpp>

#include <array>
#include <charconv>

namespace tavro_input {
namespace {

void append_integer(std::string& text, std::integral auto number, int base) {
    std::array<char, 20> digits{};
    text.append(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), number, base).ptr);
}

std::string_view short_escape(char32_t code_point) {
    switch (code_point) {
        case '"': return "\\\"";
        case '\\': return "\\\\";
        case '\t': return "\\t";
        case '\r': return "\\r";
        case '\n': return "\\n";
        case '\0': return "\\0";
        default: return {};
    }
}

}  // namespace

void Insertion::append_to(std::string& text) const {
    if (const auto* number = std::get_if<std::int64_t>(&value_)) append_integer(text, *number, 10);
    if (const auto* number = std::get_if<std::uint64_t>(&value_)) append_integer(text, *number, 10);
    if (const auto* words = std::get_if<std::string_view>(&value_)) text += *words;
}

std::string interpolate_all(std::string_view pattern, std::initializer_list<Insertion> values) {
    constexpr std::string_view placeholder = "{}";
    std::string text;
    for (const Insertion& value : values) {
        const std::size_t place = pattern.find(placeholder);
        text += pattern.substr(0, place);
        value.append_to(text);
        pattern.remove_prefix(place + placeholder.size());
    }
    text += pattern;
    return text;
}

std::string quote(std::string_view text) {
    std::string quoted = "\"";
    for (const Character character : Characters(text)) {
        if (const std::string_view escape = short_escape(character.code_point); !escape.empty()) {
            quoted += escape;
        } else if (is_printable(character.code_point)) {
            append_utf8(quoted, character.code_point);
        } else {
            quoted += "\\u{";
            append_integer(quoted, std::uint32_t{character.code_point}, 16);
            quoted += '}';
        }
    }
    quoted += '"';
    return quoted;
}

}  // namespace tavro_input
