// Lines of "method arguments" through the C entry. Every envelope is well-formed, compact and
// sorted, and none says "internal". In the arguments, $0 to $5 are the handles of fresh objects.

#include "harness.hpp"

#include <support/entries.hpp>

#include <tavro_input/json/document.hpp>
#include <tavro_input/json/layout.hpp>
#include <tavro_input/json/writer.hpp>
#include <tavro_input/text/message.hpp>

#include <array>

using namespace tavro_input;
using entries::json_call;

namespace {

constexpr std::array constructors{"presets.new",          "profileStore.new",    "latchState.new",
                                  "twoFingerTracker.new", "twoFingerRouter.new", "fallbackAccumulator.new"};

// Reads the number after the last colon of the envelope; stoull stops at the closing brace.
std::uint64_t new_handle(const char* constructor) {
    const std::string envelope = json_call(constructor, "");
    return std::stoull(envelope.substr(envelope.rfind(':') + 1));
}

// With a first handle of 10, "$2" becomes 12. A character other than a digit is taken as an
// unsigned offset too, so "$/" adds 255 and gives a handle beyond the fresh ones. A "$" at the
// very end is dropped.
std::string with_handles(std::string_view args, std::uint64_t first_handle) {
    std::string text(take_until(args, '$'));
    while (!args.empty()) {
        text += std::to_string(first_handle + static_cast<unsigned char>(args.front() - '0'));
        args.remove_prefix(1);
        text += take_until(args, '$');
    }
    return text;
}

void check(const std::string& envelope) {
    require(!envelope.starts_with(R"({"error":{"code":"internal")"));
    require(envelope.starts_with(R"({"ok":)") || envelope.starts_with(R"({"error":{"code":)"));
    if (json::nesting_depth(envelope) > json::max_depth) return;  // Too deep for our own reader only.
    json::Document document;
    // Equality with the rewritten text is what proves the envelope compact and sorted.
    require(json::compact_text(document.parse(envelope).value()) == envelope);
}

}  // namespace

void fuzz(std::string_view input) {
    // $1 to $5 are counted up from this handle, so the constructors must run in the order of the
    // array with no other object made in between.
    const std::uint64_t first_handle = new_handle(constructors.front());
    for (const char* constructor : std::span(constructors).subspan(1)) new_handle(constructor);

    while (!input.empty()) {
        std::string_view line = take_until(input, '\n');
        const std::string method(take_until(line, ' '));
        check(json_call(method.c_str(), with_handles(line, first_handle).c_str()));
    }

    // A last new object marks the highest handle given out. Counting down from it also releases
    // what the fuzzed lines created, and the answers for handles already released are ignored.
    for (std::uint64_t handle = new_handle("latchState.new"); handle >= first_handle; --handle) {
        json_call("handle.release", interpolate(R"({"handle":{}})", handle).c_str());
    }
}
