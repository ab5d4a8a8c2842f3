#include <tavro_input/json/value.hpp>

#include <algorithm>
#include <cstddef>
#include <ranges>

namespace tavro_input::json {
namespace {

/// Sorts by name, and members of one name stay in the order written: runs of 1, 2, 4 and so on
/// are merged in turn, each merge into the other buffer. (Not std::stable_sort, which Clang rejects
/// with libstdc++ 12 for the deprecated call inside it.)
void sort_by_name_stably(std::vector<Member>& members) {
    const std::size_t size = members.size();
    std::vector<Member> merged(size);
    for (std::size_t width = 1; width < size; width *= 2) {
        const auto from = [&](std::size_t index) { return members.begin() + static_cast<std::ptrdiff_t>(index); };
        for (std::size_t first = 0; first < size; first += 2 * width) {
            const std::size_t middle = std::min(first + width, size);
            const std::size_t last = std::min(first + 2 * width, size);
            std::ranges::merge(from(first), from(middle), from(middle), from(last),
                               merged.begin() + static_cast<std::ptrdiff_t>(first), {}, &Member::name, &Member::name);
        }
        members.swap(merged);
    }
}

}  // namespace

std::vector<Member> Value::members() const {
    std::vector<Member> sorted(members_as_written().begin(), members_as_written().end());
    sort_by_name_stably(sorted);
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
        if (same_name(member.name, name)) return &member.value;
    }
    return nullptr;
}

}  // namespace tavro_input::json
