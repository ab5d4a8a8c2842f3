/*
 * Pairs each message kind with one byte and one wire name, so that code can pass between the three
 * forms. The enumerators hold the bytes, the declaration beside them holds the names, and the
 * small constexpr helpers translate. Going from a message type to its byte cannot fail, while the
 * way back yields an optional, because most of the 256 possible bytes stand for no message.
 */
#pragma once

#include <tavro_input/reflect/enumeration.hpp>

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

namespace tavro_input {

/// Each enumerator's value is the message's type byte.
enum class TeskMessageType : std::uint8_t {
    // The values have gaps: 0x22 is followed by 0x24, and 0x25 by 0x30. A byte between the least
    // and the greatest may thus match nothing, so a range check is not enough to accept one.
    Pencil = 0x20,
    Gesture = 0x21,
    Key = 0x22,
    Text = 0x24,
    KeyShortcut = 0x25,
    FrontApp = 0x30,
    AppList = 0x34,
    LayoutInfo = 0x48,
    HostStats = 0x49,
    ProfilesSnapshot = 0x50,
    ProfileUpsert = 0x51,
    ProfileDelete = 0x52,
    ProfileChanged = 0x53,
    OpenSetup = 0x54,
};

template <>
inline constexpr auto declaration<TeskMessageType> = enumeration<TeskMessageType>(
    "TeskMessageType",
    "The messages that this library has a codec for.",
    {
        {TeskMessageType::Pencil, "pencil"},
        {TeskMessageType::Gesture, "gesture"},
        {TeskMessageType::Key, "key"},
        {TeskMessageType::Text, "text"},
        {TeskMessageType::KeyShortcut, "keyShortcut"},
        {TeskMessageType::FrontApp, "frontApp"},
        {TeskMessageType::AppList, "appList"},
        {TeskMessageType::LayoutInfo, "layoutInfo"},
        {TeskMessageType::HostStats, "hostStats"},
        {TeskMessageType::ProfilesSnapshot, "profilesSnapshot"},
        {TeskMessageType::ProfileUpsert, "profileUpsert"},
        {TeskMessageType::ProfileDelete, "profileDelete"},
        {TeskMessageType::ProfileChanged, "profileChanged"},
        {TeskMessageType::OpenSetup, "openSetup"},
    });

inline constexpr auto& tesk_message_type_name = wire_name<TeskMessageType>;

constexpr std::uint8_t tesk_message_type_code(TeskMessageType message_type) { return std::to_underlying(message_type); }

// The byte 0x24 gives Text, but no enumerator has 0x23, so callers must test the optional before
// they use it.
constexpr std::optional<TeskMessageType> tesk_message_type_from_code(std::uint8_t code) {
    return from_underlying<TeskMessageType>(code);
}

/// The names and codes that this version knows. A peer may send others.
std::span<const std::string_view> capability_names();
std::span<const std::string_view> notice_codes();

}  // namespace tavro_input
