#pragma once

// JSON text made at compile time, for the interface description.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tavro_input::boundary {

/// Writes compact JSON, or only counts its bytes when it has nowhere to write.
class ConstantJson {
public:
    constexpr explicit ConstantJson(char* out) : out_(out) {}

    constexpr std::size_t size() const { return size_; }

    constexpr ConstantJson& key(std::string_view name) {
        string(name);
        put(':');
        return *this;
    }

    /// `text` must hold no control characters.
    constexpr void string(std::string_view text) {
        begin_value('"');
        for (const char byte : text) {
            if (byte == '"' || byte == '\\') put('\\');
            put(byte);
        }
        put('"');
    }

    constexpr void boolean(bool value) { literal(value ? "true" : "false"); }
    constexpr void null() { literal("null"); }

    constexpr void object(auto write_members) {
        begin_value('{');
        write_members();
        put('}');
    }

    constexpr void array(auto write_elements) {
        begin_value('[');
        write_elements();
        put(']');
    }

private:
    constexpr void literal(std::string_view word) {
        begin_value(word.front());
        for (const char letter : word.substr(1)) put(letter);
    }

    constexpr void begin_value(char first) {
        if (last_ != '{' && last_ != '[' && last_ != ':') put(',');
        put(first);
    }

    constexpr void put(char byte) {
        if (out_ != nullptr) out_[size_] = byte;
        ++size_;
        last_ = byte;
    }

    char* out_;
    std::size_t size_ = 0;
    char last_ = ':';
};

/// One object with the members that `WriteMembers` writes, NUL-terminated: counted, then filled.
template <class WriteMembers>
consteval auto constant_object(WriteMembers /*captureless*/) {
    constexpr auto write = [](char* out) {
        ConstantJson json(out);
        json.object([&] { WriteMembers{}(json); });
        return json.size();
    };
    std::array<char, write(nullptr) + 1> text{};
    write(text.data());
    return text;
}

/// The 64-bit FNV-1a hash of the bytes before the NUL, with its four quarters folded by exclusive or.
template <std::size_t Size>
consteval std::uint16_t checksum(const std::array<char, Size>& text) {
    std::uint64_t hash = 0xCBF2'9CE4'8422'2325;
    for (const char byte : std::string_view(text.data(), Size - 1)) {
        hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100'0000'01B3;
    }
    return static_cast<std::uint16_t>(hash ^ hash >> 16 ^ hash >> 32 ^ hash >> 48);
}

}  // namespace tavro_input::boundary
