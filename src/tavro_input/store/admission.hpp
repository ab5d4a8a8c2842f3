#pragma once

// What the store asks of a profile.

#include <tavro_input/model/error.hpp>
#include <tavro_input/store/profile_list.hpp>

namespace tavro_input {

/// That it comes back whole from every message and file that carries it: shallow enough to be read
/// back from inside a store file or a snapshot, and with no `extra` that holds a member of the same
/// name as one of its record's own.
[[nodiscard]] Result<void> check_travels(const Profile& profile);

/// To keep it at all, or to offer it from a preset file: valid but for unknown values, and it travels.
[[nodiscard]] Result<void> check_storable(const Profile& profile);

/// To take it from a client: also that it claims some app, for nothing could delete it otherwise.
[[nodiscard]] Result<void> check_acceptable(const ClaimedProfile& entry);

/// Equal for two profiles exactly when they are the same JSON value, in which 1 differs from 1.0 but
/// 0.0 equals -0.0.
std::string identity_text(const Profile& profile);

}  // namespace tavro_input
