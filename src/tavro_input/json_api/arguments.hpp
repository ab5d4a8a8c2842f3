#pragma once

#include <tavro_input/json/document.hpp>
#include <tavro_input/json/read.hpp>
#include <tavro_input/json_api/handle_table.hpp>
#include <tavro_input/model/error.hpp>
#include <tavro_input/store/preset_library.hpp>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tavro_input::json_api {

/// x1, y1, x2, y2.
using Contacts = std::array<double, 4>;

/// The arguments object of one call. Each `read` function returns whether it succeeded; after
/// false, `take_failure` says why. Members that nobody asks for are ignored.
class Arguments {
public:
    /// `object` is in the tree that `document` holds.
    Arguments(json::Document& document, json::Value object, HandleTable& table) :
        document_(document), object_(object), table_(table) {}

    HandleTable& table() const { return table_; }

    /// Frees the tree once every argument is read into something that owns its contents. Nothing
    /// may be read after this.
    void drop_tree() { document_.clear(); }

    /// The member, or null when it is absent and then the failure to say so.
    const json::Value* find_required(std::string_view name);

    /// The member, or null when it is absent or null.
    const json::Value* find_given(std::string_view name) const;

    template <class Rule = NoRule, class T>
    bool read(std::string_view name, T& out) {
        const json::Value* value = find_required(name);
        return value && read<Rule>(name, *value, out);
    }

    /// Reads `value`, which was found as the member `name`.
    template <class Rule = NoRule, class T>
    bool read(std::string_view name, const json::Value& value, T& out) {
        return json::read_into<Rule>(reader_, value, out) || fail_to_read(name);
    }

    template <class T>
    bool read_handle(std::string_view name, const json::Value& value, Ref<T>& out) {
        std::uint64_t handle = 0;
        if (!read(name, value, handle)) return false;
        out = table_.get<T>(handle);
        return out || fail(unknown_handle(handle));
    }

    /// A string as it stands, or any other value as compact text. At most once per call.
    bool read_json_text(std::string_view name, std::string_view& out);

    /// What `decode_profile` makes of such a JSON text, its failures included.
    bool read_profile_text(std::string_view name, Profile& out);

    /// What `parse_preset_file` makes of such a JSON text, for the preset file that the member `id`
    /// names, its failures included.
    bool read_preset_file_text(std::string_view name, PresetFile& out);

    /// Capability names; every capability when not given.
    bool read_capabilities(std::string_view name, HostCapabilities& out);

    /// Pairs of hexadecimal digits, with white space anywhere.
    bool read_hex(std::string_view name, std::vector<std::uint8_t>& out);

    /// The first four numbers of an array.
    bool read_contacts(std::string_view name, Contacts& out);

    Failure take_failure() { return Failure(std::move(failure_)); }

private:
    bool fail_to_read(std::string_view name);
    bool fail(Failure failure);

    json::Document& document_;
    json::Value object_;
    HandleTable& table_;
    json::Reader reader_;
    std::string json_text_;
    StreamInputError failure_;
};

}  // namespace tavro_input::json_api
