// Prints the table of the heap that parses and calls take at their peak, counted by replacing this
// program's global operator new. It is a program of its own, so that the count slows no timing.

#include <tavro_input.h>
#include <tavro_input_abi.h>

#include <tavro_input/json/document.hpp>
#include <tavro_input/json/write.hpp>
#include <tavro_input/text/message.hpp>

#include <rapidjson/document.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::size_t live_bytes = 0;
std::size_t peak_bytes = 0;

/// Each block starts with its size, so that delete knows how much it gives back.
void* counted(std::size_t size, std::size_t alignment) {
    const std::size_t header = std::max(alignment, alignof(std::max_align_t));
    const std::size_t whole = (header + size + alignment - 1) / alignment * alignment;
    auto* const block = static_cast<std::byte*>(std::aligned_alloc(alignment, whole));
    if (block == nullptr) throw std::bad_alloc();
    std::memcpy(block, &size, sizeof size);
    live_bytes += size;
    peak_bytes = std::max(peak_bytes, live_bytes);
    return block + header;
}

void uncounted(void* memory, std::size_t alignment) noexcept {
    if (memory == nullptr) return;
    std::byte* const block = static_cast<std::byte*>(memory) - std::max(alignment, alignof(std::max_align_t));
    std::size_t size = 0;
    std::memcpy(&size, block, sizeof size);
    live_bytes -= size;
    std::free(block);
}

}  // namespace

void* operator new(std::size_t size) { return counted(size, alignof(std::max_align_t)); }
void* operator new(std::size_t size, std::align_val_t alignment) {
    return counted(size, static_cast<std::size_t>(alignment));
}
void operator delete(void* memory) noexcept { uncounted(memory, alignof(std::max_align_t)); }
void operator delete(void* memory, std::size_t /*size*/) noexcept { uncounted(memory, alignof(std::max_align_t)); }
void operator delete(void* memory, std::align_val_t alignment) noexcept {
    uncounted(memory, static_cast<std::size_t>(alignment));
}
void operator delete(void* memory, std::size_t /*size*/, std::align_val_t alignment) noexcept {
    uncounted(memory, static_cast<std::size_t>(alignment));
}

extern "C" {
FfiBuffer bind_tavro_input_fn_func_decode_profile(FfiBuffer json, FfiCallStatus* status);
std::uint64_t bind_tavro_input_fn_constructor_profilestore_new(FfiCallStatus* status);
std::uint64_t bind_tavro_input_fn_clone_profilestore(std::uint64_t self, FfiCallStatus* status);
void bind_tavro_input_fn_free_profilestore(std::uint64_t self, FfiCallStatus* status);
FfiBuffer bind_tavro_input_fn_method_profilestore_upsert(std::uint64_t self, FfiBuffer profile, FfiCallStatus* status);
}

namespace {

using namespace tavro_input;

/// The peak heap of some work on a text of about the given size, as bytes per byte of that text.
using Measured = std::function<double(std::size_t bytes)>;

/// One row of the table.
struct Footprint {
    std::string work;
    double bound = 0;
    Measured ours;
    Measured rapidjson;  ///< Its DOM of the same text.
};

/// The peak of the heap while `work` runs, beyond what it held before, per byte of `input`. `work`
/// returns the bytes of its answer, which the library gives from malloc and so are added here.
double per_byte(std::string_view input, auto work) {
    const std::size_t before = live_bytes;
    peak_bytes = before;
    const std::size_t answer = work();
    return static_cast<double>(peak_bytes - before + answer) / static_cast<double>(input.size());
}

/// RapidJSON's allocator, but through operator new, so that its heap is counted like ours. Its
/// realloc copies, as one from operator new must.
struct CountedAllocator {
    static constexpr bool kNeedFree = true;

    void* Malloc(std::size_t size) { return size == 0 ? nullptr : ::operator new(size); }
    void* Realloc(void* original, std::size_t original_size, std::size_t size) {
        void* const moved = Malloc(size);
        if (original != nullptr && moved != nullptr) std::memcpy(moved, original, std::min(original_size, size));
        Free(original);
        return moved;
    }
    static void Free(void* memory) { ::operator delete(memory); }
};

using RapidDocument =
    rapidjson::GenericDocument<rapidjson::UTF8<>, rapidjson::MemoryPoolAllocator<CountedAllocator>, CountedAllocator>;

// The shapes of text, each of about `bytes`.

std::string array_of(std::string_view item, std::size_t bytes) {
    std::string text = "[";
    text.reserve(bytes + item.size() + 2);
    while (text.size() + item.size() < bytes) text.append(item).append(",");
    text.back() = ']';
    return text;
}

std::string members(std::size_t bytes) {
    std::string text = "{";
    for (std::size_t member = 0; text.size() < bytes; ++member) text += interpolate(R"("{}":0,)", member);
    text.back() = '}';
    return text;
}

std::string deepest_arrays(std::size_t bytes) {
    const std::size_t depth = json::max_depth - 1;
    return array_of(std::string(depth, '[') + "0" + std::string(depth, ']'), bytes);
}

/// One string of `\n` escapes.
std::string escapes(std::size_t bytes) {
    std::string text = R"([")";
    while (text.size() < bytes) text += R"(\n)";
    return text + R"("])";
}

std::string profile_with_groups(std::size_t bytes) {
    return R"({"schema":1,"appKey":"com.example.app","name":"Groups","updatedAt":"2025-01-01T00:00:00Z","groups":)" +
           array_of("{}", bytes) + "}";
}

// The work.

Measured parsing(std::string (*shape)(std::size_t)) {
    return [=](std::size_t bytes) {
        const std::string text = shape(bytes);
        return per_byte(text, [&] {
            json::Document document;
            if (!document.parse(text)) throw std::runtime_error("not JSON");
            return 0;
        });
    };
}

Measured parsing_with_rapidjson(std::string (*shape)(std::size_t)) {
    return [=](std::size_t bytes) {
        const std::string text = shape(bytes);
        return per_byte(text, [&] {
            RapidDocument document;
            document.Parse<rapidjson::kParseFullPrecisionFlag | rapidjson::kParseValidateEncodingFlag>(text.c_str());
            if (document.HasParseError()) throw std::runtime_error("not JSON");
            return 0;
        });
    };
}

/// The bytes of the answer, counted with its terminating NUL.
std::size_t call(const char* method, const std::string& args) {
    char* const answer = tavro_input_call(method, args.c_str());
    const std::size_t size = std::strlen(answer) + 1;
    tavro_input_free(answer);
    return size;
}

/// `arguments` wraps a text of the size given in the arguments object.
Measured calling(const char* method, std::string (*arguments)(std::size_t)) {
    return [=](std::size_t bytes) {
        const std::string args = arguments(bytes);
        return per_byte(args, [&] { return call(method, args); });
    };
}

/// The handle of a new object, as the digits of its number.
std::string new_object(const char* method) {
    char* const answer = tavro_input_call(method, "");
    const std::string_view text = answer;
    const std::size_t first = text.find_first_of("0123456789");
    std::string handle(text.substr(first, text.find('}') - first));
    tavro_input_free(answer);
    return handle;
}

/// Into a new store each time, so that every profile is stored.
double upserting(std::size_t bytes) {
    const std::string store = new_object("profileStore.new");
    const std::string args = R"({"handle":)" + store + R"(,"profile":)" + profile_with_groups(bytes) + "}";
    const double peak = per_byte(args, [&] { return call("profileStore.upsert", args); });
    call("handle.release", R"({"handle":)" + store + "}");
    return peak;
}

FfiBuffer buffer_of(std::string_view bytes) {
    FfiCallStatus status{};
    return abi_tavro_input_buffer_from_bytes(
        {static_cast<std::int32_t>(bytes.size()), reinterpret_cast<const std::uint8_t*>(bytes.data())}, &status);
}

/// Frees a result, and returns what it took from malloc.
std::size_t released(FfiBuffer result, const FfiCallStatus& status) {
    if (status.code != TAVRO_INPUT_CALL_SUCCESS) throw std::runtime_error("the entry failed");
    FfiCallStatus freeing{};
    abi_tavro_input_buffer_free(result, &freeing);
    return result.capacity;
}

/// The profile in its buffer form.
std::string lowered_profile(std::size_t bytes) {
    FfiCallStatus status{};
    const FfiBuffer lowered = bind_tavro_input_fn_func_decode_profile(buffer_of(profile_with_groups(bytes)), &status);
    std::string profile(reinterpret_cast<const char*>(lowered.data), lowered.length);
    released(lowered, status);
    return profile;
}

double decoding_through_the_entry(std::size_t bytes) {
    const std::string text = profile_with_groups(bytes);
    const FfiBuffer argument = buffer_of(text);
    return per_byte(text, [&] {
        FfiCallStatus status{};
        return released(bind_tavro_input_fn_func_decode_profile(argument, &status), status);
    });
}

double upserting_through_the_entry(std::size_t bytes) {
    const std::string profile = lowered_profile(bytes);
    FfiCallStatus status{};
    const std::uint64_t store = bind_tavro_input_fn_constructor_profilestore_new(&status);
    const std::uint64_t reference = bind_tavro_input_fn_clone_profilestore(store, &status);
    const FfiBuffer argument = buffer_of(profile);
    const double peak = per_byte(profile, [&] {
        return released(bind_tavro_input_fn_method_profilestore_upsert(reference, argument, &status), status);
    });
    bind_tavro_input_fn_free_profilestore(store, &status);
    return peak;
}

Footprint tree(std::string work, std::string (*shape)(std::size_t)) {
    return {std::move(work), 20, parsing(shape), parsing_with_rapidjson(shape)};
}

Footprint whole_call(std::string work, Measured ours) { return {std::move(work), 64, std::move(ours), {}}; }

/// The worst over texts of 100 kB, 1 MB and 10 MB, with one decimal.
std::string worst(const Measured& measured) {
    if (!measured) return "";
    double worst = 0;
    for (const std::size_t bytes : {100'000, 1'000'000, 10'000'000}) worst = std::max(worst, measured(bytes));
    std::string text(16, '\0');
    text.resize(static_cast<std::size_t>(std::snprintf(text.data(), text.size(), "%.1f", worst)));
    return text;
}

std::vector<Footprint> footprints() {
    const auto groups = [](std::size_t bytes) { return array_of("{}", bytes); };
    const auto one_deep = [](std::size_t bytes) { return array_of("[0]", bytes); };
    const auto numbers = [](std::size_t bytes) { return array_of("0", bytes); };
    return {
        tree("parse [{},{},...]", groups),
        tree("parse [[0],[0],...]", one_deep),
        tree("parse [0,0,...]", numbers),
        tree(R"(parse {"0":0,"1":0,...})", members),
        tree("parse arrays nested to the limit", deepest_arrays),
        tree(R"(parse ["\n\n..."])", escapes),
        whole_call("call profile.decode, groups [{},...]",
                   calling("profile.decode",
                           [](std::size_t bytes) { return R"({"profile":)" + profile_with_groups(bytes) + "}"; })),
        whole_call("call profile.decode, as a string",
                   calling("profile.decode",
                           [](std::size_t bytes) {
                               return R"({"profile":)" + json::write(profile_with_groups(bytes)) + "}";
                           })),
        whole_call(
            "call presets.parseFile, groups [{},...]",
            calling("presets.parseFile",
                    [](std::size_t bytes) { return R"({"id":"groups","json":)" + profile_with_groups(bytes) + "}"; })),
        whole_call("call profileStore.upsert, groups [{},...]", upserting),
        whole_call(
            "call wire.decode, [[0],[0],...]",
            calling("wire.decode",
                    [](std::size_t bytes) { return R"({"type":"gesture","json":)" + array_of("[0]", bytes) + "}"; })),
        whole_call("decode_profile entry, groups [{},...]", decoding_through_the_entry),
        whole_call("profilestore upsert entry, groups [{},...]", upserting_through_the_entry),
    };
}

}  // namespace

int main() {
    std::printf("| %-42s | Bound |  Ours | RapidJSON DOM |\n", "Peak heap, bytes per byte of text");
    std::printf("|--------------------------------------------|------:|------:|--------------:|\n");
    for (const Footprint& row : footprints()) {
        std::printf("| %-42s | %5g | %5s | %13s |\n", row.work.c_str(), row.bound, worst(row.ours).c_str(),
                    worst(row.rapidjson).c_str());
    }
}
