#include <support/literals.hpp>

#include <tavro_input/wire/key_messages.hpp>
#include <tavro_input/wire/pencil.hpp>

namespace tavro_input {
namespace {

TEST(KeyPacket, IsFourBytesWithTheLowByteFirst) {
    expect_rows(
        [](const std::string& hex) { return shown(decode_key_packet(from_hex(hex))); },
        {
            {"01 3412 0f", R"({"isDown":true,"hidUsage":4660,"modifiers":15})"},
            {"02 0400 10", "invalid binary payload: key packet isDown is 2"},
            {"01 0400 10", "invalid binary payload: key packet modifiers 16 use unknown bits"},
            {"02 0400 00 00", "invalid binary payload: key packet is 5 bytes, not 4"},
        });
    EXPECT_EQ(hex_text(encode_key_packet({false, 0x1234, 3}).value()), "00341203");
    EXPECT_EQ(shown(encode_key_packet({true, 4, 16})),
              "invalid binary payload: modifiers 16 use bits other than shift, control, option and command");
}

const std::string numbers = "0000803e 0000003f 0000803f 0000c03f 00000080 01000000 000040c0 0000000000002940";

TEST(PencilPacket, CarriesEveryNumberBitForBit) {
    const std::vector<PencilSample> samples{
        {PencilPhase::Cancel, PointerKind::Eraser, StrokeButton::Middle, 0.25F, 0.5F, 1, 1.5F, -0.0F, 0x1p-149F, -3,
         12.5},
        {}};
    const std::vector<std::uint8_t> packet = from_hex("02 05 01 02" + numbers + std::string(78, '0'));
    EXPECT_EQ(encode_pencil_packet(samples, true), packet);
    EXPECT_EQ(decode_pencil_packet(packet, true), samples);
    EXPECT_EQ(encode_pencil_packet(decode_pencil_packet(packet, true).value(), true), packet);
}

TEST(PencilPacket, IsRefusedWholeForItsFirstFault) {
    const std::string all_nan(72, 'f');
    expect_rows(
        [](const std::string& hex) { return shown(decode_pencil_packet(from_hex(hex), false)); },
        {
            {"00", "[]"},
            {"", "invalid binary payload: empty pencil packet"},
            {"00 00", "invalid binary payload: pencil packet of 0 samples has 1 bytes after the count, not 0"},
            {"02 010000" + numbers,
             "invalid binary payload: pencil packet of 2 samples has 39 bytes after the count, not 78"},
            {"01 060300" + numbers, "invalid binary payload: unknown phase 6"},
            {"01 0503ff" + numbers, "invalid binary payload: unknown kind 3"},
            {"01 050003" + numbers, "invalid binary payload: unknown button 3"},
            {"01 050000" + all_nan, "invalid binary payload: phase cancel needs penV2; send up to older hosts"},
            {"02 010000" + all_nan + "060000" + numbers,
             "invalid binary payload: pencil sample has a non-finite value"},
        });
}

TEST(PencilPacket, HoldsUpTo255SoundSamples) {
    EXPECT_EQ(encode_pencil_packet(std::vector<PencilSample>(255), false).value().size(), 9946U);
    EXPECT_EQ(shown(encode_pencil_packet(std::vector<PencilSample>(256), false)),
              "invalid binary payload: 256 samples; a packet holds at most 255");
    EXPECT_EQ(shown(encode_pencil_packet(std::vector<PencilSample>{{.timestamp = infinity}}, true)),
              "invalid binary payload: pencil sample has a non-finite value");
    EXPECT_FALSE(encode_pencil_packet(std::vector<PencilSample>{{.phase = PencilPhase::Cancel}}, false));
}

}  // namespace
}  // namespace tavro_input
