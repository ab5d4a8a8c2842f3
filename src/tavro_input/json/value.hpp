#pragma once

#include <tavro_input/reflect/language.hpp>

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tavro_input::json {

/// Why a text is not JSON, or a value not of the expected shape.
struct Error {
    std::string message{};  ///< A syntax error's ends in its line and column.
};

struct Member;

/// A read-only JSON value: a cheap view into a `Document` and the text that it parsed.
/// An accessor may only be called for its own kind.
class Value {
public:
    /// A number keeps the kind in which it was written: 1 is `Unsigned`, 1.0 and -0 are `Double`.
    enum class Kind : std::uint8_t { Null, Boolean, Unsigned, Negative, Double, String, Array, Object };

    Value() = default;
    explicit Value(bool boolean) : head_(head(Kind::Boolean)), boolean_(boolean) {}
    explicit Value(std::uint64_t number) : head_(head(Kind::Unsigned)), unsigned_(number) {}
    explicit Value(std::int64_t negative) : head_(head(Kind::Negative)), negative_(negative) {}
    explicit Value(double number) : head_(head(Kind::Double)), double_(number) {}
    explicit Value(std::string_view text) : head_(head(Kind::String, text.size())), text_(text.data()) {}
    Value(const Value* elements, std::size_t size) : head_(head(Kind::Array, size)), elements_(elements) {}
    Value(const Member* members, std::size_t size) : head_(head(Kind::Object, size)), members_(members) {}

    Kind kind() const { return static_cast<Kind>(head_ & 0xFF); }
    bool is_null() const { return kind() == Kind::Null; }
    bool is_string() const { return kind() == Kind::String; }
    bool is_array() const { return kind() == Kind::Array; }
    bool is_object() const { return kind() == Kind::Object; }

    bool as_boolean() const { return boolean_; }
    std::uint64_t as_unsigned() const { return unsigned_; }
    std::int64_t as_negative() const { return negative_; }
    double as_double() const { return double_; }
    std::string_view as_string() const { return {text_, size()}; }
    std::span<const Value> elements() const { return {elements_, size()}; }

    /// An object's members in byte order of their names; of a repeated name only the last.
    std::vector<Member> members() const;

    /// The members as the text has them, repeats included. Needs no sorting and no allocation.
    std::span<const Member> members_as_written() const;

    /// The member `name` of an object, or null.
    const Value* find(std::string_view name) const;

private:
    static std::uint64_t head(Kind kind, std::uint64_t size = 0) { return size << 8 | static_cast<std::uint8_t>(kind); }
    std::size_t size() const { return head_ >> 8; }

    std::uint64_t head_ = 0;  ///< The kind, and above it the size, so that a value is two words.
    union {
        bool boolean_;
        std::uint64_t unsigned_ = 0;
        std::int64_t negative_;
        double double_;
        const char* text_;
        const Value* elements_;
        const Member* members_;
    };
};

/// Whether `a` and `b` hold the same bytes. For the short names of members and variants this costs
/// less in line than the call to `memcmp` that `==` makes.
inline bool same_name(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t at = 0; at < a.size(); ++at) {
        if (a[at] != b[at]) return false;
    }
    return true;
}

struct Member {
    std::string_view name{};
    Value value{};
};

inline std::span<const Member> Value::members_as_written() const { return {members_, size()}; }

}  // namespace tavro_input::json
