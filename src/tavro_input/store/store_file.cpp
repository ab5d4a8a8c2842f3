#include <tavro_input/store/store_file.hpp>

#include <tavro_input/json/layout.hpp>
#include <tavro_input/json/write.hpp>
#include <tavro_input/model/decode.hpp>
#include <tavro_input/store/admission.hpp>
#include <tavro_input/text/message.hpp>
#include <tavro_input/wire/profile_messages.hpp>

namespace tavro_input {
namespace {

/// The file has the shape of a snapshot. Here its entries stay unread, so that each can be reported.
struct StoreFile {
    std::uint32_t schema = profile_schema;
    std::uint64_t revision = 0;
    std::vector<json::Value> profiles;
};

}  // namespace

template <>
inline constexpr auto declaration<StoreFile> = record(
    "StoreFile",
    "",
    field("schema", &StoreFile::schema).or_default(),
    field("revision", &StoreFile::revision).or_default(),
    field("profiles", &StoreFile::profiles).or_default());

namespace {

Result<StoreFile> read_envelope(const json::Value& root) {
    if (root.is_array()) return StoreFile{.profiles = {root.elements().begin(), root.elements().end()}};
    auto file = json::read<StoreFile>(root);
    if (!file) return invalid_json(interpolate("profiles file: {}", file.error().message));
    return std::move(*file);
}

/// The profile, or why it is skipped.
std::expected<ClaimedProfile, std::string> read_entry(const json::Value& value, const AppClaim& taken) {
    auto profile = json::read<Profile>(value);
    if (!profile) return std::unexpected(profile.error().message);
    if (const Result<void> storable = check_storable(*profile); !storable)
        return std::unexpected(storable.error().to_string());

    ClaimedProfile entry(std::move(*profile));
    if (taken.overlaps(entry.claim)) {
        return std::unexpected(interpolate("{} duplicates an earlier profile", quote(entry.profile.app_key)));
    }
    return entry;
}

}  // namespace

std::string write_store_file(const StoreState& state) {
    const ProfilesSnapshotMessage file{.revision = state.revision, .profiles = state.users.copies()};
    return json::pretty(json::write<json::Order::Sorted>(file));
}

Result<LoadedStore> read_store_file(std::string_view json) {
    json::Document document;
    const Result<json::Value> root = parse_json(document, json);
    if (!root) return Failure(root.error());
    const Result<StoreFile> file = read_envelope(*root);
    if (!file) return Failure(file.error());

    LoadedStore loaded{.state = {.revision = file->revision}};
    AppClaim taken;
    for (std::size_t index = 0; index < file->profiles.size(); ++index) {
        if (auto entry = read_entry(file->profiles[index], taken)) {
            taken.add(entry->claim);
            loaded.state.users.append(std::move(*entry));
        } else {
            loaded.skipped.push_back(interpolate("profiles[{}]: {}", index, entry.error()));
        }
    }
    return loaded;
}

}  // namespace tavro_input
