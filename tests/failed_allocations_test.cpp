// An exhausted heap inside a method of the JSON entry: every object that the method touched must
// stay usable, in a state that ordinary calls could have left it in.
//
// Each case fails the first allocation of its call, then the second, and so on until the call goes
// through. After each failure, the later calls must answer exactly as they do on an object that
// never saw the call, or on one that saw it succeed. A store whose profiles moved without its
// revision, or whose index disagrees with its list, answers neither way.

#include <tavro_input/json_api/json_api.hpp>
#include <tavro_input/text/message.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

/// Counts down to the allocation that fails; below zero, none will.
int allocations_before_failure = -1;

}  // namespace

void* operator new(std::size_t size) {
    if (allocations_before_failure >= 0 && allocations_before_failure-- == 0) throw std::bad_alloc();
    if (void* const memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t /*size*/) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t /*size*/) noexcept { std::free(memory); }

namespace tavro_input {
namespace {

struct Call {
    std::string_view method;
    std::string args;
};

/// Each run makes a new table, so the first object that `setup` makes is handle 1.
struct Case {
    std::vector<Call> setup;
    Call call;
    std::vector<Call> later;
    bool fails_whole = false;  ///< A failed call must leave the object untouched, as a failed constructor leaves none.
};

struct Answer {
    std::string text;  ///< The result, the error's text, or "internal" for an exception.
    bool ok = false;
    bool failed_one = false;
};

/// With the allocation numbered `failing`, counting from 0, failing; with none for -1.
Answer answer(JsonApi& api, const Call& call, int failing = -1) {
    std::optional<Result<std::string>> result;
    allocations_before_failure = failing;
    try {
        result.emplace(api.call(call.method, call.args));
    } catch (...) {  // As the JSON entry does.
    }
    const bool failed_one = failing >= 0 && allocations_before_failure < 0;
    allocations_before_failure = -1;
    if (!result) return {"internal", false, failed_one};
    if (!*result) return {result->error().to_string(), false, failed_one};
    return {std::move(**result), true, failed_one};
}

std::vector<std::string> answers(JsonApi& api, const std::vector<Call>& calls) {
    std::vector<std::string> texts;
    for (const Call& call : calls) texts.push_back(answer(api, call).text);
    return texts;
}

Ref<JsonApi> set_up(const Case& test) {
    Ref<JsonApi> api = make_ref<JsonApi>();
    for (const Call& call : test.setup) EXPECT_TRUE(answer(*api, call).ok) << call.method << " " << call.args;
    return api;
}

/// Where two runs of the later calls part, and how they start to differ there.
std::string differences(const std::vector<std::string>& seen, const std::vector<std::string>& expected) {
    std::string text;
    for (std::size_t at = 0; at < seen.size(); ++at) {
        if (seen[at] == expected[at]) continue;
        const std::size_t same = static_cast<std::size_t>(
            std::ranges::mismatch(seen[at], expected[at]).in1 - seen[at].begin());
        const std::size_t from = same < 40 ? 0 : same - 40;
        text += interpolate(
            "\n  call {}: …{}\n     not …{}", at, seen[at].substr(from, 120), expected[at].substr(from, 120));
    }
    return text;
}

void expect_survives_every_failure(const Case& test) {
    SCOPED_TRACE(interpolate("{} {}", test.call.method, test.call.args));
    const std::vector<std::string> untouched = answers(*set_up(test), test.later);
    const Ref<JsonApi> succeeding = set_up(test);
    const Answer succeeded = answer(*succeeding, test.call);
    ASSERT_TRUE(succeeded.ok) << succeeded.text;
    const std::vector<std::string> changed = answers(*succeeding, test.later);
    const auto internal_answers = [](const std::vector<std::string>& texts) {
        return std::ranges::count(texts, "internal");
    };
    ASSERT_EQ(internal_answers(untouched) + internal_answers(changed), 0);

    // The sweep goes on past a broken object, so that a sanitizer sees what later failures do too.
    int broken = 0;
    std::string first_broken;
    for (int failing = 0;; ++failing) {
        const Ref<JsonApi> api = set_up(test);
        const Answer called = answer(*api, test.call, failing);
        if (!called.failed_one) {
            EXPECT_EQ(called.text, succeeded.text);
            break;
        }
        // Some requests may fail harmlessly, as a string's shrink_to_fit does.
        EXPECT_TRUE(called.text == "internal" || called.text == succeeded.text) << "allocation " << failing;
        const std::vector<std::string> after = answers(*api, test.later);
        // A call that answers has made its change; one that fails has made none, or all of it if it may.
        const bool as_allowed = called.ok ? after == changed
                                          : after == untouched || (after == changed && !test.fails_whole);
        if (as_allowed || broken++ > 0) continue;
        if (after == untouched || after == changed) {
            first_broken = interpolate(
                "after allocation {} failed, the call answered {} and left the object {}", failing,
                called.ok ? "ok" : "internal", after == changed ? "changed" : "untouched");
            continue;
        }
        first_broken = interpolate(
            "after allocation {} failed, unlike an untouched object:{}\nand unlike a changed one:{}", failing,
            differences(after, untouched), differences(after, changed));
    }
    EXPECT_EQ(broken, 0) << "failed allocations broke the object, the first " << first_broken;
}

/// The arguments of a call on the first object that a case makes.
std::string on_handle(std::string_view members = "") {
    return interpolate(R"({"handle":1{}{}})", members.empty() ? "" : ",", members);
}

// The overlapping profiles of the store's cases: "Draw" claims the app of "Mine" by an alias.
const std::string mine =
    R"({"schema":1,"appKey":"com.a.app","aliases":["a.exe"],"name":"Mine","updatedAt":"2030-01-01T00:00:00Z","groups":[]})";
const std::string draw =
    R"({"schema":1,"appKey":"com.b.app","aliases":["b.exe","a.exe"],"name":"Draw","updatedAt":"2031-01-01T00:00:00Z","groups":[]})";
const std::string paint =
    R"({"schema":1,"appKey":"com.c.app","aliases":["c.exe"],"name":"Paint","updatedAt":"2030-06-01T00:00:00Z","groups":[]})";
const std::string other_apps =
    R"({"schema":1,"appKey":"*","name":"Rest","updatedAt":"2030-01-01T00:00:00Z","groups":[]})";

Call upsert(std::string_view profile) {
    return {"profileStore.upsert", on_handle(interpolate(R"("profile":{})", profile))};
}

/// What the host asks of its store, read and written, ending with a load over all of it.
const std::vector<Call> store_checks = {
    {"profileStore.revision", on_handle()},
    {"profileStore.saveJson", on_handle()},
    {"profileStore.resolve", on_handle(R"("appKey":"a.exe")")},
    {"profileStore.resolve", on_handle(R"("appKey":"b.exe")")},
    {"profileStore.resolve", on_handle(R"("appKey":"c.exe")")},
    {"profileStore.current", on_handle(R"("appKey":"*")")},
    {"profileStore.snapshot", on_handle()},
    {"profileStore.delete", on_handle(R"("appKey":"a.exe")")},
    upsert(draw),
    upsert(paint),
    {"profileStore.delete", on_handle(R"("appKey":"*")")},
    {"profileStore.saveJson", on_handle()},
    {"profileStore.loadJson", on_handle(R"("json":[)" + mine + "," + paint + "]")},
    {"profileStore.userProfiles", on_handle()},
};

const std::vector<Call> store_with_mine = {{"profileStore.new", ""}, upsert(mine)};

const std::vector<Call> store_with_mine_and_rest = {{"profileStore.new", ""}, upsert(mine), upsert(other_apps)};

TEST(FailedAllocations, LeaveTheStoreAsItWasOrChangedWhole) {
    const std::vector<Case> cases = {
        {store_with_mine, upsert(draw), store_checks},
        {store_with_mine, upsert(paint), store_checks},
        {store_with_mine_and_rest, {"profileStore.delete", on_handle(R"("appKey":"a.exe")")}, store_checks},
        {store_with_mine_and_rest,
         {"profileStore.applyChanged", on_handle(R"("message":{"revision":7,"profile":)" + draw + "}")},
         store_checks},
        {store_with_mine_and_rest,
         {"profileStore.applyChanged", on_handle(R"("message":{"revision":7,"deleted":"a.exe"})")},
         store_checks},
        {store_with_mine,
         {"profileStore.applySnapshot",
          on_handle(R"("snapshot":{"schema":1,"revision":3,"profiles":[)" + draw + "," + other_apps + "]}")},
         store_checks},
        {store_with_mine,
         {"profileStore.importIfMissing", on_handle(R"("profiles":[)" + paint + "," + draw + "," + other_apps + "]")},
         store_checks},
        {store_with_mine,
         {"profileStore.loadJson",
          on_handle(R"("json":{"revision":4,"profiles":[)" + draw + "," + paint + "," + mine + "]}")},
         store_checks},
    };
    for (const Case& test : cases) expect_survives_every_failure(test);
}

const std::vector<Call> latch_checks = {
    {"latchState.state", on_handle()},
    {"latchState.routeKey", on_handle(R"("key":{"char":"b"},"phase":"down","host":"mac","capabilities":[])")},
    {"latchState.releaseAll", on_handle()},
    {"latchState.state", on_handle()},
};

/// Shift held, a key left down each way, and Command latched for one key.
const std::vector<Call> busy_latch = {
    {"latchState.new", ""},
    {"latchState.setOneShot", on_handle(R"("oneShot":true)")},
    {"latchState.hold", on_handle(R"("modifiers":1)")},
    {"latchState.routeKey",
     on_handle(R"("key":{"named":"escape","extra":"a long text that a string keeps apart"},"phase":"down",)"
               R"("host":"windows","capabilities":["keyShortcut"])")},
    {"latchState.keyPacket", on_handle(R"("packet":{"isDown":true,"hidUsage":7,"modifiers":2},"host":"mac")")},
    {"latchState.toggle", on_handle(R"("modifiers":8)")},
};

TEST(FailedAllocations, LeaveTheLatchAsItWasOrChangedWhole) {
    const std::vector<Call> calls = {
        {"latchState.toggle", on_handle(R"("modifiers":6)")},
        {"latchState.hold", on_handle(R"("modifiers":2)")},
        {"latchState.release", on_handle(R"("modifiers":1)")},
        {"latchState.setLatched", on_handle(R"("modifiers":4)")},
        {"latchState.setOneShot", on_handle(R"("oneShot":false)")},
        {"latchState.routeKey",
         on_handle(R"("key":{"char":"Q","extra":"a long text that a string keeps apart"},"phase":"down",)"
                   R"("host":"mac","capabilities":["keyShortcut"])")},
        {"latchState.routeKey", on_handle(R"("key":{"char":"q"},"phase":"down","host":"mac","capabilities":[])")},
        {"latchState.routeKey",
         on_handle(R"("key":{"named":"escape"},"phase":"up","host":"windows","capabilities":["keyShortcut"])")},
        {"latchState.routeText", on_handle(R"("text":"ab\r\nc","replaceBefore":2,"host":"mac","capabilities":[])")},
        {"latchState.routeText", on_handle(R"("text":"ab","host":"mac","capabilities":["keyShortcut","textInput"])")},
        {"latchState.keyPacket", on_handle(R"("packet":{"isDown":false,"hidUsage":7,"modifiers":0},"host":"mac")")},
        {"latchState.keyPacket", on_handle(R"("packet":{"isDown":true,"hidUsage":9,"modifiers":0},"host":"mac")")},
        {"latchState.releaseAll", on_handle()},
    };
    for (const Call& call : calls) expect_survives_every_failure({busy_latch, call, latch_checks});
}

const std::string fallbacks =
    R"("fallbacks":{"zoomIn":{"key":{"char":"+"},"modifiers":8},"zoomOut":{"key":{"char":"-"},"modifiers":8},)"
    R"("rotateLeft":{"key":{"char":"["}},"zoomStep":0.1,"rotateStepDegrees":5})";

std::string gesture_call(std::string_view message, std::string_view more = "") {
    return on_handle(interpolate(R"("message":{"kind":"twoFinger",{}}{})", message, more));
}

TEST(FailedAllocations, LeaveTheGestureObjectsAsTheyWereOrChangedWhole) {
    const std::vector<Call> tracking = {
        {"twoFingerTracker.new", ""},
        {"twoFingerTracker.touches", on_handle(R"("contacts":[0.2,0.2,0.6,0.6],"width":100,"height":50)")},
    };
    const std::vector<Call> tracker_checks = {
        {"twoFingerTracker.isActive", on_handle()},
        {"twoFingerTracker.touches", on_handle(R"("contacts":[0.1,0.3,0.9,0.5],"width":100,"height":50)")},
        {"twoFingerTracker.end", on_handle()},
    };
    const std::vector<Call> routing = {
        {"twoFingerRouter.new", ""},
        {"twoFingerRouter.handle", gesture_call(R"("phase":"began","scale":0.05,"dx":2)", R"(,"pan":"spaceDrag")")},
    };
    const std::vector<Call> router_checks = {
        {"twoFingerRouter.handle", gesture_call(R"("scale":0.2,"rotation":4,"dx":3,"dy":3)",
                                                R"(,"pan":"spaceDrag","delivery":"shortcuts",)" + fallbacks)},
        {"twoFingerRouter.finish", on_handle()},
    };
    const std::vector<Call> accumulating = {
        {"fallbackAccumulator.new", ""},
        {"fallbackAccumulator.feed",
         gesture_call(R"("phase":"began","scale":0.15,"rotation":2)", R"(,"host":"mac",)" + fallbacks)},
    };
    const std::vector<Call> accumulator_checks = {
        {"fallbackAccumulator.feedDeltas", on_handle(R"("scale":0.05,"rotation":3)")},
        {"fallbackAccumulator.feed",
         gesture_call(R"("phase":"ended","scale":0.1,"rotation":-9)", R"(,"host":"mac",)" + fallbacks)},
    };
    const std::vector<Case> cases = {
        {{{"twoFingerTracker.new", ""}},
         {"twoFingerTracker.touches", on_handle(R"("contacts":[0.2,0.2,0.6,0.6],"width":100,"height":50)")},
         tracker_checks},
        {tracking,
         {"twoFingerTracker.touches", on_handle(R"("contacts":[0.3,0.2,0.7,0.9],"width":100,"height":50)")},
         tracker_checks},
        {tracking, {"twoFingerTracker.end", on_handle()}, tracker_checks},
        {tracking, {"twoFingerTracker.cancel", on_handle()}, tracker_checks},
        {routing,
         {"twoFingerRouter.handle",
          gesture_call(R"("scale":0.1,"rotation":5,"dx":3,"dy":-4)", R"(,"pan":"spaceDrag")")},
         router_checks},
        {routing,
         {"twoFingerRouter.handle",
          gesture_call(R"("scale":0.35,"rotation":12,"dx":1)", R"(,"delivery":"shortcuts",)" + fallbacks)},
         router_checks},
        {routing, {"twoFingerRouter.handle", gesture_call(R"("phase":"began","rotation":5)")}, router_checks},
        {routing, {"twoFingerRouter.handle", gesture_call(R"("phase":"ended","scale":0.1,"dx":4)")}, router_checks},
        {routing, {"twoFingerRouter.finish", on_handle(R"("phase":"ended")")}, router_checks},
        {accumulating,
         {"fallbackAccumulator.feed", gesture_call(R"("scale":0.35,"rotation":-12)", R"(,"host":"mac",)" + fallbacks)},
         accumulator_checks},
        {accumulating,
         {"fallbackAccumulator.feedDeltas", on_handle(R"("scale":0.3,"rotation":9)")},
         accumulator_checks},
        {accumulating, {"fallbackAccumulator.reset", on_handle()}, accumulator_checks},
    };
    for (const Case& test : cases) expect_survives_every_failure(test);
}

TEST(FailedAllocations, LeaveTheHandleTableAsItWasOrChangedWhole) {
    const std::vector<Call> presets = {
        {"presets.new", R"({"profiles":[)" + paint + "]}"},
    };
    const std::vector<Call> handle_checks = {
        {"profileStore.resolve", R"({"handle":2,"appKey":"c.exe"})"},
        {"handle.release", R"({"handle":2})"},
        {"latchState.new", ""},
        {"handle.release", on_handle()},
        {"presets.new", ""},
    };
    // A failed constructor leaves no object, and the next one gets the handle that it would have had.
    const Call next_object = {"latchState.new", ""};
    const std::vector<Case> cases = {
        {presets, {"profileStore.new", R"({"presets":1})"}, handle_checks, true},
        {presets, {"profileStore.new", ""}, handle_checks, true},
        {presets, {"presets.new", R"({"profiles":[)" + mine + "," + paint + "]}"}, handle_checks, true},
        {presets, {"handle.release", on_handle()}, handle_checks},
        {{}, {"latchState.new", ""}, {{"latchState.state", on_handle()}, {"twoFingerTracker.new", ""}}, true},
        {{}, {"twoFingerTracker.new", ""}, {{"twoFingerTracker.isActive", on_handle()}, next_object}, true},
        {{}, {"twoFingerRouter.new", ""}, {{"twoFingerRouter.finish", on_handle()}, next_object}, true},
        {{}, {"fallbackAccumulator.new", ""}, {{"fallbackAccumulator.reset", on_handle()}, next_object}, true},
    };
    for (const Case& test : cases) expect_survives_every_failure(test);
}

}  // namespace
}  // namespace tavro_input
