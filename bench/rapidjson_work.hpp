#pragma once

// RapidJSON's work, built twice: with CMake's Release flags, as its users build it, and with -O2, as
// the library is built. Each build is a shared library that hides all else, so that neither copy of
// RapidJSON's templates can stand in for the other.

#include <functional>
#include <string>

using Work = std::function<bool()>;

namespace rapidjson_release {
/// Parsing `text`, with full precision and a check of the encoding.
[[gnu::visibility("default")]] Work parse(const std::string& text);
/// Writing the tree that it made of `text` beforehand.
[[gnu::visibility("default")]] Work write(const std::string& text);
}  // namespace rapidjson_release

namespace rapidjson_o2 {
[[gnu::visibility("default")]] Work parse(const std::string& text);
[[gnu::visibility("default")]] Work write(const std::string& text);
}  // namespace rapidjson_o2
