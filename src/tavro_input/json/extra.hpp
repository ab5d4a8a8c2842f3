#pragma once

// `extra`: the members of an object that this version does not know, kept as the compact text of
// one JSON object so that they survive until the record is written again.

#include <tavro_input/json/document.hpp>
#include <tavro_input/json/writer.hpp>
#include <tavro_input/reflect/enumeration.hpp>
#include <tavro_input/reflect/record.hpp>
#include <tavro_input/text/message.hpp>

#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tavro_input::json {

/// The text of an object that holds the members of `object` that are none of `fields`.
std::string collect_extra_members(const Value& object, std::span<const FieldInfo> fields);

/// The first of `fields` that `extra` holds too, if it is an object.
std::optional<std::string> shared_member(std::string_view extra, std::span<const FieldInfo> fields);

/// `inner`, a path within what `step` leads to, as seen from where `step` starts.
std::optional<std::string> path_through(std::string_view step, std::optional<std::string> inner);

/// Where an `extra` in `value` holds a member of the same name as one of its record's own, as
/// "groups[0].name". Written, the two make one member, and a reader takes it back as the record's
/// own: what comes back is not the record that was written.
template <class T>
std::optional<std::string> member_named_in_extra(const T& value);

template <Record T>
std::optional<std::string> member_named_in_record(const T& record) {
    if constexpr (KeepsUnknownMembers<T>) {
        if (record.extra) {
            if (auto own = shared_member(*record.extra, field_infos<T>)) return own;
        }
    }
    std::optional<std::string> path;
    for_each_field<T>([&]<class F>(F /*field*/) {
        if constexpr (F::info.is_json_member()) {
            if (!path) path = path_through(F::json_name.view(), member_named_in_extra(F::of(record)));
        }
    });
    return path;
}

template <Sequence T>
std::optional<std::string> member_named_in_elements(const T& elements) {
    for (std::size_t index = 0; index < std::size(elements); ++index) {
        if (auto path = member_named_in_extra(elements[index])) return path_through(interpolate("[{}]", index), path);
    }
    return std::nullopt;
}

template <class T>
std::optional<std::string> member_named_in_extra(const T& value) {
    if constexpr (Optional<T>) {
        return value ? member_named_in_extra(*value) : std::nullopt;
    } else if constexpr (Sequence<T>) {
        return member_named_in_elements(value);
    } else if constexpr (Choice<T>) {
        return std::visit([](const auto& variant) { return member_named_in_extra(variant); }, value);
    } else if constexpr (Record<T>) {
        return member_named_in_record(value);
    } else {
        return std::nullopt;
    }
}

// A caller can set `extra` to anything. In both of these, what is not one JSON object has no members,
// and nor has one that would take the writer's text deeper than it may nest.

/// Writes the members of `extra` into the open object, whatever that holds already.
void write_extra_members(Writer& writer, std::string_view extra);

/// How deep the object that `extra` joins nests at least, when a writer that may go to any depth
/// writes it: as deep as `extra` itself, or 0 when it has no members to give.
std::size_t depth_of_extra(std::string_view extra);

/// Mixes the members of an `extra` into an object that is being written with sorted members.
class ExtraMerge {
public:
    /// `writer` has the object open. `extra` must outlive this.
    ExtraMerge(std::string_view extra, const Writer& writer);

    /// Writes the members that sort before `name`, and says whether the record's own member of that
    /// name is to be written: it is unless `extra` has one too and `own_wins` is false.
    bool make_way_for(Writer& writer, std::string_view name, bool own_wins);

    void write_rest(Writer& writer);

private:
    Document document_;
    std::vector<Member> members_;
    std::size_t next_ = 0;
};

}  // namespace tavro_input::json
