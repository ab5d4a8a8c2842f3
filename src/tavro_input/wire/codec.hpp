#pragma once

// The frame of every JSON message. A decoder fails with InvalidJson for a syntax error and with
// InvalidMessage for anything else. It ignores members that it does not know, except inside a key or
// a profile, which keep them. An encoder is `json::write`: compact, in declared order, and without
// absent members.
//
// Memory grows in step with the text, so it is for the transport to limit the size of a body.

#include <tavro_input/json/write.hpp>
#include <tavro_input/model/decode.hpp>

namespace tavro_input {

template <class Message, class Rule = NoRule>
[[nodiscard]] Result<Message> decode_message(std::string_view json) {
    return decode_json<Message, Rule>(json, ErrorKind::InvalidMessage);
}

template <class Message>
[[nodiscard]] Result<Message> decode_message(std::string_view json, Result<void> (&validate)(const Message&)) {
    Result<Message> message = decode_message<Message>(json);
    if (message) {
        if (Result<void> valid = validate(*message); !valid) message = Failure(std::move(valid.error()));
    }
    return message;
}

/// The elements of an array that read as a `T`. One bad entry must not cost a peer all the others.
template <class T>
std::vector<T> read_leniently(std::span<const json::Value> elements) {
    std::vector<T> readable;
    for (const json::Value& element : elements) {
        if (auto entry = json::read<T>(element)) readable.push_back(std::move(*entry));
    }
    return readable;
}

}  // namespace tavro_input
