// The three functions of tavro_input.h.

#include <tavro_input.h>

#include <tavro_input/json/write.hpp>
#include <tavro_input/json_api/json_api.hpp>
#include <tavro_input/text/utf8.hpp>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace tavro_input {
namespace {

/// {"<member>":<json>} as a C string. The writer escapes NUL, so `json` holds none.
char* envelope(std::string_view member, std::string_view json) {
    const std::array<std::string_view, 5> pieces{"{\"", member, "\":", json, "}"};
    std::size_t size = 1;
    for (const std::string_view piece : pieces) size += piece.size();

    auto* const text = static_cast<char*>(std::malloc(size));
    if (text == nullptr) std::abort();
    char* out = text;
    for (const std::string_view piece : pieces) out = std::ranges::copy(piece, out).out;
    *out = '\0';
    return text;
}

char* error_envelope(std::string_view code, std::string_view message) {
    return envelope("error", json::write(TextMap<std::string_view>{{"code", code}, {"message", message}}));
}

char* run(const char* method, std::string_view args) noexcept {
    // Never destroyed: another thread may still be using it while the process exits.
    static JsonApi& GLOBAL_API = *new JsonApi;  // NOLINT(*-unhandled-exception-at-new): ends the process.

    if (method == nullptr) return error_envelope(wire_name(ErrorKind::InvalidArguments), "method is NULL");
    if (!is_utf8(method)) return error_envelope(wire_name(ErrorKind::InvalidArguments), "method is not UTF-8");
    if (!is_utf8(args)) return error_envelope(wire_name(ErrorKind::InvalidJson), "arguments are not UTF-8");
    try {
        const Result<std::string> answer = GLOBAL_API.call(method, args);
        return answer ? envelope("ok", *answer) : error_envelope(answer.error().code(), answer.error().to_string());
    } catch (...) {
        return error_envelope("internal", "the call panicked");
    }
}

}  // namespace
}  // namespace tavro_input

char* tavro_input_call(const char* method, const char* args) { return tavro_input::run(method, args ? args : ""); }

void tavro_input_free(char* answer) { std::free(answer); }

uint32_t tavro_input_abi_version() { return 1; }
