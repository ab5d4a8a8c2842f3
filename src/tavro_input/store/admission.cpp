#include <tavro_input/store/admission.hpp>

#include <tavro_input/json/document.hpp>
#include <tavro_input/json/layout.hpp>
#include <tavro_input/json/write.hpp>
#include <tavro_input/profile/validation.hpp>
#include <tavro_input/text/message.hpp>

namespace tavro_input {
namespace {

/// A store file and a snapshot both wrap a profile in an object and an array.
constexpr std::size_t deepest_profile = json::max_depth - 2;

}  // namespace

Result<void> check_storable(const Profile& profile) {
    if (Result<void> valid = validate_profile(profile, false); !valid) return valid;
    if (json::nesting_depth(encode_profile(profile)) > deepest_profile) {
        return invalid_profile(interpolate("nested deeper than {} levels", deepest_profile));
    }
    return {};
}

Result<void> check_acceptable(const ClaimedProfile& entry) {
    if (Result<void> storable = check_storable(entry.profile); !storable) return storable;
    if (entry.claim.is_empty()) return invalid_profile("appKey: appKey is empty");
    return {};
}

std::string identity_text(const Profile& profile) {
    return json::without_negative_zeros(json::write<json::Order::Sorted>(profile));
}

}  // namespace tavro_input
