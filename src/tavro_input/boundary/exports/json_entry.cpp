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

/// `text` and a NUL, in room from malloc.
char* c_string(std::size_t size, const auto& copy_text) {
    auto* const text = static_cast<char*>(std::malloc(size + 1));
    if (text == nullptr) std::abort();
    *copy_text(text) = '\0';
    return text;
}

/// {"<member>":<json>} as a C string. The writer escapes NUL, so `json` holds none.
char* envelope(std::string_view member, std::string_view json) {
    const std::array<std::string_view, 5> pieces{"{\"", member, "\":", json, "}"};
    std::size_t size = 0;
    for (const std::string_view piece : pieces) size += piece.size();
    return c_string(size, [&](char* out) {
        for (const std::string_view piece : pieces) out = std::ranges::copy(piece, out).out;
        return out;
    });
}

char* error_envelope(std::string_view code, std::string_view message) {
    return envelope("error", json::write(TextMap<std::string_view>{{"code", code}, {"message", message}}));
}

/// {"ok":<answer>} as a C string, or the error envelope. The answer is written inside the envelope's
/// object, one level deeper than on its own, so the writer may go one level deeper too.
char* answer_envelope(JsonApi& api, const char* method, std::string_view args) {
    json::Writer writer(json::max_depth + 1);
    writer.begin_object();
    writer.key("ok");
    const Result<void> written = api.call_into(method, args, writer);
    if (!written) return error_envelope(written.error().code(), written.error().to_string());
    writer.end_object();
    return c_string(writer.size(), [&](char* out) { return writer.copy_to(out); });
}

char* run(const char* method, std::string_view args) noexcept {
    // Never destroyed: another thread may still be using it while the process exits.
    static JsonApi& GLOBAL_API = *new JsonApi;  // NOLINT(*-unhandled-exception-at-new): ends the process.

    if (method == nullptr) return error_envelope(wire_name(ErrorKind::InvalidArguments), "method is NULL");
    if (!is_utf8(method)) return error_envelope(wire_name(ErrorKind::InvalidArguments), "method is not UTF-8");
    if (!is_utf8(args)) return error_envelope(wire_name(ErrorKind::InvalidJson), "arguments are not UTF-8");
    try {
        return answer_envelope(GLOBAL_API, method, args);
    } catch (...) {
        return error_envelope("internal", "the call panicked");
    }
}

}  // namespace
}  // namespace tavro_input

char* tavro_input_call(const char* method, const char* args) { return tavro_input::run(method, args ? args : ""); }

void tavro_input_free(char* answer) { std::free(answer); }

uint32_t tavro_input_abi_version() { return 1; }
