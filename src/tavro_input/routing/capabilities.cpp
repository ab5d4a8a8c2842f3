#include <tavro_input/routing/capabilities.hpp>

#include <tavro_input/model/constants.hpp>
#include <tavro_input/wire/message_types.hpp>

#include <algorithm>

namespace tavro_input {

HostCapabilities host_capabilities(std::span<const std::string_view> names) {
    const auto advertised = [&](std::string_view name) { return std::ranges::find(names, name) != names.end(); };
    return {
        .host_aware_keys = advertised(capability_host_aware_keys()),
        .text_input = advertised(capability_text_input()),
        .key_shortcut = advertised(capability_key_shortcut()),
        .layout_info = advertised(capability_layout_info()),
        .two_finger = advertised(capability_two_finger()),
        .pen_v2 = advertised(capability_pen_v2()),
        .profiles = advertised(capability_profiles()),
        .notice_codes = advertised(capability_notice_codes()),
        .host_stats = advertised(capability_host_stats()),
    };
}

HostCapabilities all_host_capabilities() { return host_capabilities(capability_names()); }

}  // namespace tavro_input
