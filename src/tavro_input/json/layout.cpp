#include <tavro_input/json/layout.hpp>

#include <algorithm>

namespace tavro_input::json {
namespace {

bool opens(char byte) { return byte == '{' || byte == '['; }

bool closes(char byte) { return byte == '}' || byte == ']'; }

/// Removes a whole string, or else one byte, from the front of `text`.
std::string_view take_token(std::string_view& text) {
    std::size_t last = 0;
    if (text.front() == '"') {
        for (last = 1; text[last] != '"'; ++last) {
            if (text[last] == '\\') ++last;
        }
    }
    const std::string_view token = text.substr(0, last + 1);
    text.remove_prefix(token.size());
    return token;
}

}  // namespace

std::string pretty(std::string_view compact) {
    std::string text;
    std::size_t depth = 0;
    const auto new_line = [&] { text.append(1, '\n').append(2 * depth, ' '); };

    while (!compact.empty()) {
        const std::string_view token = take_token(compact);
        if (closes(token.front())) {
            --depth;
            if (!opens(text.back())) new_line();
        }
        text += token;
        if (opens(token.front())) {
            ++depth;
            if (!closes(compact.front())) new_line();
        }
        if (token == ",") new_line();
        if (token == ":") text += ' ';
    }
    return text;
}

std::size_t nesting_depth(std::string_view compact) {
    std::size_t depth = 0;
    std::size_t deepest = 0;
    while (!compact.empty()) {
        const char first = take_token(compact).front();
        if (opens(first)) deepest = std::max(deepest, ++depth);
        if (closes(first)) --depth;
    }
    return deepest;
}

std::string without_negative_zeros(std::string_view compact) {
    std::string text;
    while (!compact.empty()) {
        if (compact.starts_with("-0.0") && compact.substr(0, compact.find_first_of(",]}")) == "-0.0")
            compact.remove_prefix(1);
        text += take_token(compact);
    }
    return text;
}

}  // namespace tavro_input::json
