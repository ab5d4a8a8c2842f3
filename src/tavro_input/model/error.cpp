/*
 * Builds the library's errors and turns them into text for logs. The free functions each pair a
 * fixed kind with its payload and return a Failure, so a function can return one directly whatever
 * the value type of its Result.
 */
#include <tavro_input/model/error.hpp>

#include <tavro_input/text/message.hpp>

#include <utility>

namespace tavro_input {

StreamInputError StreamInputError::from_json_error(json::Error error) {
    return {ErrorKind::InvalidJson, std::move(error.message)};
}

std::string StreamInputError::to_string() const {
    switch (kind) {
        case ErrorKind::InvalidJson: return interpolate("invalid JSON: {}", detail);
        case ErrorKind::InvalidMessage: return interpolate("invalid message: {}", detail);
        case ErrorKind::InvalidBinary: return interpolate("invalid binary payload: {}", detail);
        case ErrorKind::InvalidProfile: return interpolate("invalid profile: {}", detail);
        case ErrorKind::UnknownMethod: return interpolate("unknown method: {}", detail);
        case ErrorKind::UnknownHandle: return interpolate("unknown handle: {}", handle);
        case ErrorKind::InvalidArguments: return interpolate("invalid arguments: {}", detail);
    }
    // Getting here is undefined behaviour, so `kind` must hold a declared enumerator; a number
    // such as 7, one past the last, must be refused before it is cast to ErrorKind.
    std::unreachable();
}

Failure invalid_json(std::string detail) { return Failure({ErrorKind::InvalidJson, std::move(detail)}); }

Failure invalid_message(std::string detail) { return Failure({ErrorKind::InvalidMessage, std::move(detail)}); }

Failure invalid_binary(std::string detail) { return Failure({ErrorKind::InvalidBinary, std::move(detail)}); }

Failure invalid_profile(std::string detail) { return Failure({ErrorKind::InvalidProfile, std::move(detail)}); }

// The name is copied, so the error may outlive the text that the view points into.
Failure unknown_method(std::string_view method) { return Failure({ErrorKind::UnknownMethod, std::string(method)}); }

// `detail` stays empty because to_string prints the number for this kind: handle 12 gives "unknown
// handle: 12".
Failure unknown_handle(std::uint64_t handle) { return Failure({.kind = ErrorKind::UnknownHandle, .handle = handle}); }

Failure invalid_arguments(std::string detail) { return Failure({ErrorKind::InvalidArguments, std::move(detail)}); }

}  // namespace tavro_input
