// Any bytes as JSON text: what reads is written, in both layouts, as text that reads back equal.

#include "harness.hpp"

#include <tavro_input/json/document.hpp>
#include <tavro_input/json/layout.hpp>
#include <tavro_input/json/writer.hpp>
#include <tavro_input/text/message.hpp>
#include <tavro_input/text/unicode.hpp>
#include <tavro_input/text/utf8.hpp>

using namespace tavro_input;

void fuzz(std::string_view input) {
    require(is_utf8(quote(input)));
    // Trimming and lowercasing must neither break valid UTF-8 nor turn invalid bytes into valid
    // text.
    require(is_utf8(to_lowercase(trim(input))) == is_utf8(input));

    json::Document document;
    const auto value = document.parse(input);
    if (!value) {
        require(value.error().message.contains(" at line "));
        return;
    }
    // Whatever parses must have been UTF-8, so the parser has to reject bad bytes inside strings
    // too.
    require(is_utf8(input));
    const std::string compact = json::compact_text(*value);
    const std::string pretty = json::pretty(compact);
    require(json::nesting_depth(compact) <= json::max_depth);
    // Compact text is the yardstick for both layouts, as the input may differ from it in spacing.
    require(json::compact_text(document.parse(compact).value()) == compact);
    require(json::compact_text(document.parse(pretty).value()) == compact);
}
