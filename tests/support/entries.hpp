#pragma once

// Calls the shared library's entries by name, as a binding does.

#include <tavro_input.h>
#include <tavro_input_abi.h>

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#define NOGDI
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace entries {

using Handle = std::uint64_t;

inline void* symbol(const std::string& name) {
#ifdef _WIN32
    auto* const found = reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("tavro_input.dll"), name.c_str()));
#else
    void* const found = dlsym(RTLD_DEFAULT, name.c_str());
#endif
    if (found == nullptr) throw std::invalid_argument("not exported: " + name);
    return found;
}

inline FfiBuffer buffer(std::span<const std::uint8_t> bytes) {
    FfiCallStatus status{};
    return abi_tavro_input_buffer_from_bytes({static_cast<std::int32_t>(bytes.size()), bytes.data()}, &status);
}

inline FfiBuffer buffer(std::string_view bytes) {
    return buffer(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

/// A buffer's bytes. Frees it.
inline std::string take(FfiBuffer taken) {
    std::string bytes(taken.data, taken.data + taken.length);
    FfiCallStatus status{};
    abi_tavro_input_buffer_free(taken, &status);
    return bytes;
}

/// `Raw` is the entry's C result type. A buffer comes back as its bytes, and no result as 0.
template <class Raw>
struct Outcome {
    int status = 0;
    std::conditional_t<std::is_same_v<Raw, FfiBuffer>, std::string, std::conditional_t<std::is_void_v<Raw>, int, Raw>>
        value{};
    std::string error;
};

/// `name` is what follows "bind_tavro_input_fn_". The arguments must have the entry's very C types.
template <class Raw, class... Arguments>
Outcome<Raw> attempt(const std::string& name, Arguments... arguments) {
    auto* const entry = reinterpret_cast<Raw (*)(Arguments..., FfiCallStatus*)>(symbol("bind_tavro_input_fn_" + name));
    FfiCallStatus status{};
    Outcome<Raw> outcome;
    if constexpr (std::is_void_v<Raw>) {
        entry(arguments..., &status);
    } else if constexpr (std::is_same_v<Raw, FfiBuffer>) {
        outcome.value = take(entry(arguments..., &status));
    } else {
        outcome.value = entry(arguments..., &status);
    }
    outcome.status = static_cast<std::uint8_t>(status.code);
    outcome.error = take(status.error_buffer);
    return outcome;
}

/// The result of a call that must succeed.
template <class Raw = FfiBuffer>
auto call(const std::string& name, auto... arguments) {
    Outcome<Raw> outcome = attempt<Raw>(name, arguments...);
    if (outcome.status != 0) throw std::runtime_error(name + " failed: " + outcome.error);
    return outcome.value;
}

/// Owns one reference to an object, and gives each call one of its own.
class Instance {
public:
    Instance(const std::string& type, Handle handle) : type_(type), handle_(handle) {}
    explicit Instance(const std::string& type) : Instance(type, call<Handle>("constructor_" + type + "_new")) {}
    Instance(const Instance& other) : Instance(other.type_, other.clone()) {}
    Instance& operator=(const Instance&) = delete;
    ~Instance() { attempt<void>("free_" + type_, handle_); }

    Handle clone() const { return call<Handle>("clone_" + type_, handle_); }

    template <class Raw = FfiBuffer>
    auto method(const std::string& name, auto... arguments) const {
        return call<Raw>("method_" + type_ + "_" + name, clone(), arguments...);
    }

private:
    std::string type_;
    Handle handle_;
};

/// The envelope of the JSON entry.
inline std::string json_call(const char* method, const char* args) {
    char* const answer = tavro_input_call(method, args);
    std::string text = answer;
    tavro_input_free(answer);
    return text;
}

}  // namespace entries
