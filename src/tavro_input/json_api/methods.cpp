/*
 * Maps each method name to the function that answers it. `rows` pairs the two: most functions are
 * instances of `call`, whose template arguments give an operation and then how each of its
 * arguments is read, while `release_handle` stands there directly. `sorted_rows` is the same table
 * put in search order at compile time, and both public functions use that one. A call arrives
 * through `find_method`, from which `JsonApi::dispatch` gets the row and runs it with the
 * arguments and the writer. Both tables are constants, so threads can search them together without
 * a lock.
 */
#include <tavro_input/json_api/methods.hpp>

#include <tavro_input/json_api/compound_methods.hpp>
#include <tavro_input/json_api/listings.hpp>
#include <tavro_input/json_api/row.hpp>
#include <tavro_input/json_api/wire_by_type.hpp>
#include <tavro_input/model/keyboard.hpp>
#include <tavro_input/model/timestamp.hpp>
#include <tavro_input/profile/actions.hpp>
#include <tavro_input/profile/defaults.hpp>
#include <tavro_input/profile/pencil_gestures.hpp>
#include <tavro_input/routing/guard.hpp>
#include <tavro_input/routing/shortcuts.hpp>
#include <tavro_input/wire/message_types.hpp>

namespace tavro_input::json_api {
namespace {

// One row per method: its name, its operation, and the arguments in the order in which they are read.
// clang-format off
constexpr auto rows = std::to_array<Method>({
    {"version",                    call<version>},
    {"constants",                  call<constants>},
    {"handle.release",             release_handle},

    {"time.now",                   call<profile_timestamp_now>},
    {"time.compare",               call<compare_timestamps, required("a"), required("b")>},
    {"time.after",                 call<profile_timestamp_after, or_default("previous"), or_default("now")>},

    {"keys.names",                 call<named_key_names>},
    {"keys.namedKeyForHid",        call<named_key_for_hid, required("hid")>},
    {"keys.namedHid",              call<hid_of_named_key, required("named")>},
    {"keys.isModifierHid",         call<is_modifier_hid, required("hid")>},
    {"keys.usKey",                 call<us_key_for_char, required("char")>},
    {"keys.usKeyForHid",           call<us_key_for_hid, required("hid"), or_default("shift")>},
    {"keys.hardwareKeyForHost",    call<hardware_key_for_host, required("hid"), or_default("modifiers"), host>},
    {"keys.validateShortcut",      call<validate_key_shortcut_text, json_text("message")>},

    {"modifiers.resolve",          call<resolve_modifiers, required("stored"), host>},
    {"modifiers.label",            call<modifier_label, required("stored"), host>},
    {"modifiers.makesShortcuts",   call<makes_shortcuts, required("literal"), host>},
    {"modifiers.toVantrel",        call<modifiers_to_vantrel, required("literal")>},
    {"modifiers.fromVantrel",      call<modifiers_from_vantrel, required("bits")>},

    {"shortcuts.resolve",          call<resolve_shortcut, required("shortcut"), host>},
    {"shortcuts.forHost",          call<shortcut_for_host, required("shortcut"), host>},
    {"shortcuts.withHostEdit",     call<shortcut_with_host_edit, required("shortcut"), required("edited"), host>},
    {"shortcuts.hasHostOverrides", call<shortcut_has_host_overrides, required("shortcut")>},
    {"shortcuts.undo",             call<undo_shortcut, host>},
    {"shortcuts.redo",             call<redo_shortcut, or_default("appKey"), host, or_default("profile")>},
    {"shortcuts.isClosing",        call<is_closing_combination, or_default("character"), required("hid"),
                                        required("modifiers"), host>},
    {"shortcuts.guard",            call<guard_shortcut, required("message"), required("resolution"), host,
                                        or_default("layout")>},

    {"typing.routeText",           call<route_text, required("text"), or_default("replaceBefore"),
                                        or_default("latched"), or_default("held"), host, capabilities>},
    {"typing.routeKey",            call<route_key, required("key"), or_default("phase", KeyPhase::Tap),
                                        or_default("repeat"), or_default("requested"), or_default("latched"),
                                        or_default("held"), host, capabilities>},

    {"actions.default",            call<default_action, required("slot")>},
    {"actions.effective",          call<effective_action, required("profile"), required("slot")>},
    {"actions.tap",                call<tap_action, required("profile"), required("fingers")>},
    {"actions.fingerPen",          call<finger_pen_action, required("profile"), required("fingers")>},
    {"actions.pencil",             call<pencil_gesture_response, required("profile"), required("gesture"),
                                        required("system")>},
    {"actions.followsSystem",      call<follows_system, required("profile")>},

    {"profile.vocabularies",       call<vocabulary_lists>},
    {"profile.decode",             call<decoded_profile, profile_text>},
    {"profile.validate",           call<validation_report, profile_text, or_default("strict")>},
    {"profile.defaults",           call<profile_defaults, required("profile")>},
    {"profile.appliesTo",          call<profile_applies_to, required("profile"), required("appKey")>},
    {"profile.isNewer",            call<profile_is_newer, required("a"), required("b")>},
    {"profile.normalizeAppKey",    call<normalize_app_key, required("appKey")>},

    {"wire.messageTypes",          call<message_types>},
    {"wire.capabilities",          call<capability_names>},
    {"wire.noticeCodes",           call<notice_codes>},
    {"wire.isSnapshotRequest",     call<is_profiles_snapshot_request, json_text("body")>},
    {"wire.decode",                call<wire_decode, required("type"), json_text("json")>},
    {"wire.encode",                call<wire_encode, required("type"), json_text("json")>},
    {"keyPacket.encode",           call<key_packet_as_hex, required("packet")>},
    {"keyPacket.decode",           call<decode_key_packet, hex>},
    {"pencil.encode",              call<pencil_packet_as_hex, required("samples"), or_default("penV2")>},
    {"pencil.decode",              call<decode_pencil_packet, hex, or_default("penV2")>},

    {"presets.builtin",            call<builtin_presets>},
    {"presets.parseFile",          call<parsed_preset_file, preset_file_text>},
    {"presets.lookup",             call<builtin_preset_id, required("appKey")>},
    {"presets.new",                call<PresetLibrary::from_profiles, or_default("profiles")>},

    {"profileStore.new",             call<new_profile_store, or_default("presets")>},
    {"profileStore.upsert",          call<&ProfileStore::upsert, handle, required("profile")>},
    {"profileStore.delete",          call<&ProfileStore::delete_, handle, required("appKey")>},
    {"profileStore.current",         call<&ProfileStore::current, handle, required("appKey")>},
    {"profileStore.resolve",         call<&ProfileStore::resolve, handle, required("appKey")>},
    {"profileStore.importIfMissing", call<&ProfileStore::import_if_missing, handle, required("profiles")>},
    {"profileStore.revision",        call<&ProfileStore::revision, handle>},
    {"profileStore.snapshot",        call<&ProfileStore::snapshot, handle>},
    {"profileStore.userProfiles",    call<&ProfileStore::user_profiles, handle>},
    {"profileStore.applyChanged",    call<&ProfileStore::apply_changed, handle, required("message")>},
    {"profileStore.applySnapshot",   call<&ProfileStore::apply_snapshot, handle, required("snapshot")>},
    {"profileStore.loadJson",        call<&ProfileStore::load_json, handle, json_text("json")>},
    {"profileStore.saveJson",        call<&ProfileStore::save_json, handle>},

    {"latchState.new",             call<make_ref<LatchState>>},
    {"latchState.state",           call<latch_report, handle>},
    {"latchState.toggle",          call<&LatchState::toggle, handle, required("modifiers")>},
    {"latchState.hold",            call<&LatchState::hold, handle, required("modifiers")>},
    {"latchState.release",         call<&LatchState::release, handle, required("modifiers")>},
    {"latchState.setLatched",      call<&LatchState::set_latched, handle, required("modifiers")>},
    {"latchState.setOneShot",      call<&LatchState::set_one_shot, handle, required("oneShot")>},
    {"latchState.merge",           call<&LatchState::merge, handle, or_default("requested"), host>},
    {"latchState.keyPacket",       call<&LatchState::key_packet, handle, required("packet"), host>},
    {"latchState.routeText",       call<&LatchState::route_text, handle, required("text"), or_default("replaceBefore"),
                                        host, capabilities>},
    {"latchState.routeKey",        call<&LatchState::route_key, handle, required("key"),
                                        or_default("phase", KeyPhase::Tap), or_default("repeat"),
                                        or_default("requested"), host, capabilities>},
    {"latchState.releaseAll",      call<&LatchState::release_all, handle>},
    {"latch.merge",                call<key_latch_merge, or_default("requested"), or_default("latched"),
                                        or_default("held"), host>},
    {"latch.route",                call<key_latch_route, required("text"), or_default("latched"), or_default("held"),
                                        host>},

    {"twoFingerTracker.new",       call<make_ref<TwoFingerTracker>>},
    {"twoFingerTracker.touches",   call<track_contacts, contacts, handle, required("width"), required("height")>},
    {"twoFingerTracker.end",       call<&TwoFingerTracker::end, handle>},
    {"twoFingerTracker.cancel",    call<&TwoFingerTracker::cancel, handle>},
    {"twoFingerTracker.isActive",  call<&TwoFingerTracker::is_active, handle>},

    {"twoFingerRouter.new",        call<make_ref<TwoFingerRouter>>},
    {"twoFingerRouter.handle",     call<&TwoFingerRouter::handle, handle, required("message"), or_default("delivery"),
                                        or_default("pan"), or_default("fallbacks"), or_default("panScale", 1.0),
                                        or_default("host", HostOs::Mac)>},
    {"twoFingerRouter.finish",     call<&TwoFingerRouter::finish, handle,
                                        or_default("phase", GesturePhase::Cancelled)>},

    {"fallbackAccumulator.new",        call<make_ref<FallbackAccumulator>>},
    {"fallbackAccumulator.feed",       call<&FallbackAccumulator::feed, handle, required("message"),
                                            or_default("fallbacks"), host>},
    {"fallbackAccumulator.feedDeltas", call<&FallbackAccumulator::feed_deltas, handle, or_default("scale"),
                                            or_default("rotation"), or_default("zoomStep"),
                                            or_default("rotateStepDegrees")>},
    {"fallbackAccumulator.reset",      call<&FallbackAccumulator::reset, handle>},
});
// clang-format on

/// Lengths first, so that a search seldom has to look at the letters.
constexpr auto shorter_first = [](std::string_view a, std::string_view b) {
    // Letters are compared only between names of the same length. So "time.now", with 8
    // characters, comes before "constants", with 9, although c is before t; "keys.names" and
    // "keys.usKey" both have 10, and there n before u decides. Two names are equivalent here only
    // when they are equal, which makes this a strict order that both a sort and a binary search
    // can use. Changing it is fine only as long as the sort and the search go on sharing it.
    return a.size() != b.size() ? a.size() < b.size() : a < b;
};

// The lambda is called on the spot, and `constexpr` makes the compiler do the sorting. So the
// table is ready before any code runs, even the initializers of other static objects, and a first
// call pays nothing for it. It has static storage, which is why `methods` and `find_method` can
// hand out views and pointers into it.
constexpr auto sorted_rows = [] {
    // A copy, because `rows` is constant and cannot be reordered in place. Its type follows that
    // of `rows`, so a new row needs no size changed here.
    auto sorted = rows;
    // Whole rows move, each function staying with its name; only the name is compared. The sort is
    // not stable, so if two rows had the same name, nothing would settle which of them comes
    // first, and a search would find just one. Names must therefore be unique, and nothing here
    // checks that they are.
    std::ranges::sort(sorted, shorter_first, &Method::name);
    return sorted;
}();

}  // namespace

// The span views the static table, so it stays valid for as long as the program runs and its rows
// must not be freed. The order is that of the search, not the grouping of `rows`: "version" comes
// first, then "time.now", then "constants". A caller that wants an alphabetical list has to sort
// its own copy.
std::span<const Method> methods() { return sorted_rows; }

// Null when there is no such method, which `JsonApi::dispatch` turns into its unknown-method
// failure. The match is exact: "Version" or a name with a space in front finds nothing. An empty
// name is shorter than every row's, so the search stops at the first row and the comparison below
// turns it down.
const Method* find_method(std::string_view name) {
    // A binary search, which needs the very order that the table was sorted by; with another
    // comparison it could miss rows that are there. It gives the first row that does not come
    // before `name`, whether or not that is a match. For "time.noon", with 9 characters, it passes
    // "constants", the one row of that length, and stops at "keys.names", the first with 10.
    const auto found = std::ranges::lower_bound(sorted_rows, name, shorter_first, &Method::name);
    // The end has to be ruled out before `found` is looked into: a name longer than every row's
    // lands there. The names are then compared because the search gives only the place where
    // `name` would stand, as with "time.noon" above. `&*found` turns the iterator into a plain
    // pointer to the row in the static table, which the caller may keep but does not own.
    return found != sorted_rows.end() && found->name == name ? &*found : nullptr;
}

}  // namespace tavro_input::json_api
