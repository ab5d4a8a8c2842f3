// Through the shared library, from many threads at once. ThreadSanitizer is the main judge here.

#include <support/entries.hpp>
#include <support/profiles.hpp>

#include <gtest/gtest.h>

#include <array>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace tavro_input {
namespace {

using namespace entries;

constexpr std::size_t thread_count = 8;
constexpr std::size_t rounds = 50;

/// Runs `work` on every thread, with the thread's number, all starting at the same moment. The threads
/// meet at a mutex and a condition variable, never at a wait on an atomic (a latch, a semaphore, the stop
/// state of a jthread): built with MinGW-w64's GCC 12, such a wait can miss its wake-up and hang.
void race(auto work) {
    std::mutex mutex;
    std::condition_variable everyone_arrived;
    std::size_t arrived = 0;
    const auto meet = [&] {
        std::unique_lock lock(mutex);
        if (++arrived == thread_count) everyone_arrived.notify_all();
        everyone_arrived.wait(lock, [&] { return arrived == thread_count; });
    };

    std::vector<std::thread> threads;
    threads.reserve(thread_count);
    for (std::size_t number = 0; number < thread_count; ++number) {
        threads.emplace_back([&, number] {
            meet();
            work(number);
        });
    }
    for (std::thread& thread : threads) thread.join();
}

// This must be the process's first use of the library.
TEST(Threads, RaceForTheFirstUseOfBothProcessWideObjects) {
    std::array<Handle, thread_count> libraries{};
    std::array<std::string, thread_count> handles;
    race([&](std::size_t number) {
        if (number % 2 == 0) handles[number] = json_call("profileStore.new", "");
        libraries[number] = call<Handle>("constructor_presetlibrary_builtin");
        if (number % 2 == 1) handles[number] = json_call("profileStore.new", "");
        call<void>("free_presetlibrary", libraries[number]);
    });
    EXPECT_EQ(std::set(libraries.begin(), libraries.end()).size(), 1U);
    EXPECT_EQ(std::set(handles.begin(), handles.end()).size(), handles.size());
}

TEST(Threads, ShareAStoreAndItsPresets) {
    const Instance store("profilestore");
    race([&](std::size_t number) {
        for (std::size_t round = 0; round < rounds; ++round) {
            const std::string app = interpolate("{}.{}", number, round);
            store.method(
                "upsert", buffer(call("func_decode_profile", buffer(profile_text(R"("appKey":)" + quote(app))))));
            store.method("resolve", buffer("krita.exe"));
            store.method(round % 2 == 0 ? "save_json" : "snapshot");
            store.method("delete", buffer(app));
            Instance("presetlibrary", store.method<Handle>("presets")).method("preset_for", buffer("photo.exe"));
        }
    });
    EXPECT_EQ(store.method<std::uint64_t>("revision"), 2 * thread_count * rounds);

    const std::string snapshot = store.method("snapshot");
    const std::string change = store.method("current", buffer("*"));
    race([&](std::size_t /*number*/) {
        store.method<void>("apply_snapshot", buffer(snapshot));
        store.method<std::int8_t>("apply_changed", buffer(change));
        store.method("load_json", buffer("[]"));
        store.method("import_if_missing", buffer(store.method("user_profiles")));
    });
}

TEST(Threads, ShareEachRoutingObject) {
    const Instance latch("latchstate");
    const Instance tracker("twofingertracker");
    const Instance router("twofingerrouter");
    const Instance accumulator("fallbackaccumulator");
    const std::string gesture = call("func_decode_gesture", buffer(R"({"kind":"zoom","scale":0.1,"dx":1})"));
    const std::string first_variant("\0\0\0\1", 4);
    const std::string absent(1, '\0');

    race([&](std::size_t number) {
        for (std::size_t round = 0; round < rounds; ++round) {
            latch.method<std::uint8_t>("hold", std::uint8_t{2});
            latch.method("key_packet", buffer(std::string("\1\0\4\0", 4)), buffer(first_variant));
            latch.method<std::uint8_t>("toggle", std::uint8_t{1});
            if (round == number) latch.method("release_all");
            latch.method<std::uint8_t>("release", std::uint8_t{2});

            tracker.method("touches", 0.0, 0.0, 0.01 * static_cast<double>(round), 1.0, 100.0, 100.0);
            if (round == number) tracker.method("end");
            router.method(
                "handle", buffer(gesture), buffer(absent), buffer(absent), buffer(absent), 1.0, buffer(first_variant));
            if (round == number) router.method("finish", buffer(first_variant));
            accumulator.method("feed", buffer(gesture), buffer(absent), buffer(first_variant));
            if (round == number) accumulator.method<void>("reset");
        }
    });
    EXPECT_EQ(latch.method<std::uint8_t>("held"), 0);
}

TEST(Threads, FreeTheLastHandleWhileOthersAreAtWork) {
    for (std::size_t round = 0; round < rounds; ++round) {
        std::array<Handle, thread_count> references{};
        {
            const Instance latch("latchstate");
            for (Handle& reference : references) reference = latch.clone();
        }
        race([&](std::size_t number) {
            Instance("latchstate", references[number]).method<std::uint8_t>("hold", std::uint8_t{1});
        });
    }
}

TEST(Threads, ReleaseATableHandleWhileItIsInUse) {
    const Instance table("jsonapi");
    for (std::size_t handle = 1; handle <= rounds; ++handle) {
        table.method("call", buffer("profileStore.new"), FfiBuffer{});
        const std::string args = interpolate(R"({"handle":{}})", handle);
        race([&](std::size_t number) {
            const char* const method = number == 0 ? "handle.release" : "profileStore.snapshot";
            EXPECT_LE(attempt<FfiBuffer>("method_jsonapi_call", table.clone(), buffer(method), buffer(args)).status, 1);
        });
    }
    EXPECT_EQ(table.method<std::uint64_t>("live_objects"), 0U);
}

}  // namespace
}  // namespace tavro_input
