/*
 * Pairs each plain result struct with a declaration that names its fields and describes them. The
 * declarations refer to the fields by member pointer, so a renamed field must be changed in both
 * places, and one added to a struct alone stays out of its declaration.
 */
#pragma once

// What the store answers. A refusal is an outcome, not an error.

#include <tavro_input/reflect/enumeration.hpp>
#include <tavro_input/reflect/record.hpp>
#include <tavro_input/wire/profile_messages.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tavro_input {

enum class UpsertResult : std::uint8_t { Accepted, Stale, Invalid };

// Ties each enumerator to its text; a new enumerator needs a row here to have one.
template <>
inline constexpr auto declaration<UpsertResult> = enumeration<UpsertResult>(
    "UpsertResult",
    "Whether a profile is in the store now, was not newer than what applies, or was not valid.",
    {
        {UpsertResult::Accepted, "accepted"},
        {UpsertResult::Stale, "stale"},
        {UpsertResult::Invalid, "invalid"},
    });

// The defaults read as accepted without a change, so code that reports a refusal must set result
// itself. result and changed are separate: changed, not result, decides whether to save and whom
// to tell.
struct UpsertOutcome {
    UpsertResult result = UpsertResult::Accepted;
    bool changed = false;
    std::uint64_t revision = 0;
    ProfileChangedMessage message{};
    std::optional<std::string> reason{};
};

template <>
inline constexpr auto declaration<UpsertOutcome> = record(
    "UpsertOutcome",
    "How an upsert went.",
    field("result", &UpsertOutcome::result),
    field("changed", &UpsertOutcome::changed).doc("True: save, and tell every client. False: tell the sender."),
    field("revision", &UpsertOutcome::revision),
    field("message", &UpsertOutcome::message).doc("What applies to the app now."),
    field("reason", &UpsertOutcome::reason).doc("Why it was stale or invalid."));

// The defaults say that nothing was removed. revealed_preset holds a value only when a preset
// applies again.
struct DeleteOutcome {
    bool removed = false;
    std::uint64_t revision = 0;
    ProfileChangedMessage message{};
    std::optional<std::string> revealed_preset{};
    bool send_snapshot = false;
};

template <>
inline constexpr auto declaration<DeleteOutcome> = record(
    "DeleteOutcome",
    "How a delete went.",
    field("removed", &DeleteOutcome::removed).doc("True: save, and tell every client."),
    field("revision", &DeleteOutcome::revision),
    field("message", &DeleteOutcome::message).doc("What applies to the app now."),
    field("revealed_preset", &DeleteOutcome::revealed_preset)
        .null_when_absent()
        .doc("The id of a preset that applies again."),
    field("send_snapshot", &DeleteOutcome::send_snapshot).doc("Follow the message with a fresh snapshot."));

// One load can fill both loaded and skipped, because an entry left out becomes a line in the
// report and need not stop the others.
struct LoadReport {
    std::uint32_t loaded = 0;
    std::uint64_t revision = 0;
    std::vector<std::string> skipped{};
};

template <>
inline constexpr auto declaration<LoadReport> = record(
    "LoadReport",
    "How loading a store file went.",
    field("loaded", &LoadReport::loaded).doc("The number of profiles stored."),
    field("revision", &LoadReport::revision),
    field("skipped", &LoadReport::skipped).doc("One line for each entry left out, with the reason."));

}  // namespace tavro_input
