#pragma once

// A field whose JSON is not simply that of its type names a rule on its line: a type with either
// or both of
//
//     static bool read(json::Reader&, const json::Value&, T& out);
//     static void write(json::Writer&, const T&);
//
// A rule for `T` also applies inside an optional `T` and a list of `T`.

#include <tavro_input/json/reader.hpp>
#include <tavro_input/json/writer.hpp>

namespace tavro_input::json {

/// Writes a whole double without its fraction.
struct CanonicalNumber {
    static void write(Writer& writer, double number) { writer.canonical(number); }
};

}  // namespace tavro_input::json
