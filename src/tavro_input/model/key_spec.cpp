/*
 * Checks a key and resolves it to a HID usage. The checks gather every issue instead of stopping
 * at the first, and keep errors apart from unknown names; both they and the usage lookup resolve
 * names through key_spec_named_key.
 */
#include <tavro_input/model/key_spec.hpp>

#include <tavro_input/text/message.hpp>
#include <tavro_input/text/utf8.hpp>

#include <utility>

namespace tavro_input {
namespace {

/// In UTF-16 units: room for one character of any plane, and so also for two of the first.
constexpr std::size_t longest_character = 2;

}  // namespace

bool HidUsage::read(json::Reader& reader, const json::Value& value, std::uint16_t& out) {
    std::int64_t number = 0;
    if (!reader.integer(value, number)) return false;
    // The number is read as 64 bits and checked before the cast, since 65536 would otherwise wrap
    // to 0. On failure `out` is left as it was.
    if (!std::in_range<std::uint16_t>(number)) return reader.fail(interpolate("hid {} out of range 0...65535", number));
    out = static_cast<std::uint16_t>(number);
    return true;
}

KeySpecIssues key_spec_issues(const KeySpec& key) {
    KeySpecIssues issues;
    if (key.has_character() && key.has_name()) issues.errors.emplace_back("key has both char and named");
    // The limit counts UTF-16 units, so "abc" is an error while "ab" passes.
    if (key.character && utf16_length(*key.character) > longest_character) {
        issues.errors.push_back(interpolate("key char {} is longer than one character", quote(*key.character)));
    }
    if (!key.has_character() && !key.has_name() && !key.hid) {
        issues.errors.emplace_back("key has neither char, named nor hid");
    }
    // Testing has_name first keeps an empty name, which counts as absent, from being reported as
    // unknown.
    if (key.has_name() && !key_spec_named_key(key)) {
        issues.unknowns.push_back(interpolate("unknown named key {}", quote(*key.named)));
    }
    return issues;
}

std::optional<NamedKey> key_spec_named_key(const KeySpec& key) {
    return key.named ? named_key_from_name(*key.named) : std::nullopt;
}

std::optional<std::uint16_t> key_spec_hid(const KeySpec& key) {
    // This tests presence and not value, so a `hid` of 0 is returned and still wins over the name.
    if (key.hid) return key.hid;
    if (const std::optional<NamedKey> named = key_spec_named_key(key)) return named_key_hid(*named);
    return std::nullopt;
}

}  // namespace tavro_input
