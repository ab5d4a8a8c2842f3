/*
 * Pairs plain structs with record declarations that give their JSON names, defaults and rules;
 * each decode and encode function works from the record of its type. No message here has a
 * validation step, so values such as a source kind, an icon or a link come through as they were
 * sent. Members that must tell absent from empty are optionals, while those with or_default fall
 * back to the initial value in the struct.
 */
#pragma once

// What a host tells about itself. The library carries these and interprets nothing in them.

#include <tavro_input/json/rules.hpp>
#include <tavro_input/model/error.hpp>
#include <tavro_input/reflect/record.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavro_input {

// The kind is text and not an enumeration, so a kind that this library does not list still decodes
// and can be passed on unchanged.
struct SourceInfo {
    std::string kind{};
    std::optional<std::string> name{};

    bool operator==(const SourceInfo&) const = default;
};

template <>
inline constexpr auto declaration<SourceInfo> = record(
    "SourceInfo",
    "What the host is streaming.",
    field("kind", &SourceInfo::kind).doc("display, window, app, area or region; any other is kept."),
    field("name", &SourceInfo::name));

/// The front app and a listed app are two types to callers, but have the same members.
struct AppInfo {
    // This and the name decode to empty text when absent, so a caller cannot tell absent from
    // empty; for the two optionals below it can.
    std::string bundle_id{};
    std::string name{};
    std::optional<std::string> icon_png{};
    std::optional<std::string> app_key{};

    // Also serves the two derived types, which add no members. AppListMessage relies on it to
    // compare its entries.
    bool operator==(const AppInfo&) const = default;
};

// Builds the record for both derived types from pointers to members of AppInfo, so a field added
// here reaches both messages. Being consteval, it runs only at compile time. The two json names
// are given because the wire spells them differently from the C++ members.
consteval auto app_info_record(std::string_view name, std::string_view doc) {
    return record(name, doc, field("bundle_id", &AppInfo::bundle_id).json("bundleID").or_default(),
                  field("name", &AppInfo::name).or_default(),
                  field("icon_png", &AppInfo::icon_png).json("iconPNG").doc("In base64; not checked."),
                  field("app_key", &AppInfo::app_key).doc("The key by which profiles name the app."));
}

// A type of its own is needed because a declaration is chosen by type, and the two records differ
// in name and description. A member added here or in AppListEntry would need its own field, since
// the shared record sees only AppInfo.
struct FrontAppMessage : AppInfo {};
struct AppListEntry : AppInfo {};

template <>
inline constexpr auto declaration<FrontAppMessage> = app_info_record(
    "FrontAppMessage",
    "The app in front on the host.");

template <>
inline constexpr auto declaration<AppListEntry> = app_info_record("AppListEntry", "One app that the host offers.");

// An absent list decodes as an empty one, so no apps and no answer about apps look the same.
struct AppListMessage {
    std::vector<AppListEntry> apps{};

    bool operator==(const AppListMessage&) const = default;
};

template <>
inline constexpr auto declaration<AppListMessage> = record(
    "AppListMessage",
    "The apps that the host offers.",
    field("apps", &AppListMessage::apps).or_default());

// An absent fps or dropped count reads as 0. The capture time is an optional, so a host that did
// not measure it can be told from one that measured 0 ms.
struct HostStatsMessage {
    std::string encoder{};
    std::optional<std::string> encoder_name{};
    std::optional<double> capture_to_send_ms{};
    double fps = 0;
    std::optional<std::string> link{};
    std::uint64_t dropped = 0;

    // Compares the floating-point members exactly, without a tolerance.
    bool operator==(const HostStatsMessage&) const = default;
};

template <>
inline constexpr auto declaration<HostStatsMessage> = record(
    "HostStatsMessage",
    "Streaming statistics since the last report.",
    field("encoder", &HostStatsMessage::encoder).or_default().doc("hardware or software."),
    field("encoder_name", &HostStatsMessage::encoder_name),
    field("capture_to_send_ms", &HostStatsMessage::capture_to_send_ms).rule<json::CanonicalNumber>(),
    field("fps", &HostStatsMessage::fps).rule<json::CanonicalNumber>().or_default(),
    field("link", &HostStatsMessage::link).doc("usb, wifi or other."),
    field("dropped", &HostStatsMessage::dropped).or_default().doc("Frames dropped."));

// Carries no data, so any two are equal and the arrival of the message is the whole request.
// Decoding still matters, because it refuses a body that is not valid JSON; members in the body
// are ignored.
struct OpenSetupMessage {
    bool operator==(const OpenSetupMessage&) const = default;
};

template <>
inline constexpr auto declaration<OpenSetupMessage> = record(
    "OpenSetupMessage",
    "Asks the host to show its setup checklist. A host takes it only from an authenticated tablet.");

using LayoutLabels = TextMap<std::vector<std::string>>;

// Only the id and the name are plain text; the name may arrive empty and is then filled in by
// decode_layout_info.
struct LayoutInfoMessage {
    std::string id{};
    std::string name{};
    // The underscore is there because short is a C++ keyword; the record gives the JSON name
    // without it.
    std::optional<std::string> short_;
    std::optional<std::string> locale{};
    // The keys stay text, as they were sent: usage 4 is found under "4". Nothing checks that a key
    // is a number or that its list has two entries, so test the size before taking the entry for
    // Shift.
    LayoutLabels labels{};

    bool operator==(const LayoutInfoMessage&) const = default;
};

/// Never fails: keeps the members that are lists of text, and reads anything but an object as empty.
struct LenientLabels {
    // Named as a rule in the record below, which makes it replace the usual reading of the labels.
    // It fills out and returns true even when it kept nothing.
    static bool read(json::Reader& reader, const json::Value& value, LayoutLabels& out);
};

template <>
inline constexpr auto declaration<LayoutInfoMessage> = record(
    "LayoutInfoMessage",
    "The host's current keyboard layout.",
    field("id", &LayoutInfoMessage::id),
    field("name", &LayoutInfoMessage::name).or_default(),
    field("short", &LayoutInfoMessage::short_).doc("The family, such as AZERTY."),
    field("locale", &LayoutInfoMessage::locale).doc("A BCP 47 tag."),
    field("labels", &LayoutInfoMessage::labels)
        .rule<LenientLabels>()
        .or_default()
        .doc("By HID usage in decimal: what the key types without and with Shift."));

// Fails on bad JSON or on members of the wrong type, and checks no content beyond that.
[[nodiscard]] Result<SourceInfo> decode_source(std::string_view json);
std::string encode_source(const SourceInfo& message);

[[nodiscard]] Result<FrontAppMessage> decode_front_app(std::string_view json);
std::string encode_front_app(const FrontAppMessage& message);

[[nodiscard]] Result<AppListMessage> decode_app_list(std::string_view json);
std::string encode_app_list(const AppListMessage& message);

[[nodiscard]] Result<HostStatsMessage> decode_host_stats(std::string_view json);
std::string encode_host_stats(const HostStatsMessage& message);

// Says nothing about who sent the message; that the tablet is authenticated is for the caller to
// establish.
[[nodiscard]] Result<OpenSetupMessage> decode_open_setup(std::string_view json);
std::string encode_open_setup(const OpenSetupMessage& message);

/// A layout without a name is named by its id.
[[nodiscard]] Result<LayoutInfoMessage> decode_layout_info(std::string_view json);
// Writes the name as it stands, without putting the id in its place. A layout with id "fr" and an
// empty name therefore comes back from decode_layout_info with the name "fr".
std::string encode_layout_info(const LayoutInfoMessage& message);

}  // namespace tavro_input
