#include <tavro_input/routing/capabilities.hpp>

#include <tavro_input/model/constants.hpp>
#include <tavro_input/wire/message_types.hpp>

#include <algorithm>
#include <array>

namespace tavro_input {

namespace {

struct Flag {
    std::string_view (*name)();
    bool HostCapabilities::* member;
};

constexpr std::array flags{
    Flag{capability_host_aware_keys, &HostCapabilities::host_aware_keys},
    Flag{capability_text_input, &HostCapabilities::text_input},
    Flag{capability_key_shortcut, &HostCapabilities::key_shortcut},
    Flag{capability_layout_info, &HostCapabilities::layout_info},
    Flag{capability_two_finger, &HostCapabilities::two_finger},
    Flag{capability_pen_v2, &HostCapabilities::pen_v2},
    Flag{capability_profiles, &HostCapabilities::profiles},
    Flag{capability_notice_codes, &HostCapabilities::notice_codes},
    Flag{capability_host_stats, &HostCapabilities::host_stats},
};

}  // namespace

void advertise(HostCapabilities& capabilities, std::string_view name) {
    const auto flag = std::ranges::find(flags, name, [](const Flag& each) { return each.name(); });
    if (flag != flags.end()) capabilities.*flag->member = true;
}

HostCapabilities host_capabilities(std::span<const std::string_view> names) {
    HostCapabilities capabilities;
    for (const std::string_view name : names) advertise(capabilities, name);
    return capabilities;
}

HostCapabilities all_host_capabilities() { return host_capabilities(capability_names()); }

}  // namespace tavro_input
