/*
 * Tests the library's C entry points at the level of raw bytes: buffers, the lifting of arguments,
 * the lowering of results, failures and object handles. Compound arguments are written as hex in
 * their big-endian record form, and compound results are compared the same way. Status 0 means
 * success, 1 a declared error whose buffer holds a record, and 2 an unexpected failure whose
 * buffer holds plain text. The `unexpected` helpers check for status 2 and return that text, so
 * that a test can compare the message alone.
 */
#include <support/entries.hpp>
#include <support/literals.hpp>

#include <tavro_input/boundary/call_frame.hpp>

#include <functional>

namespace tavro_input {
namespace {

using namespace entries;

FfiBuffer bytes(const std::string& hex) { return buffer(from_hex(hex)); }

// Expected values are grouped with blanks for the reader, but hex_of writes none, so they are
// removed before a comparison.
std::string spaceless(std::string hex) {
    std::erase(hex, ' ');
    return hex;
}

std::string hex_of(std::string_view bytes) {
    return hex_text({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
}

template <class Raw>
std::string unexpected(const Outcome<Raw>& outcome) {
    EXPECT_EQ(outcome.status, 2);
    // A failed call must still return something defined: the zero value of its type.
    EXPECT_TRUE(outcome.value == decltype(outcome.value){});
    return outcome.error;
}

// Serves entries that are called directly instead of by name. The callback gets the status to fill
// in, and whatever the entry returns is ignored.
std::string unexpected(const std::function<void(FfiCallStatus*)>& entry) {
    FfiCallStatus status{};
    entry(&status);
    EXPECT_EQ(status.code, 2);
    return take(status.error_buffer);
}

TEST(Buffers, AreMadeGrownAndFreed) {
    FfiCallStatus status{};
    // Taking the buffer yields five zero bytes, so its length is 5 as well, not just its capacity.
    const FfiBuffer zeros = abi_tavro_input_buffer_alloc(5, &status);
    EXPECT_EQ(zeros.capacity, 5U);
    EXPECT_EQ(hex_of(take(zeros)), "0000000000");
    EXPECT_EQ(abi_tavro_input_buffer_alloc(0, &status).capacity, 0U);

    const FfiBuffer grown = abi_tavro_input_buffer_reserve(buffer("ab"), 100, &status);
    // The amount to reserve counts from the present length: 2 bytes held and 100 more make at
    // least 102.
    EXPECT_GE(grown.capacity, 102U);
    EXPECT_EQ(take(grown), "ab");

    // A buffer without capacity may carry a pointer that is not null and not from the heap.
    // Neither reserve nor free may release it, and the address of a local variable would expose an
    // attempt.
    std::uint8_t placeholder = 0;
    EXPECT_EQ(take(abi_tavro_input_buffer_reserve({0, 0, &placeholder}, 1, &status)), "");
    abi_tavro_input_buffer_free({0, 0, &placeholder}, &status);
    EXPECT_EQ(status.code, 0);
}

TEST(Buffers, ThatCannotBeAreUnexpectedFailures) {
    // This is one more than the greatest signed 64-bit number.
    EXPECT_EQ(
        unexpected([](auto status) { abi_tavro_input_buffer_alloc(1ULL << 63, status); }), "buffer size out of range");
    // Added to the one byte held, this amount would wrap around to 0, so the sum must be checked
    // for overflow.
    EXPECT_EQ(unexpected([](auto status) { abi_tavro_input_buffer_reserve(buffer("a"), ~0ULL, status); }),
              "buffer size out of range");
    EXPECT_EQ(unexpected([](auto status) { abi_tavro_input_buffer_from_bytes({-1, nullptr}, status); }),
              "bytes have a negative length");
    EXPECT_EQ(unexpected([](auto status) { abi_tavro_input_buffer_from_bytes({1, nullptr}, status); }),
              "bytes have null data but a length");
    EXPECT_EQ(unexpected([](auto status) { abi_tavro_input_buffer_free({1, 0, nullptr}, status); }),
              "buffer has null data but a capacity or length");

    // Starts from a real buffer, so that the length is the one thing wrong with it.
    FfiBuffer overlong = buffer("a");
    overlong.length = 2;
    EXPECT_EQ(unexpected(attempt<FfiBuffer>("func_normalize_app_key", overlong)), "buffer length exceeds its capacity");
}

TEST(Entries, TakeAndGiveTheBufferForms) {
    EXPECT_EQ(call<std::uint8_t>("func_resolve_modifiers", std::uint8_t{24}, bytes("00000002")), 10);
    // A zeroed FfiBuffer is accepted as an empty text, although its data pointer is null.
    EXPECT_EQ(call<std::int32_t>("func_compare_timestamps", FfiBuffer{}, buffer("2000-01-01T00:00:00Z")), -1);
    // A text that is an argument by itself may hold bytes that are not UTF-8: they pass through
    // while A becomes a. Inside a record such a string is refused, as a row further down shows.
    EXPECT_EQ(call("func_normalize_app_key", buffer("A\xFF\xE2")), "a\xFF\xE2");
    EXPECT_EQ(call("func_named_key_name", bytes("0000003b")), "menu");
    // An option that is present, the 16-bit key usage 4 and a true flag.
    EXPECT_EQ(hex_of(call("func_us_key_for_char", buffer("A"))), "01000401");
    EXPECT_EQ(hex_of(call("func_gesture_delivery_from_name", buffer("scroll"))), "0100000003");
    // The result is the enumerator's position counted from 1, not its code: 0x24 is Text, the
    // fourth.
    EXPECT_EQ(hex_of(call("func_tesk_message_type_from_code", std::uint8_t{0x24})), "0100000004");
    // Records are big-endian but the packet is little-endian, so 1234 comes out as 3412. The
    // leading 00000004 is the length of the packet.
    EXPECT_EQ(hex_of(call("func_encode_key_packet", bytes("00 1234 03"))), spaceless("00000004 00341203"));
    // After the two-letter text come two absent options, 1.0 as a double, another absent option
    // and 258 as 0x102 in eight bytes.
    EXPECT_EQ(hex_of(call("func_decode_host_stats", buffer(R"({"encoder":"ab","fps":1,"dropped":258})"))),
              spaceless("000000026162 00 00 3ff0000000000000 00 0000000000000102"));
    EXPECT_EQ(hex_of(call("func_key_latch_route", buffer("a"), std::uint8_t{8}, std::uint8_t{0}, bytes("00000001"))),
              spaceless("00000002 00000001 010000000161 00 00 00 08 00000001 00"));
    // The labels hold the key 4 twice, first with one label and then with none. The later entry
    // wins, so the list comes out empty.
    EXPECT_EQ(call("func_encode_layout_info",
                   bytes("00000000 00000000 00 00 00000002 0000000134 00000001 0000000161 0000000134 00000000")),
              R"({"id":"","name":"","labels":{"4":[]}})");
}

TEST(Entries, LowerADeclaredErrorWithStatus1) {
    // The argument is a well-formed byte string of length 0. It lifts without trouble, and the
    // decoder itself then refuses the empty packet.
    const auto refused = attempt<FfiBuffer>("func_decode_pencil_packet", bytes("00000000"), std::int8_t{1});
    EXPECT_EQ(refused.status, 1);
    // The error record is its variant number, 3, and the message behind its length: 0x13 is 19
    // characters.
    EXPECT_EQ(hex_of(refused.error), "0000000300000013" + hex_of("empty pencil packet"));

    const Instance table("jsonapi");
    // The table is new and has given out no handle, so handle 1 is unknown. The error carries that
    // number back in eight bytes.
    const auto unknown = attempt<FfiBuffer>(
        "method_jsonapi_call", table.clone(), buffer("latchState.state"), buffer(R"({"handle":1})"));
    EXPECT_EQ(hex_of(unknown.error), spaceless("00000006 0000000000000001"));
}

TEST(Entries, SayWhyAnArgumentDoesNotLift) {
    // A row is an entry name, a blank and the argument in hex. The first line of the error names
    // the argument, so the part after the line break is the reason.
    const auto reason = [](const std::string& row) {
        const std::size_t blank = row.find(' ');
        const std::string error = unexpected(
            attempt<FfiBuffer>("func_" + row.substr(0, blank), bytes(row.substr(blank))));
        return error.substr(error.find('\n') + 1);
    };
    // Enumerators are counted from 1 and their tags are signed, so 0 and -1 are as wrong as 7. In
    // the first row a bad value is reported ahead of the leftover byte. A huge length is compared
    // with what remains before anything is read, and a huge count fails at its first entry.
    expect_rows(
        reason,
        {
            {"key_color_name 00000007 00", "Invalid KeyColor enum value: 7"},
            {"key_color_name ffffffff", "Invalid KeyColor enum value: -1"},
            {"key_color_name 00000000", "Invalid KeyColor enum value: 0"},
            {"key_color_name 00000002 00", "junk data left in buffer after lifting (count: 1)"},
            {"encode_open_setup 0000", "junk data left in buffer after lifting (count: 2)"},
            {"encode_key_packet 01 12", "not enough bytes remaining in buffer (1 < 2)"},
            {"encode_key_packet 02", "unexpected byte for Boolean"},
            {"encode_source 00000000 02", "unexpected tag byte for Option"},
            {"encode_source 00000002 61ff 00", "invalid UTF-8 sequence at byte 1 of a string"},
            {"encode_source 80000000", "length or count -2147483648 is out of range"},
            {"encode_source 7fffffff 61", "not enough bytes remaining in buffer (1 < 2147483647)"},
            {"encode_app_list 7fffffff", "not enough bytes remaining in buffer (0 < 4)"},
            {"decode_key_packet 7fffffff 0104", "not enough bytes remaining in buffer (0 < 1)"},
        });
}

// Under the leak checker, this also shows that the arguments after the bad one are released.
TEST(Entries, NameTheFirstBadArgumentInAnyPosition) {
    const Instance latch("latchstate");
    const std::array names{"self", "key", "phase", "auto_repeat", "host", "capabilities"};
    // Everything from first_bad onwards is spoiled, not just that argument. With first_bad at 3,
    // auto_repeat gets the invalid Boolean 2 while host and capabilities have a byte too many, and
    // the error must name auto_repeat.
    for (std::size_t first_bad = 0; first_bad < names.size(); ++first_bad) {
        const auto spoiled_from = [&](std::size_t position, const std::string& hex) {
            return bytes(position < first_bad ? hex : hex + "00");
        };
        const auto outcome = attempt<FfiBuffer>(
            "method_latchstate_route_key", first_bad > 0 ? latch.clone() : Handle{0},
            spoiled_from(1, "00 00 010004 00"), spoiled_from(2, "00000002"),
            static_cast<std::int8_t>(3 < first_bad ? 1 : 2), std::uint8_t{0}, spoiled_from(4, "00000001"),
            spoiled_from(5, "000000000000000000"));
        EXPECT_TRUE(unexpected(outcome).starts_with(interpolate("Failed to convert arg '{}':\n", names[first_bad])))
            << outcome.error;
    }
    // Two empty lists: the refused calls have left nothing behind in the latch.
    EXPECT_EQ(hex_of(latch.method("release_all")), spaceless("00000000 00000000"));
}

TEST(Handles, AreAnObjectsAddressAndKeepItAlive) {
    const auto library = call<Handle>("constructor_presetlibrary_from_profiles", bytes("00000000"));
    const Instance store("profilestore", call<Handle>("constructor_profilestore_with_presets", library));
    const Instance presets("presetlibrary", store.method<Handle>("presets"));
    // The store hands back the very object it was given, so the two handles are equal.
    EXPECT_EQ(presets.clone(), library);
    // Gives back one reference. The object must outlive this, since the call after it still uses
    // it through another handle.
    call<void>("free_presetlibrary", library);
    EXPECT_EQ(hex_of(presets.method("presets")), "00000000");
}

TEST(CallFrame, LetsNoExceptionOut) {
    // An int has no message to report, so the guard falls back on a fixed text.
    EXPECT_EQ(unexpected([](auto status) { boundary::guarded(status, [] { throw 5; }); }), "Unknown panic!");
}

TEST(AsynchronousSlots, HoldNoCall) {
    using Complete = std::uint8_t (*)(Handle, FfiCallStatus*);
    // Looked up by name and cast, so Complete must match the real signature of the symbol.
    const auto complete = reinterpret_cast<Complete>(symbol("abi_tavro_input_async_complete_u8"));
    EXPECT_EQ(unexpected([&](auto status) { complete(1, status); }), "no such asynchronous call");
}

}  // namespace
}  // namespace tavro_input
