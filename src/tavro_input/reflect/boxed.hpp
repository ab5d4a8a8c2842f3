#pragma once

#include <memory>
#include <optional>
#include <utility>

namespace tavro_input {

/// An optional value that is kept on the heap, and still copied and compared by value. It is for
/// large members that are often absent: with plain optionals every profile would take 12 kB.
template <class T>
class Boxed {
public:
    using value_type = T;

    // Implicit, like those of `std::optional`.
    Boxed() = default;
    Boxed(std::nullopt_t /*absent*/) {}
    Boxed(T value) : value_(std::make_unique<T>(std::move(value))) {}

    Boxed(const Boxed& other) : value_(other ? std::make_unique<T>(*other) : nullptr) {}
    Boxed& operator=(const Boxed& other) {
        if (this != &other) value_ = Boxed(other).value_;
        return *this;
    }
    Boxed(Boxed&&) noexcept = default;
    Boxed& operator=(Boxed&&) noexcept = default;
    ~Boxed() = default;

    bool has_value() const { return value_ != nullptr; }
    explicit operator bool() const { return has_value(); }

    T& operator*() { return *value_; }
    const T& operator*() const { return *value_; }
    T* operator->() { return value_.get(); }
    const T* operator->() const { return value_.get(); }

    T& emplace() { return *(value_ = std::make_unique<T>()); }
    void reset() { value_.reset(); }

    bool operator==(const Boxed& other) const { return value_ && other ? *value_ == *other : !value_ && !other; }

private:
    std::unique_ptr<T> value_;
};

}  // namespace tavro_input
