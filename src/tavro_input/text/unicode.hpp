#pragma once

// Unicode 15.0 from our own tables, never from the system, so that client and host decide alike.

#include <string>
#include <string_view>

namespace tavro_input {

bool is_white_space(char32_t code_point);
bool is_uppercase(char32_t code_point);

/// False for what is invisible or combines with the character before it; true for the space.
bool is_printable(char32_t code_point);

/// `text` without the White_Space characters at its ends.
std::string_view trim(std::string_view text);

/// The full lower-case mapping, with the final-sigma rule. Malformed bytes are kept.
std::string to_lowercase(std::string_view text);

/// Whether `text` is `lowercase` once A to Z, and nothing else, are folded.
bool equals_ignoring_ascii_case(std::string_view text, std::string_view lowercase);

}  // namespace tavro_input
