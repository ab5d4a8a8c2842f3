/*
 * Decodes and encodes the host's messages by handing each to the shared JSON codec, which works
 * from the record declarations. Only the keyboard layout gets more: LenientLabels drops unreadable
 * labels during the parse, and decode_layout_info fills in a missing name afterwards.
 */
#include <tavro_input/wire/host_info.hpp>

#include <tavro_input/wire/codec.hpp>

namespace tavro_input {

// Returning true without touching out leaves the labels as they were, so a wrong type here does
// not fail the whole layout.
bool LenientLabels::read(json::Reader& /*reader*/, const json::Value& value, LayoutLabels& out) {
    if (!value.is_object()) return true;
    for (const auto& [usage, typed] : value.members()) {
        // Each entry is read by itself, so one that fails is left out. From {"4": ["a", "A"], "5":
        // 7} only the entry for "4" remains.
        if (auto labels = json::read<std::vector<std::string>>(typed)) out.emplace(usage, std::move(*labels));
    }
    return true;
}

Result<SourceInfo> decode_source(std::string_view json) { return decode_message<SourceInfo>(json); }

std::string encode_source(const SourceInfo& message) { return json::write(message); }

Result<FrontAppMessage> decode_front_app(std::string_view json) { return decode_message<FrontAppMessage>(json); }

std::string encode_front_app(const FrontAppMessage& message) { return json::write(message); }

Result<AppListMessage> decode_app_list(std::string_view json) { return decode_message<AppListMessage>(json); }

std::string encode_app_list(const AppListMessage& message) { return json::write(message); }

Result<HostStatsMessage> decode_host_stats(std::string_view json) { return decode_message<HostStatsMessage>(json); }

std::string encode_host_stats(const HostStatsMessage& message) { return json::write(message); }

Result<OpenSetupMessage> decode_open_setup(std::string_view json) { return decode_message<OpenSetupMessage>(json); }

std::string encode_open_setup(const OpenSetupMessage& message) { return json::write(message); }

Result<LayoutInfoMessage> decode_layout_info(std::string_view json) {
    Result<LayoutInfoMessage> layout = decode_message<LayoutInfoMessage>(json);
    // Runs only after a successful decode. An absent name and an empty one look alike here, and
    // both are replaced by the id.
    if (layout && layout->name.empty()) layout->name = layout->id;
    return layout;
}

std::string encode_layout_info(const LayoutInfoMessage& message) { return json::write(message); }

}  // namespace tavro_input
