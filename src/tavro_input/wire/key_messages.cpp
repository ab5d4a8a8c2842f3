/*
 * Moves typed input between structs and the wire in two formats. Text and shortcuts go through the
 * JSON codec, a shortcut with a check after decoding, while a key packet is built and read here as
 * four bytes. The packet functions refuse unknown modifier bits in both directions, so what
 * encode_key_packet accepts, decode_key_packet gives back unchanged.
 */
#include <tavro_input/wire/key_messages.hpp>

#include <tavro_input/text/message.hpp>
#include <tavro_input/wire/byte_order.hpp>
#include <tavro_input/wire/codec.hpp>

#include <algorithm>
#include <limits>

namespace tavro_input {

bool ClampedCount::read(json::Reader& reader, const json::Value& value, std::uint32_t& out) {
    std::int64_t number = 0;
    if (!reader.integer(value, number)) return false;
    // The clamp works on 64 bits, before the cast. -5 becomes 0 and 5000000000 becomes 4294967295;
    // a cast alone would wrap the latter to 705032704.
    out = static_cast<std::uint32_t>(std::clamp<std::int64_t>(number, 0, std::numeric_limits<std::uint32_t>::max()));
    return true;
}

Result<TextMessage> decode_text(std::string_view json) { return decode_message<TextMessage>(json); }

std::string encode_text(const TextMessage& message) { return json::write(message); }

Result<KeyShortcutMessage> decode_key_shortcut(std::string_view json) {
    return decode_message(json, validate_key_shortcut);
}

std::string encode_key_shortcut(const KeyShortcutMessage& message) { return json::write(message); }

Result<void> validate_key_shortcut(const KeyShortcutMessage& message) {
    // This comes before the key, so a message with both faults reports the modifiers.
    if (message.modifiers > modifier::all_literal) {
        return invalid_message(
            interpolate("modifiers {} out of range for literal modifiers (0...15)", message.modifiers));
    }
    const auto [errors, unknowns] = key_spec_issues(message.key);
    if (errors.empty() && unknowns.empty()) return {};
    // Reports one issue only, and an error goes before an unknown name.
    return invalid_message(interpolate("key: {}", errors.empty() ? unknowns.front() : errors.front()));
}

Result<KeyPacket> decode_key_packet(std::span<const std::uint8_t> bytes) {
    // The size must be checked before the fixed positions below are read.
    if (bytes.size() != std::tuple_size_v<KeyPacketBytes>) {
        return invalid_binary(interpolate("key packet is {} bytes, not 4", bytes.size()));
    }
    const std::uint8_t is_down = bytes[0];
    // Bytes 1 and 2, low byte first: 34 12 reads as 0x1234. The usage starts at an odd offset,
    // which load allows.
    const auto hid_usage = load<std::endian::little, std::uint16_t>(&bytes[1]);
    const LiteralModifiers modifiers = bytes[3];

    // Only 0 and 1 are accepted, so each packet has a single valid encoding.
    if (is_down > 1) return invalid_binary(interpolate("key packet isDown is {}", is_down));
    if (modifiers > modifier::all_literal) {
        return invalid_binary(interpolate("key packet modifiers {} use unknown bits", modifiers));
    }
    return KeyPacket{is_down == 1, hid_usage, modifiers};
}

Result<KeyPacketBytes> encode_key_packet(const KeyPacket& packet) {
    if (packet.modifiers > modifier::all_literal) {
        return invalid_binary(
            interpolate("modifiers {} use bits other than shift, control, option and command", packet.modifiers));
    }
    KeyPacketBytes bytes{static_cast<std::uint8_t>(packet.is_down), 0, 0, packet.modifiers};
    // The width comes from the type of hid_usage and must stay 16 bits; a wider type would
    // overwrite the modifiers and run past the array.
    store<std::endian::little>(&bytes[1], packet.hid_usage);
    return bytes;
}

}  // namespace tavro_input
