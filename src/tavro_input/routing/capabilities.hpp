#pragma once

#include <tavro_input/reflect/record.hpp>

#include <span>
#include <string_view>

namespace tavro_input {

/// Routing reads `text_input` and `key_shortcut`; the other flags are for the caller.
struct HostCapabilities {
    bool host_aware_keys = false;
    bool text_input = false;
    bool key_shortcut = false;
    bool layout_info = false;
    bool two_finger = false;
    bool pen_v2 = false;
    bool profiles = false;
    bool notice_codes = false;
    bool host_stats = false;

    bool operator==(const HostCapabilities&) const = default;
};

template <>
inline constexpr auto declaration<HostCapabilities> = record(
    "HostCapabilities",
    "What a peer advertised. A host with none of these takes keys only as key packets.",
    field("host_aware_keys", &HostCapabilities::host_aware_keys),
    field("text_input", &HostCapabilities::text_input),
    field("key_shortcut", &HostCapabilities::key_shortcut),
    field("layout_info", &HostCapabilities::layout_info),
    field("two_finger", &HostCapabilities::two_finger),
    field("pen_v2", &HostCapabilities::pen_v2),
    field("profiles", &HostCapabilities::profiles),
    field("notice_codes", &HostCapabilities::notice_codes),
    field("host_stats", &HostCapabilities::host_stats));

/// Names are matched exactly; those without a flag are ignored.
HostCapabilities host_capabilities(std::span<const std::string_view> names);

/// Sets the flag that `name` stands for, as `host_capabilities` does for each of its names.
void advertise(HostCapabilities& capabilities, std::string_view name);

HostCapabilities all_host_capabilities();

}  // namespace tavro_input
