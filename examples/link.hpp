#pragma once

// What stands in for the network in the demo: a type byte and a body, printed as they pass.

#include <tavro_input/text/hex.hpp>
#include <tavro_input/text/message.hpp>
#include <tavro_input/wire/message_types.hpp>

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

struct Packet {
    std::uint8_t type = 0;
    std::vector<std::uint8_t> body;

    std::string text() const { return {body.begin(), body.end()}; }
};

inline void heading(const char* title) { std::printf("\n%s\n", title); }

inline void say(const char* who, const std::string& what) { std::printf("  %-8s  %s\n", who, what.c_str()); }

/// `body` is JSON text or bytes.
inline Packet send(const char* sender, tavro_input::TeskMessageType type, const auto& body) {
    Packet packet{tesk_message_type_code(type), {body.begin(), body.end()}};
    std::string shown = packet.text().starts_with('{') ? packet.text() : tavro_input::hex_text(packet.body);
    if (shown.size() > 80) shown = tavro_input::interpolate("{}... ({} bytes)", shown.substr(0, 56), body.size());
    say(sender, tavro_input::interpolate("sends {} {}", tavro_input::tesk_message_type_name(type), shown));
    return packet;
}
