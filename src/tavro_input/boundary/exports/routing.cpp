/*
 * Publishes the input routing code in four modules: typing, latches, shortcuts and two-finger
 * gestures. The typing functions and the shortcut functions are stateless and take all they need
 * as arguments, while LatchState, TwoFingerTracker, TwoFingerRouter and FallbackAccumulator are
 * objects that remember earlier calls. Keys and text go either through the free functions, with
 * the modifiers passed in, or through a LatchState that supplies its own. For gestures, the
 * tracker takes raw touches, the router takes messages and gives events to post, and the
 * accumulator turns messages into key presses. Each object must see its calls in the order in
 * which the input happened.
 */
#include <tavro_input/boundary/export.hpp>
#include <tavro_input/routing/fallback_accumulator.hpp>
#include <tavro_input/routing/guard.hpp>
#include <tavro_input/routing/latch.hpp>
#include <tavro_input/routing/shortcuts.hpp>
#include <tavro_input/routing/two_finger_router.hpp>
#include <tavro_input/routing/two_finger_tracker.hpp>

namespace tavro_input::boundary {

namespace typing_module {
constexpr std::string_view module_path = "tavro_input::typing";

TAVRO_EXPORT_ENUM(OutgoingInput, OUTGOINGINPUT);
TAVRO_EXPORT_RECORD(HostCapabilities, HOSTCAPABILITIES);
TAVRO_EXPORT_RECORD(RoutedInput, ROUTEDINPUT);
TAVRO_EXPORT_FUNCTION(host_capabilities, HOST_CAPABILITIES, "The flags for the names that a peer advertised.", names);
// The caller supplies latched and held itself; LatchState::route_key takes the same list without
// those two, because it uses its own.
TAVRO_EXPORT_FUNCTION(route_key, ROUTE_KEY, "The messages for a key press that this host can take.", key, phase,
                      auto_repeat, requested, latched, held, host, capabilities);
// The limit bounds the output for a huge replace_before, which would otherwise ask for one tap per
// character to be replaced.
TAVRO_EXPORT_FUNCTION(route_text, ROUTE_TEXT,
                      "The messages for committed text. Key by key, it taps Backspace at most 65,536 times.", text,
                      replace_before, latched, held, host, capabilities);
}  // namespace typing_module

namespace latch_module {
constexpr std::string_view module_path = "tavro_input::latch";

TAVRO_EXPORT_ENUM(LatchRoute, LATCHROUTE);
TAVRO_EXPORT_RECORD(ReleaseAll, RELEASEALL);
TAVRO_EXPORT_FUNCTION(key_latch_merge, KEY_LATCH_MERGE, "The literal modifiers to send with a key.", requested, latched,
                      held, host);
// Needs no host capabilities, unlike route_text: it only settles which of the two forms the text
// takes.
TAVRO_EXPORT_FUNCTION(key_latch_route, KEY_LATCH_ROUTE,
                      "Committed text as one message or as shortcuts, by the modifiers.", text, latched, held, host);

// Keeps two kinds of modifiers apart: latched ones are a plain set, while held ones are counted,
// so that two fingers or keys can hold the same modifier.
TAVRO_EXPORT_OBJECT(LatchState, latchstate, LATCHSTATE);
// The exported name new is a keyword in C++, so the constructor is bound to a factory that makes a
// fresh, independent state for each call.
TAVRO_EXPORT_CONSTRUCTOR(latchstate, new, LATCHSTATE_NEW, &make_ref<LatchState>, "Nothing latched, held or down.");
TAVRO_EXPORT_METHOD(latchstate, latched, LATCHSTATE_LATCHED, &LatchState::latched, "The latched modifiers.");
TAVRO_EXPORT_METHOD(latchstate, held, LATCHSTATE_HELD, &LatchState::held, "The held modifiers.");
TAVRO_EXPORT_METHOD(latchstate, active, LATCHSTATE_ACTIVE, &LatchState::active, "The latched and the held modifiers.");
TAVRO_EXPORT_METHOD(latchstate, set_latched, LATCHSTATE_SET_LATCHED, &LatchState::set_latched,
                    "Replaces the latched set.", modifiers);
// With only Ctrl latched, toggling Ctrl and Shift latches both; toggling the same pair again
// unlatches both.
TAVRO_EXPORT_METHOD(latchstate, toggle, LATCHSTATE_TOGGLE, &LatchState::toggle,
                    "Latches all of these, or unlatches them if all were. Returns the latched set.", modifiers);
// Pair each hold with one release: after two holds of Shift, one release still leaves Shift held.
TAVRO_EXPORT_METHOD(latchstate, hold, LATCHSTATE_HOLD, &LatchState::hold, "Holds each once more. Returns the held set.",
                    modifiers);
TAVRO_EXPORT_METHOD(latchstate, release, LATCHSTATE_RELEASE, &LatchState::release,
                    "Releases one hold of each. Returns the held set.", modifiers);
TAVRO_EXPORT_METHOD(latchstate, one_shot, LATCHSTATE_ONE_SHOT, &LatchState::one_shot,
                    "Whether the next key press uses the latches up.");
TAVRO_EXPORT_METHOD(latchstate, set_one_shot, LATCHSTATE_SET_ONE_SHOT, &LatchState::set_one_shot,
                    "Turns the one-shot mode on or off.", one_shot);
// Can be called freely to preview a result, whereas route_key updates the state.
TAVRO_EXPORT_METHOD(latchstate, merge, LATCHSTATE_MERGE, &LatchState::merge,
                    "The literal modifiers to send with a key. Changes nothing.", requested, host);
// Send the release of a key through the same object as its press. A press routed by the free
// function is not remembered here, so release_all could not let go of it.
TAVRO_EXPORT_METHOD(latchstate, route_key, LATCHSTATE_ROUTE_KEY, &LatchState::route_key,
                    "Routes a key with the active modifiers, and remembers it if it stays down.", key, phase,
                    auto_repeat, requested, host, capabilities);
TAVRO_EXPORT_METHOD(latchstate, route_text, LATCHSTATE_ROUTE_TEXT, &LatchState::route_text,
                    "Routes committed text with the active modifiers.", text, replace_before, host, capabilities);
TAVRO_EXPORT_METHOD(latchstate, key_packet, LATCHSTATE_KEY_PACKET, &LatchState::key_packet,
                    "The packet to send for a key of the tablet's own keyboard.", packet, host);
// Post what this returns, or the host may keep keys down after the tablet is gone. One call is
// enough, even for modifiers that are held several times.
TAVRO_EXPORT_METHOD(latchstate, release_all, LATCHSTATE_RELEASE_ALL, &LatchState::release_all,
                    "For a disconnect: lets go of every key and modifier.");
}  // namespace latch_module

namespace shortcuts_module {
constexpr std::string_view module_path = "tavro_input::shortcuts";

TAVRO_EXPORT_RECORD(ShortcutResolution, SHORTCUTRESOLUTION);
TAVRO_EXPORT_RECORD(GuardDecision, GUARDDECISION);
TAVRO_EXPORT_FUNCTION(resolve_shortcut, RESOLVE_SHORTCUT, "A stored shortcut as a literal tap.", shortcut, host);
// Expects the layout lookup to be done already: its result comes in as resolution, next to the
// original message.
TAVRO_EXPORT_FUNCTION(guard_shortcut, GUARD_SHORTCUT,
                      "Whether and how the host posts a key that it has looked up on its layout.", message, resolution,
                      host, layout_name);
TAVRO_EXPORT_FUNCTION(is_closing_combination, IS_CLOSING_COMBINATION,
                      "Whether this press would close a window or quit.", character, hid, modifiers, host);
TAVRO_EXPORT_FUNCTION(undo_shortcut, UNDO_SHORTCUT, "Undo on this host.", host);
// Pass the front app's own profile along with its key, since a redo stored there wins over the
// general rule.
TAVRO_EXPORT_FUNCTION(redo_shortcut, REDO_SHORTCUT, "The front app's redo, from its own profile if that has one.",
                      app_key, host, profile);
TAVRO_EXPORT_FUNCTION(uses_ctrl_shift_z_redo, USES_CTRL_SHIFT_Z_REDO,
                      "Whether this Windows app redoes with Ctrl+Shift+Z.", app_key);
}  // namespace shortcuts_module

namespace gestures_module {
constexpr std::string_view module_path = "tavro_input::gestures";

TAVRO_EXPORT_ENUM(GestureSeries, GESTURESERIES);
TAVRO_EXPORT_ENUM(TwoFingerOutput, TWOFINGEROUTPUT);
TAVRO_EXPORT_ENUM(FallbackKind, FALLBACKKIND);
TAVRO_EXPORT_RECORD(FallbackCounts, FALLBACKCOUNTS);
TAVRO_EXPORT_RECORD(FallbackOutput, FALLBACKOUTPUT);

// One gesture is a run of touches calls closed by either end or cancel. After that the tracker is
// idle, so a second closing call does nothing.
TAVRO_EXPORT_OBJECT(TwoFingerTracker, twofingertracker, TWOFINGERTRACKER);
TAVRO_EXPORT_CONSTRUCTOR(twofingertracker, new, TWOFINGERTRACKER_NEW, &make_ref<TwoFingerTracker>, "An idle tracker.");
// The size turns fractions into points, so that distances mean the same in both directions: x
// values of 0.25 and 0.75 at a width of 800 lie 400 points apart.
TAVRO_EXPORT_METHOD(twofingertracker, touches, TWOFINGERTRACKER_TOUCHES, &TwoFingerTracker::touches,
                    "One frame: two points from 0 to 1 across a picture of this size in points.", x1, y1, x2, y2, width,
                    height);
TAVRO_EXPORT_METHOD(twofingertracker, end, TWOFINGERTRACKER_END, &TwoFingerTracker::end,
                    "The fingers lifted. Nothing when idle.");
TAVRO_EXPORT_METHOD(twofingertracker, cancel, TWOFINGERTRACKER_CANCEL, &TwoFingerTracker::cancel,
                    "The system took the touches away. Nothing when idle.");
TAVRO_EXPORT_METHOD(twofingertracker, is_active, TWOFINGERTRACKER_IS_ACTIVE, &TwoFingerTracker::is_active,
                    "Whether a gesture is in progress.");

// Remembers what it has opened on the host, so one router must see a gesture from its start to its
// finish.
TAVRO_EXPORT_OBJECT(TwoFingerRouter, twofingerrouter, TWOFINGERROUTER);
TAVRO_EXPORT_CONSTRUCTOR(twofingerrouter, new, TWOFINGERROUTER_NEW, &make_ref<TwoFingerRouter>, "An idle router.");
// The app's settings come with each message instead of being fixed at construction, so the caller
// must look up those of the front app each time.
TAVRO_EXPORT_METHOD(twofingerrouter, handle, TWOFINGERROUTER_HANDLE, &TwoFingerRouter::handle,
                    "The events to post for one message, by the front app's settings.", message, delivery, pan,
                    fallbacks, pan_scale, host);
// For when the stream of messages stops early. The returned events must be posted, or what was
// begun on the host stays open.
TAVRO_EXPORT_METHOD(twofingerrouter, finish, TWOFINGERROUTER_FINISH, &TwoFingerRouter::finish,
                    "The events that close all that is open.", phase);

TAVRO_EXPORT_OBJECT(FallbackAccumulator, fallbackaccumulator, FALLBACKACCUMULATOR);
TAVRO_EXPORT_CONSTRUCTOR(fallbackaccumulator, new, FALLBACKACCUMULATOR_NEW, &make_ref<FallbackAccumulator>,
                         "Nothing gathered yet.");
TAVRO_EXPORT_METHOD(fallbackaccumulator, feed, FALLBACKACCUMULATOR_FEED, &FallbackAccumulator::feed,
                    "The presses for one twoFinger message.", message, fallbacks, host);
// Skips the message and the fallback settings: the caller gives raw deltas and steps, and turns
// the counts into presses itself.
TAVRO_EXPORT_METHOD(fallbackaccumulator, feed_deltas, FALLBACKACCUMULATOR_FEED_DELTAS,
                    &FallbackAccumulator::feed_deltas,
                    "Only the counts for these deltas. A step of 0 means the default.", scale, rotation, zoom_step,
                    rotate_step_degrees);
// Call it between gestures when feeding deltas, or what one gesture gathered carries over into the
// next.
TAVRO_EXPORT_METHOD(fallbackaccumulator, reset, FALLBACKACCUMULATOR_RESET, &FallbackAccumulator::reset,
                    "Starts afresh, as for a new gesture.");
}  // namespace gestures_module

}  // namespace tavro_input::boundary
