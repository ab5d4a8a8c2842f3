/*
 * Lists the problems in a profile and turns the first one that counts into a failure. An Inspector
 * walks the profile depth first through overloads of `check`, picked by the type of each member,
 * and hands down a Path that grows by one step per level. Findings collect in one list, marked
 * either as errors or as unknown values. `validate_profile` lets the whole walk finish before it
 * applies `strict` to that list.
 */
#include <tavro_input/profile/validation.hpp>

#include <tavro_input/model/timestamp.hpp>
#include <tavro_input/model/vocabulary.hpp>
#include <tavro_input/text/message.hpp>
#include <tavro_input/text/unicode.hpp>

#include <utility>

namespace tavro_input {
namespace {

/// A place in a profile: a chain of steps on the stack, which becomes text only for an issue.
/// A step must not outlive the path that it was taken from.
class Path {
public:
    explicit Path(std::string_view member) : member_(member) {}

    // The child points at this object. A call such as `check(path / "tap2", ...)` works because
    // the temporary lives until the full expression ends, which covers the whole nested walk.
    Path operator/(std::string_view member) const { return {this, member, 0}; }
    // An empty member name marks an index step, and `text` relies on that to choose the brackets.
    Path operator[](std::size_t index) const { return {this, {}, index}; }

    std::string text() const {
        // The recursion climbs to the root and adds steps on the way back: "groups", "groups[0]",
        // "groups[0].keys", "groups[0].keys[2]", "groups[0].keys[2].action".
        if (parent_ == nullptr) return std::string(member_);
        if (member_.empty()) return interpolate("{}[{}]", parent_->text(), index_);
        return interpolate("{}.{}", parent_->text(), member_);
    }

private:
    Path(const Path* parent, std::string_view member, std::size_t index) :
        parent_(parent), member_(member), index_(index) {}

    const Path* parent_ = nullptr;
    // A view, not a copy, so the characters must outlive the path. The callers here pass string
    // literals.
    std::string_view member_;
    std::size_t index_ = 0;
};

/// The member that an action of this type cannot do without, if `action` lacks it.
std::optional<std::string_view> lacking_member(ActionType type, const ProfileAction& action) {
    // Only presence is tested, so a text action whose text is an empty string passes.
    if (type == ActionType::Shortcut && !action.shortcut) return "shortcut";
    if (type == ActionType::Text && !action.text) return "text";
    if (type == ActionType::Click && !action.button) return "button";
    // Either member is enough for a hold, so the message names both.
    if (type == ActionType::Hold && !action.modifiers && !action.shortcut) return "modifiers or shortcut";
    if (type == ActionType::Tesk && !action.tesk) return "tesk";
    return std::nullopt;
}

/// Walks a profile. The order of the checks is the order of the issues, which callers see.
class Inspector {
public:
    // Callable only on an rvalue, because it moves the list out and leaves the inspector spent.
    std::vector<ProfileIssue> inspect(const Profile& profile) && {
        check_header(profile);
        check(Path("groups"), profile.groups);
        check(Path("gestures"), profile.gestures);
        check(Path("pen"), profile.pen);
        check(Path("fallbacks"), profile.fallbacks);
        return std::move(issues_);
    }

private:
    void check_header(const Profile& profile) {
        // The version must match exactly. A mismatch is recorded like any other issue, and the
        // rest of the profile is still inspected.
        if (profile.schema != profile_schema) {
            error(Path("schema"), interpolate("schema {} is not {}", profile.schema, profile_schema));
        }
        // Trimming first makes a key of nothing but whitespace count as empty.
        if (trim(profile.app_key).empty()) error(Path("appKey"), "appKey is empty");
        if (!is_rfc3339(profile.updated_at)) {
            error(
                Path("updatedAt"), interpolate("updatedAt {} is not an RFC 3339 date-time", quote(profile.updated_at)));
        }
    }

    void check(const Path& path, const ProfileGroup& group) { check(path / "keys", group.keys); }

    void check(const Path& path, const QuickKey& key) {
        // The path is that of the key itself, without a step for the member, so the label is what
        // tells the reader which name is meant.
        check_name<KeyColor>(path, "color", key.color);
        check(path / "action", key.action);
    }

    void check(const Path& path, const ProfileGestures& gestures) {
        check_name<TwoFingerMode>(path / "twoFinger", "twoFinger mode", gestures.two_finger);
        check_name<GestureDelivery>(path / "delivery", "delivery", gestures.delivery);
        check_name<PanDelivery>(path / "pan", "pan", gestures.pan);
        check(path / "tap2", gestures.tap2);
        check(path / "tap3", gestures.tap3);
        check(path / "tap4", gestures.tap4);
        check(path / "fingerPen1", gestures.finger_pen1);
        check(path / "fingerPen2", gestures.finger_pen2);
        check(path / "fingerPen3", gestures.finger_pen3);
    }

    void check(const Path& path, const ProfilePen& pen) {
        check(path / "doubleTap", pen.double_tap);
        check(path / "squeeze", pen.squeeze);
        check(path / "lowerButton", pen.lower_button);
        check(path / "upperButton", pen.upper_button);
        check(path / "eraserEnd", pen.eraser_end);
    }

    void check(const Path& path, const Fallbacks& fallbacks) {
        check(path / "zoomIn", fallbacks.zoom_in);
        check(path / "zoomOut", fallbacks.zoom_out);
        check(path / "rotateLeft", fallbacks.rotate_left);
        check(path / "rotateRight", fallbacks.rotate_right);
        check(path / "redo", fallbacks.redo);
    }

    void check(const Path& path, const ProfileAction& action) {
        // The members are checked before the type and whatever the type is, so a text action with
        // an unrecognised button name still gets an issue, and it comes ahead of any about the
        // type.
        check(path / "shortcut", action.shortcut);
        check(path / "modifiers", action.modifiers);
        check_name<MouseButton>(path, "button", action.button);
        check_name<TeskAction>(path, "tesk action", action.tesk);

        const std::optional<ActionType> type = action_type_from_name(action.action_type);
        // Empty is tested before unrecognised because they differ in weight: a missing type is an
        // error, while a name that is not known counts only under `strict`.
        if (action.action_type.empty()) {
            error(path, "action without type");
        } else if (!type) {
            unknown_name(path, "action type", action.action_type);
        } else if (const auto member = lacking_member(*type, action)) {
            // Reached only for a recognised type. A click without its button gives "click action
            // without button".
            error(path, interpolate("{} action without {}", action.action_type, *member));
        }
    }

    void check(const Path& path, const Shortcut& shortcut) {
        check(path / "key", shortcut.key);
        check(path / "modifiers", shortcut.modifiers);
        check(path / "hosts", shortcut.hosts);
    }

    void check(const Path& path, const HostShortcuts& hosts) {
        check(path / "mac", hosts.mac);
        check(path / "windows", hosts.windows);
    }

    void check(const Path& path, const HostShortcut& entry) {
        check(path / "key", entry.key);
        check(path / "modifiers", entry.modifiers);
    }

    void check(const Path& path, const KeySpec& key) {
        const auto [errors, unknowns] = key_spec_issues(key);
        for (const std::string& message : errors) error(path, interpolate("{}: {}", path.text(), message));
        for (const std::string& message : unknowns) unknown(path, interpolate("{}: {}", path.text(), message));
    }

    void check(const Path& path, StoredModifiers modifiers) {
        // The message spells out the range, so it has to change together with
        // `modifier::all_stored`. By that range 31 passes and 32 is reported.
        if (modifiers > modifier::all_stored) error(path, interpolate("modifiers {} out of range 0...31", modifiers));
    }

    void check(const Path& path, const Optional auto& member) {
        // An absent member is not an issue. A present one goes to the overload for the type
        // inside, which is how the boxed groups reach their checks.
        if (member) check(path, *member);
    }

    template <class T>
    void check(const Path& path, const std::vector<T>& list) {
        // Each element gets its own index step, and list order becomes issue order.
        for (std::size_t index = 0; index < list.size(); ++index) check(path[index], list[index]);
    }

    template <Enumeration Vocabulary>
    void check_name(const Path& path, std::string_view label, const std::optional<std::string>& name) {
        if (name && !from_wire_name<Vocabulary>(*name)) unknown_name(path, label, *name);
    }

    void unknown_name(const Path& path, std::string_view label, std::string_view name) {
        unknown(path, interpolate("unknown {} {}", label, quote(name)));
    }

    // The path becomes text here because the steps it points to are gone once the walk moves on.
    void error(const Path& path, std::string message) { issues_.push_back({path.text(), std::move(message), false}); }
    void unknown(const Path& path, std::string message) { issues_.push_back({path.text(), std::move(message), true}); }

    std::vector<ProfileIssue> issues_;
};

}  // namespace

std::vector<ProfileIssue> profile_issues(const Profile& profile) { return Inspector().inspect(profile); }

Result<void> validate_profile(const Profile& profile, bool strict) {
    for (const ProfileIssue& issue : profile_issues(profile)) {
        // With an unknown colour listed first and an empty action type second, a strict call fails
        // on the colour and a lenient one on the action type. If only the colour is wrong, the
        // lenient call succeeds.
        if (strict || !issue.unknown_value) return invalid_profile(interpolate("{}: {}", issue.path, issue.message));
    }
    return {};
}

}  // namespace tavro_input
