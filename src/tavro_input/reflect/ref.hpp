#pragma once

// Objects count their own references, because a handle at the boundary is the object's bare
// address and must be enough to add or drop one.

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <utility>

namespace tavro_input {

/// Base of every class that a `Ref` can hold. Such a class may also live on the stack, without one.
class RefCounted {
public:
    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;

protected:
    RefCounted() = default;
    ~RefCounted() = default;

private:
    template <class T>
    friend class Ref;

    void add_reference() {
        constexpr auto most = std::numeric_limits<std::int64_t>::max();
        if (references_.fetch_add(1, std::memory_order_relaxed) == most) std::abort();
    }

    bool drop_last_reference() { return references_.fetch_sub(1, std::memory_order_acq_rel) == 1; }

    std::atomic<std::int64_t> references_ = 1;
};

/// One counted reference, or none. Different `Ref`s to one object may be used from any threads.
template <class T>
class Ref {
public:
    using element_type = T;

    Ref() = default;
    Ref(const Ref& other) : object_(other.object_) {
        if (object_) object_->add_reference();
    }
    Ref(Ref&& other) noexcept : object_(other.release()) {}
    Ref& operator=(Ref other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }
    ~Ref() {
        if (object_ && object_->drop_last_reference()) delete object_;
    }

    /// Takes over a reference that `release` gave away.
    static Ref adopt(T* object) {
        Ref adopted;
        adopted.object_ = object;
        return adopted;
    }

    /// Gives the reference away without dropping it.
    [[nodiscard]] T* release() { return std::exchange(object_, nullptr); }

    T& operator*() const { return *object_; }
    T* operator->() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }

private:
    T* object_ = nullptr;
};

template <class T, class... Arguments>
Ref<T> make_ref(Arguments... arguments) {
    return Ref<T>::adopt(new T(std::move(arguments)...));
}

}  // namespace tavro_input
