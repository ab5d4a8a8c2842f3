#pragma once

// The text of `profiles.json`. Presets are never in it.

#include <tavro_input/model/error.hpp>
#include <tavro_input/store/profile_list.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tavro_input {

/// All that a store keeps, and all that its file holds.
struct StoreState {
    ProfileList users{};
    std::uint64_t revision = 0;
};

struct LoadedStore {
    StoreState state{};
    std::vector<std::string> skipped{};
};

std::string write_store_file(const StoreState& state);

[[nodiscard]] Result<LoadedStore> read_store_file(std::string_view json);

}  // namespace tavro_input
