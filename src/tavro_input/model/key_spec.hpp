#pragma once

#include <tavro_input/json/rules.hpp>
#include <tavro_input/model/named_key.hpp>
#include <tavro_input/reflect/record.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tavro_input {

/// An empty `character` or `named` counts as absent in every rule.
struct KeySpec {
    std::optional<std::string> character{};
    std::optional<std::string> named{};
    std::optional<std::uint16_t> hid{};
    std::optional<std::string> extra{};

    bool has_character() const { return character && !character->empty(); }
    bool has_name() const { return named && !named->empty(); }

    bool operator==(const KeySpec&) const = default;
};

/// Reads "hid", with a text of its own for a number out of range.
struct HidUsage {
    static bool read(json::Reader& reader, const json::Value& value, std::uint16_t& out);
};

template <>
inline constexpr auto declaration<KeySpec> = record(
    "KeySpec",
    "A key, named by what it types rather than by where it sits.",
    field("character", &KeySpec::character).json("char").doc("One character; letters in lower case."),
    field("named", &KeySpec::named).doc("A NamedKey name; one from a newer version is kept."),
    field("hid", &KeySpec::hid).rule<HidUsage>().doc("The US position, for a layout that lacks the character."),
    unknown_members(&KeySpec::extra));

struct KeySpecIssues {
    std::vector<std::string> errors{};
    std::vector<std::string> unknowns{};  ///< Names that a newer version may know.
};

/// What is wrong with a key. Whoever reports a message puts the key's path and ": " before it.
KeySpecIssues key_spec_issues(const KeySpec& key);

std::optional<NamedKey> key_spec_named_key(const KeySpec& key);

/// `hid`, else the usage of the named key. The character is never looked at.
std::optional<std::uint16_t> key_spec_hid(const KeySpec& key);

}  // namespace tavro_input
