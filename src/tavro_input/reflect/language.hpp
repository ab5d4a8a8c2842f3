#pragma once

// The headers at the root of the C++ interface include this before anything else of ours, so that a
// caller who builds with an older language is told why at once, not by the first use of std::expected.
// Up to C++20 the language mode is what to change. In a later one, such as GCC 12's -std=c++23 (202100L)
// or Clang 14's -std=c++2b (202101L), it is the compiler or its standard library.

#include <version>

#if !defined(__cpp_lib_expected) && __cplusplus <= 202002L
#error "tavro-input's C++ interface needs C++23: build with -std=c++23 (cxx_std_23 in CMake)."
#elif !defined(__cpp_lib_expected)
#error "tavro-input needs std::expected, which this compiler with its standard library lacks. GCC 12 and Clang 19 work."
#endif
