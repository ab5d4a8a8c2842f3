#include <tavro_input/json/value.hpp>

#include <algorithm>
#include <ranges>

namespace tavro_input::json {

std::vector<Member> Value::members() const {
    std::vector<Member> sorted(members_as_written().begin(), members_as_written().end());
    // Stable, so that the last member of each run of one name is the one written last.
    std::ranges::stable_sort(sorted, {}, &Member::name);
    std::size_t kept = 0;
    for (std::size_t at = 0; at < sorted.size(); ++at) {
        const bool last_of_its_name = at + 1 == sorted.size() || sorted[at + 1].name != sorted[at].name;
        if (last_of_its_name) sorted[kept++] = sorted[at];
    }
    sorted.resize(kept);
    return sorted;
}

const Value* Value::find(std::string_view name) const {
    // From the end, since of a repeated name the last counts.
    for (const Member& member : std::ranges::reverse_view(members_as_written())) {
        if (member.name == name) return &member.value;
    }
    return nullptr;
}

}  // namespace tavro_input::json
