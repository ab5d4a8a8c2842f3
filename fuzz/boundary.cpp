// Arbitrary buffers to the exported entries. The first line names an entry, and "|" parts its
// arguments. Nothing leaks, and the only unexpected failure is an argument that does not lift.

#include "harness.hpp"

#include <support/entries.hpp>

#include <algorithm>
#include <array>
#include <bit>
#include <tuple>

using namespace entries;

namespace {

using Buffer = FfiBuffer;
using Bool = std::int8_t;
using Byte = std::uint8_t;

/// A handle is that of a new object of the type that `entry` names.
template <class Raw>
Raw next_argument(std::string_view entry, std::string_view& input) {
    // Takes nothing from the input. For method_profilestore_upsert the first cut drops "method",
    // the second yields "profilestore", and constructor_profilestore_new makes the object. The
    // entry name is a by-value view, so cutting it leaves the caller's intact.
    if constexpr (std::is_same_v<Raw, Handle>) {
        take_until(entry, '_');
        return call<Handle>("constructor_" + std::string(take_until(entry, '_')) + "_new");
    } else if constexpr (std::is_same_v<Raw, Buffer>) {
        return buffer(take_until(input, '|'));
    } else {
        // Uses the bytes of the text, not its digits: a Byte from "1" is 49. Short text is padded
        // with zeros, and text beyond the size of the number is dropped.
        std::array<char, sizeof(Raw)> bytes{};
        take_until(input, '|').copy(bytes.data(), bytes.size());
        return std::bit_cast<Raw>(bytes);
    }
}

template <class Raw, class... Arguments>
Outcome<Raw> attempt_with(const std::string& entry, std::string_view input) {
    // Braces evaluate from left to right, so each argument takes its own part of the input: "a|b"
    // gives a first buffer "a" and a second "b". Once the input runs out, buffers are empty and
    // numbers zero.
    const std::tuple arguments{next_argument<Arguments>(entry, input)...};
    // The entry takes over its buffers and handles, so the raw values still in the tuple must not
    // be passed on again.
    Outcome<Raw> outcome = std::apply([&](auto... raw) { return attempt<Raw>(entry, raw...); }, arguments);
    // Success carries no error, and a failure leaves a zero or empty result.
    require(outcome.status == 0 ? outcome.error.empty() : outcome.value == decltype(outcome.value){});
    // Status 1 is an error that an operation may well return. Status 2 passes only when an
    // argument did not lift.
    require(outcome.status < 2 || outcome.error.starts_with("Failed to convert arg '"));
    return outcome;
}

// Drops the outcome, so that entries with different result types all fit the one function pointer
// in Target. The checks have run by then.
template <class Raw, class... Arguments>
void feed(const std::string& entry, std::string_view input) {
    attempt_with<Raw, Arguments...>(entry, input);
}

/// A decoder's result lifts again, and comes back from its encoder as the same text.
void feed_codec(const std::string& codec, std::string_view input) {
    // The input also goes straight to the encoder, as the bytes of a lowered record, where a
    // failure to lift is acceptable.
    feed<Buffer, Buffer>("func_encode_" + codec, input);
    const auto decoded = attempt_with<Buffer, Buffer>("func_decode_" + codec, input);
    if (decoded.status != 0) return;
    const std::string text = call("func_encode_" + codec, buffer(decoded.value));
    // Compares with the encoder's own text rather than with the input, which may write the same
    // record with other spacing.
    require(call("func_encode_" + codec, buffer(call("func_decode_" + codec, buffer(text)))) == text);
}

// For feed_codec the name is the part after "func_encode_" or "func_decode_"; for feed it is the
// whole name of the entry.
struct Target {
    std::string_view name;
    void (*run)(const std::string& name, std::string_view input);
};

// Between them, these lift every record that any entry takes.
constexpr auto targets = std::to_array<Target>({
    {"profile", feed_codec},
    {"text", feed_codec},
    {"key_shortcut", feed_codec},
    {"gesture", feed_codec},
    {"source", feed_codec},
    {"front_app", feed_codec},
    {"app_list", feed_codec},
    {"host_stats", feed_codec},
    {"open_setup", feed_codec},
    {"layout_info", feed_codec},
    {"notice", feed_codec},
    {"server_notices", feed_codec},
    {"profile_upsert", feed_codec},
    {"profile_delete", feed_codec},
    {"profile_changed", feed_codec},
    {"profiles_snapshot", feed_codec},
    {"func_named_key_name", feed<Buffer, Buffer>},
    {"func_normalize_app_key", feed<Buffer, Buffer>},
    {"func_host_capabilities", feed<Buffer, Buffer>},
    {"func_profile_issues", feed<Buffer, Buffer>},
    {"func_decode_key_packet", feed<Buffer, Buffer>},
    {"func_validate_gesture", feed<void, Buffer>},
    {"func_profile_timestamp_after", feed<Buffer, Buffer, Buffer>},
    {"func_decode_pencil_packet", feed<Buffer, Buffer, Bool>},
    {"func_encode_pencil_packet", feed<Buffer, Buffer, Bool>},
    {"func_effective_action", feed<Buffer, Buffer, Buffer>},
    {"func_pencil_gesture_response", feed<Buffer, Buffer, Buffer, Buffer>},
    {"func_shortcut_with_host_edit", feed<Buffer, Buffer, Buffer, Buffer>},
    {"func_key_latch_route", feed<Buffer, Buffer, Byte, Byte, Buffer>},
    {"func_redo_shortcut", feed<Buffer, Buffer, Buffer, Buffer>},
    {"func_guard_shortcut", feed<Buffer, Buffer, Buffer, Buffer, Buffer>},
    {"method_profilestore_upsert", feed<Buffer, Handle, Buffer>},
    {"method_profilestore_import_if_missing", feed<Buffer, Handle, Buffer>},
    {"method_profilestore_apply_changed", feed<Bool, Handle, Buffer>},
    {"method_latchstate_key_packet", feed<Buffer, Handle, Buffer, Buffer>},
    {"method_latchstate_route_key", feed<Buffer, Handle, Buffer, Buffer, Bool, Byte, Buffer, Buffer>},
    {"method_twofingerrouter_handle", feed<Buffer, Handle, Buffer, Buffer, Buffer, Buffer, double, Buffer>},
    {"method_fallbackaccumulator_feed", feed<Buffer, Handle, Buffer, Buffer, Buffer>},
    {"method_jsonapi_call", feed<Buffer, Handle, Buffer, Buffer>},
});

}  // namespace

void fuzz(std::string_view input) {
    const std::string_view name = take_until(input, '\n');
    auto target = std::ranges::find(targets, name, &Target::name);
    // Any other first line picks one too, so that the seeds need not name them all.
    if (target == targets.end()) target = targets.begin() + std::hash<std::string_view>{}(name) % targets.size();
    // Passes the target's own name, because the first line may have matched none and only picked
    // this one by its hash.
    target->run(std::string(target->name), input);
}
