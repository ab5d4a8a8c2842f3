/*
 * Packs pencil samples into little-endian blocks behind a count byte, and unpacks them again. Both
 * directions walk the fields through for_each_in_block, so the layout is written down once. Both
 * also pass each sample to validate_pencil_sample, the decoder after loading it and the encoder
 * before storing it. The first bad sample fails the whole packet, and no partial result is
 * returned.
 */
#include <tavro_input/wire/pencil.hpp>

#include <tavro_input/text/message.hpp>
#include <tavro_input/wire/byte_order.hpp>

#include <cmath>
#include <utility>

namespace tavro_input {
namespace {

// Three enumerations of one byte, seven floats of four and a double of eight: 3 + 28 + 8 = 39. A
// change to the layout below must change this too.
constexpr std::size_t block_size = 39;
// The count travels in a single byte.
constexpr std::size_t most_samples = 255;

/// The layout of a block: calls `visit` with each field of `sample` and its offset.
void for_each_in_block(auto& sample, auto visit) {
    // The fields are packed without padding, so x starts at offset 3. That is why blocks are
    // loaded and stored field by field instead of being copied over the struct.
    visit(sample.phase, 0);
    visit(sample.kind, 1);
    visit(sample.button, 2);
    visit(sample.x, 3);
    visit(sample.y, 7);
    visit(sample.force, 11);
    visit(sample.altitude, 15);
    visit(sample.azimuth, 19);
    visit(sample.roll, 23);
    visit(sample.hover_z, 27);
    visit(sample.timestamp, 31);
}

bool is_finite(const PencilSample& sample) {
    return std::isfinite(sample.x) && std::isfinite(sample.y) && std::isfinite(sample.force) &&
           std::isfinite(sample.altitude) && std::isfinite(sample.azimuth) && std::isfinite(sample.roll) &&
           std::isfinite(sample.hover_z) && std::isfinite(sample.timestamp);
}

Failure unknown_byte(std::string_view field, Enumeration auto value) {
    return invalid_binary(interpolate("unknown {} {}", field, std::to_underlying(value)));
}

Result<void> validate_pencil_sample(const PencilSample& sample, bool pen_v2) {
    // The enumerations are unsigned and run from 0 without gaps, so one comparison with the last
    // enumerator finds an unknown byte: phase 5 passes and 6 does not. An enumerator added at the
    // end must become the new bound.
    if (sample.phase > PencilPhase::Cancel) return unknown_byte("phase", sample.phase);
    if (sample.kind > PointerKind::Finger) return unknown_byte("kind", sample.kind);
    if (sample.button > StrokeButton::Middle) return unknown_byte("button", sample.button);
    if (sample.phase == PencilPhase::Cancel && !pen_v2) {
        return invalid_binary("phase cancel needs penV2; send up to older hosts");
    }
    if (!is_finite(sample)) return invalid_binary("pencil sample has a non-finite value");
    return {};
}

}  // namespace

Result<std::vector<PencilSample>> decode_pencil_packet(std::span<const std::uint8_t> bytes, bool pen_v2) {
    if (bytes.empty()) return invalid_binary("empty pencil packet");
    const std::size_t count = bytes.front();
    // The match must be exact, which keeps the loads below inside the packet: 2 samples need 1 +
    // 78 = 79 bytes. A lone zero byte is a valid packet without samples.
    if (bytes.size() - 1 != count * block_size) {
        return invalid_binary(interpolate("pencil packet of {} samples has {} bytes after the count, not {}", count,
                                          bytes.size() - 1, count * block_size));
    }

    std::vector<PencilSample> samples(count);
    const std::uint8_t* block = bytes.data() + 1;
    for (PencilSample& sample : samples) {
        // T is deduced from the field, so the field's own type decides how many bytes are loaded
        // and how they are read.
        for_each_in_block(
            sample, [=]<class T>(T& value, int offset) { value = load<std::endian::little, T>(block + offset); });
        if (Result<void> valid = validate_pencil_sample(sample, pen_v2); !valid) return Failure(valid.error());
        block += block_size;
    }
    return samples;
}

Result<std::vector<std::uint8_t>> encode_pencil_packet(std::span<const PencilSample> samples, bool pen_v2) {
    // This must come before the cast to one byte, which would turn 256 samples into a count of 0.
    if (samples.size() > most_samples) {
        return invalid_binary(interpolate("{} samples; a packet holds at most 255", samples.size()));
    }

    std::vector<std::uint8_t> bytes(1 + samples.size() * block_size);
    bytes.front() = static_cast<std::uint8_t>(samples.size());
    std::uint8_t* block = bytes.data() + 1;
    for (const PencilSample& sample : samples) {
        if (Result<void> valid = validate_pencil_sample(sample, pen_v2); !valid) return Failure(valid.error());
        for_each_in_block(sample, [=](auto value, int offset) { store<std::endian::little>(block + offset, value); });
        block += block_size;
    }
    return bytes;
}

}  // namespace tavro_input
