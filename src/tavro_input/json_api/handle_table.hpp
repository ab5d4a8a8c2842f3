#pragma once

#include <tavro_input/reflect/ref.hpp>
#include <tavro_input/routing/fallback_accumulator.hpp>
#include <tavro_input/routing/latch.hpp>
#include <tavro_input/routing/two_finger_router.hpp>
#include <tavro_input/routing/two_finger_tracker.hpp>
#include <tavro_input/store/profile_store.hpp>

#include <cstdint>
#include <mutex>
#include <unordered_map>
#include <variant>

namespace tavro_input {

using HandleObject = std::variant<Ref<PresetLibrary>,
                                  Ref<ProfileStore>,
                                  Ref<LatchState>,
                                  Ref<TwoFingerTracker>,
                                  Ref<FallbackAccumulator>,
                                  Ref<TwoFingerRouter>>;

/// Objects under numbers that count from 1 and are never used again. The lock covers the map alone:
/// a method works on its own reference, which keeps the object alive through a release.
class HandleTable {
public:
    /// Puts `object` in the table under the next handle, after `answer(handle)` has made whatever the
    /// call gives back. When either fails, the table is as it was and the next object gets that handle.
    /// `answer` runs under the table's lock, so it must not use the table.
    void insert(HandleObject object, const auto& answer) {
        const std::scoped_lock lock(mutex_);
        answer(next_handle_);
        objects_.emplace(next_handle_, std::move(object));  // Which has no effect if it fails.
        ++next_handle_;
    }

    /// Empty when the handle is not in the table, or holds another kind of object.
    template <class T>
    Ref<T> get(std::uint64_t handle) const {
        const std::scoped_lock lock(mutex_);
        const auto found = objects_.find(handle);
        const auto* object = found == objects_.end() ? nullptr : std::get_if<Ref<T>>(&found->second);
        return object ? *object : Ref<T>();
    }

    /// Whether there was such a handle.
    bool remove(std::uint64_t handle) {
        const std::scoped_lock lock(mutex_);
        return objects_.erase(handle) > 0;
    }

    std::size_t size() const {
        const std::scoped_lock lock(mutex_);
        return objects_.size();
    }

private:
    mutable std::mutex mutex_;
    std::unordered_map<std::uint64_t, HandleObject> objects_;
    std::uint64_t next_handle_ = 1;
};

}  // namespace tavro_input
