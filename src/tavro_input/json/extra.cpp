#include <tavro_input/json/extra.hpp>

#include <algorithm>

namespace tavro_input::json {

std::string collect_extra_members(const Value& object, std::span<const FieldInfo> fields) {
    Writer writer;
    writer.begin_object();
    for (const Member& member : object.members()) {
        const auto is_this_member = [&](const FieldInfo& field) {
            return field.is_json_member() && field.json_name.view() == member.name;
        };
        if (std::ranges::none_of(fields, is_this_member)) writer.member(member);
    }
    writer.end_object();

    std::string text = std::move(writer).finish();
    text.shrink_to_fit();  // It lives as long as the profile does.
    return text;
}

std::optional<std::string> shared_member(std::string_view extra, std::span<const FieldInfo> fields) {
    Document document;
    const auto value = document.parse(extra);
    if (!value || !value->is_object()) return std::nullopt;
    for (const FieldInfo& field : fields) {
        if (field.is_json_member() && value->find(field.json_name.view())) return std::string(field.json_name.view());
    }
    return std::nullopt;
}

std::optional<std::string> path_through(std::string_view step, std::optional<std::string> inner) {
    if (inner) inner->insert(0, inner->starts_with('[') ? std::string(step) : interpolate("{}.", step));
    return inner;
}

void write_extra_members(Writer& writer, std::string_view extra) { ExtraMerge(extra, writer).write_rest(writer); }

namespace {

std::size_t depth_of(const Value& value) {
    std::size_t inner = 0;
    if (value.is_array()) {
        for (const Value& element : value.elements()) inner = std::max(inner, depth_of(element));
    } else if (value.is_object()) {
        for (const Member& member : value.members()) inner = std::max(inner, depth_of(member.value));
    } else {
        return 0;
    }
    return 1 + inner;
}

}  // namespace

// Read as ExtraMerge reads it for such a writer.
std::size_t depth_of_extra(std::string_view extra) {
    Document document;
    const auto value = document.parse(extra, max_depth);
    return value && value->is_object() ? depth_of(*value) : 0;
}

ExtraMerge::ExtraMerge(std::string_view extra, const Writer& writer) {
    // Its members join the open object, so its own object takes no level of its own.
    const std::size_t deepest = std::min(writer.levels_left(), max_depth - 1) + 1;
    if (const auto value = document_.parse(extra, deepest); value && value->is_object()) members_ = value->members();
}

bool ExtraMerge::make_way_for(Writer& writer, std::string_view name, bool own_wins) {
    while (next_ < members_.size() && members_[next_].name < name) writer.member(members_[next_++]);
    if (next_ == members_.size() || members_[next_].name != name) return true;
    if (own_wins) ++next_;
    return own_wins;
}

void ExtraMerge::write_rest(Writer& writer) {
    while (next_ < members_.size()) writer.member(members_[next_++]);
}

}  // namespace tavro_input::json
