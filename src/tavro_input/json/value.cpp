#include <tavro_input/json/value.hpp>

#include <algorithm>
#include <numeric>
#include <ranges>
#include <tuple>

namespace tavro_input::json {

std::vector<Member> Value::members() const {
    std::vector<const Member*> order(size());
    std::iota(order.begin(), order.end(), members_);
    std::ranges::sort(order, {}, [](const Member* member) { return std::tuple(member->name, member); });

    std::vector<Member> sorted;
    sorted.reserve(order.size());
    for (const Member* member : order) {
        if (!sorted.empty() && sorted.back().name == member->name) sorted.pop_back();
        sorted.push_back(*member);
    }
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
