// What the paths that run on every frame take from the heap.

#include <support/profiles.hpp>

#include <tavro_input/profile/validation.hpp>
#include <tavro_input/wire/gesture.hpp>
#include <tavro_input/wire/pencil.hpp>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Grows with every call of the operator new below and never shrinks, so it has meaning only as a
// difference. It is a plain int, so the measured work must stay on one thread.
int allocations = 0;

// The counted span includes EXPECT_TRUE, which must not allocate when it succeeds; the test that
// expects 0 depends on that.
int allocations_of(auto work) {
    const int before = allocations;
    EXPECT_TRUE(work());
    return allocations - before;
}

}  // namespace

// Replaces the allocator for the whole program, so what the library takes is counted too. The
// standard array form ends up here as well.
void* operator new(std::size_t size) {
    ++allocations;
    return std::malloc(size);
}

// Memory from malloc must go back through free, so both the plain and the sized form are replaced.
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t /*size*/) noexcept { std::free(memory); }

namespace tavro_input {

TEST(Allocations, APencilPacketTakesOneEachWay) {
    // The most that a packet holds: 1 + 255 * 39 = 9946 bytes. A buffer that grew step by step
    // would show up as several allocations.
    const std::vector<PencilSample> samples(255);
    const std::vector<std::uint8_t> packet = encode_pencil_packet(samples, true).value();
    EXPECT_EQ(allocations_of([&] { return encode_pencil_packet(samples, true); }), 1);
    EXPECT_EQ(allocations_of([&] { return decode_pencil_packet(packet, true); }), 1);
}

TEST(Allocations, AGestureTakesOneEachWay) {
    const std::string_view text = R"({"kind":"twoFinger","phase":"changed","scale":0.1,"contacts":[0,0.5,1,0.5]})";
    const GestureMessage message = decode_gesture(text).value();
    EXPECT_EQ(allocations_of([&] { return decode_gesture(text); }), 1);
    // The comparison is part of the counted work but takes nothing from the heap, so the one
    // allocation is the encoded text.
    EXPECT_EQ(allocations_of([&] { return encode_gesture(message) == text; }), 1);
}

TEST(Allocations, ASoundProfileIsValidatedWithoutAny) {
    const Profile profile = profile_with(
        R"("groups":[{"keys":[{"action":{"type":"hold","shortcut":{"key":{"char":"z"}}}}]}])");
    EXPECT_EQ(allocations_of([&] { return validate_profile(profile, true); }), 0);
}

}  // namespace tavro_input
