/*
 * Reads the primitive parts of an argument's buffer, from which lift_into builds whole values.
 * Each read moves the cursor forward and checks its input first, and the first mismatch throws an
 * exception naming the argument.
 */
#include <tavro_input/boundary/lift.hpp>

#include <tavro_input/text/message.hpp>
#include <tavro_input/text/utf8.hpp>

#include <stdexcept>
#include <utility>

namespace tavro_input::boundary {

// For the names "text, host" and index 1, the message names host.
void ArgumentName::fail(std::string_view reason) const {
    throw std::invalid_argument(interpolate("Failed to convert arg '{}':\n{}", view(), reason));
}

bool lift_bool(std::int8_t byte, ArgumentName argument) {
    if (byte != 0 && byte != 1) argument.fail("unexpected byte for Boolean");
    return byte == 1;
}

bool BufferReader::is_present() {
    const auto tag = number<std::uint8_t>();
    if (tag > 1) argument_.fail("unexpected tag byte for Option");
    return tag == 1;
}

std::size_t BufferReader::count() {
    const auto claimed = number<std::int32_t>();
    if (claimed < 0) argument_.fail(interpolate("length or count {} is out of range", claimed));
    return static_cast<std::size_t>(claimed);
}

// Returns a view into the buffer, not a copy, so the buffer must outlive it.
std::string_view BufferReader::text() {
    const std::string_view bytes = take(count());
    if (const std::size_t valid = well_formed_length(bytes); valid < bytes.size()) {
        argument_.fail(interpolate("invalid UTF-8 sequence at byte {} of a string", valid));
    }
    return bytes;
}

// A claim of 5 with 3 bytes left reports "0 < 1", not "3 < 5".
std::vector<std::uint8_t> BufferReader::byte_list() {
    const std::size_t size = count();
    if (rest_.size() < size) fail_short(0, 1);  // As if read one by one, like any other sequence.
    const std::string_view bytes = take(size);
    return {bytes.begin(), bytes.end()};
}

// Variants count from 1 on the wire: 3 gives position 2, and 0 fails.
std::size_t BufferReader::variant(std::string_view name, std::size_t variant_count) {
    const auto variant_number = number<std::int32_t>();
    if (variant_number < 1 || std::cmp_greater(variant_number, variant_count)) {
        argument_.fail(interpolate("Invalid {} enum value: {}", name, variant_number));
    }
    return static_cast<std::size_t>(variant_number - 1);
}

// Leftover bytes mean that the two sides disagree about the type's layout.
void BufferReader::expect_end() const {
    if (!rest_.empty()) argument_.fail(interpolate("junk data left in buffer after lifting (count: {})", rest_.size()));
}

void BufferReader::fail_short(std::size_t remaining, std::size_t needed) const {
    argument_.fail(interpolate("not enough bytes remaining in buffer ({} < {})", remaining, needed));
}

}  // namespace tavro_input::boundary
