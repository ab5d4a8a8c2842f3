#pragma once

#include <tavro_input/json/value.hpp>
#include <tavro_input/reflect/enumeration.hpp>

#include <cstdint>
#include <expected>
#include <string>
#include <string_view>

namespace tavro_input {

enum class ErrorKind : std::uint8_t {
    InvalidJson,       ///< The text is not JSON, or a store file has the wrong shape.
    InvalidMessage,    ///< Well-formed JSON, or a value, that breaks the protocol.
    InvalidBinary,     ///< A packet with the wrong length or an invalid field.
    InvalidProfile,    ///< A profile that a host must refuse.
    UnknownMethod,     ///< The method table has no such method.
    UnknownHandle,     ///< The method table has no live object of the expected kind under this handle.
    InvalidArguments,  ///< An argument of a table method is missing or has the wrong type.
};

template <>
inline constexpr auto declaration<ErrorKind> = enumeration<ErrorKind>(
    "StreamInputError",
    "Why a call failed. The texts are English and meant for logs.",
    {
        {ErrorKind::InvalidJson, "invalidJson"},
        {ErrorKind::InvalidMessage, "invalidMessage"},
        {ErrorKind::InvalidBinary, "invalidBinary"},
        {ErrorKind::InvalidProfile, "invalidProfile"},
        {ErrorKind::UnknownMethod, "unknownMethod"},
        {ErrorKind::UnknownHandle, "unknownHandle"},
        {ErrorKind::InvalidArguments, "invalidArguments"},
    });

/// The library's one error. Refusals that are part of normal work travel in results instead.
struct StreamInputError {
    ErrorKind kind = ErrorKind::InvalidJson;
    std::string detail{};      ///< For UnknownMethod, the method. Empty for UnknownHandle.
    std::uint64_t handle = 0;  ///< Only for UnknownHandle.

    /// Always InvalidJson.
    static StreamInputError from_json_error(json::Error error);

    /// Stable: callers branch on it.
    std::string_view code() const { return wire_name(kind); }

    /// As in "invalid message: gesture needs x".
    std::string to_string() const;

    bool operator==(const StreamInputError&) const = default;
};

template <class T>
using Result = std::expected<T, StreamInputError>;

/// Converts to the failure of any `Result`.
using Failure = std::unexpected<StreamInputError>;

Failure invalid_json(std::string detail);
Failure invalid_message(std::string detail);
Failure invalid_binary(std::string detail);
Failure invalid_profile(std::string detail);
Failure unknown_method(std::string_view method);
Failure unknown_handle(std::uint64_t handle);
Failure invalid_arguments(std::string detail);

}  // namespace tavro_input
