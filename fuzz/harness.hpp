#pragma once

// Each target is one file that defines `fuzz`.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <source_location>
#include <string_view>

void fuzz(std::string_view input);

// NOLINTNEXTLINE(misc-definitions-in-headers)
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz({reinterpret_cast<const char*>(data), size});
    return 0;
}

inline void require(bool holds, std::source_location where = std::source_location::current()) {
    if (holds) return;
    std::fprintf(stderr, "%s:%u: does not hold\n", where.file_name(), where.line());
    std::abort();
}

/// Removes and returns what stands before the next `separator`, which goes too.
inline std::string_view take_until(std::string_view& input, char separator) {
    const std::string_view taken = input.substr(0, input.find(separator));
    input.remove_prefix(taken.size() == input.size() ? taken.size() : taken.size() + 1);
    return taken;
}
