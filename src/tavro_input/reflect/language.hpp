#pragma once

// The headers at the root of the C++ interface include this before anything else of ours, so that a
// caller who builds with an older language is told why at once, not by the first use of std::expected.

#include <version>

#if !defined(__cpp_lib_expected)
#error "tavro-input's C++ interface needs C++23's std::expected, which this compiler or its standard library lacks."
#endif
