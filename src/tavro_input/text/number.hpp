#pragma once

// Doubles as text, always with the fewest digits that read back exactly. Nothing here reads the locale.

#include <cstddef>
#include <string>

namespace tavro_input {

/// The room that `write_float_text` needs.
inline constexpr std::size_t float_text_room = 32;

/// The float text form of a finite number, which always shows that it is a float: 15.0, 0.00001,
/// 1e-6, 1e+16. Returns the end of what it wrote.
char* write_float_text(char* out, double number);

/// Any number without an exponent or an idle fraction, for messages: 2, -0.5, NaN, -inf.
std::string plain_decimal(double number);

}  // namespace tavro_input
