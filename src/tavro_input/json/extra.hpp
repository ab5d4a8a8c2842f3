#pragma once

// `extra`: the members of an object that this version does not know, kept as the compact text of
// one JSON object so that they survive until the record is written again.

#include <tavro_input/json/document.hpp>
#include <tavro_input/json/writer.hpp>
#include <tavro_input/reflect/record.hpp>

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tavro_input::json {

/// The text of an object that holds the members of `object` that are none of `fields`.
std::string collect_extra_members(const Value& object, std::span<const FieldInfo> fields);

// A caller can set `extra` to anything. In both of these, what is not one JSON object has no members.

/// Writes the members of `extra` into the open object, whatever that holds already.
void write_extra_members(Writer& writer, std::string_view extra);

/// Mixes the members of an `extra` into an object that is being written with sorted members.
class ExtraMerge {
public:
    /// `extra` must outlive this.
    explicit ExtraMerge(std::string_view extra);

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
