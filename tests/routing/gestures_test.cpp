/*
 * Follows a two-finger gesture from raw touches to the events a host receives. TwoFingerTracker
 * turns positions into messages with changes since the last frame, FallbackAccumulator turns those
 * changes into whole shortcut steps, and TwoFingerRouter chooses the events for a delivery and a
 * way of panning. All three carry state from one call to the next, so the rows of a table depend
 * on the rows above them. The random tests at the end check what must hold for arbitrary
 * sequences: numbers stay finite, and whatever is opened is closed once.
 */
#include <support/literals.hpp>

#include <tavro_input/routing/fallback_accumulator.hpp>
#include <tavro_input/routing/two_finger_router.hpp>
#include <tavro_input/routing/two_finger_tracker.hpp>

#include <cmath>
#include <random>
#include <set>

namespace tavro_input {
namespace {

using enum GesturePhase;

Fallbacks all_four() {
    return from_json<Fallbacks>(R"({"zoomIn":{"key":{"char":"+"},"modifiers":8},"zoomOut":{"key":{"char":"-"}},)"
                                R"("rotateLeft":{"key":{"char":"["}},"rotateRight":{"key":{"char":"]"}}})");
}

TEST(Tracker, MeasuresEachFrameFromTheLast) {
    TwoFingerTracker tracker;
    EXPECT_EQ(shown(tracker.end()), "null");
    EXPECT_EQ(
        shown(tracker.touches(0.25, 0.5, 0.75, 0.5, 1000, 800)),
        R"({"kind":"twoFinger","phase":"began","scale":0,"rotation":0,"dx":0,"dy":0,"x":0.5,"y":0.5,"contacts":[0.25,0.5,0.75,0.5]})");
    // The contacts arrive in swapped order, yet the rotation is 0 and not 180 because they are put
    // back in the earlier order. The spread grows from 500 to 750 pixels, which gives 750 / 500 -
    // 1 = 0.5. The centre moves by 0.25 of 1000 and -0.25 of 800. It is taken before clamping, as
    // 1.125 is reported as 1 but x is still 0.75.
    EXPECT_EQ(
        shown(tracker.touches(1.125, 0.25, 0.375, 0.25, 1000, 800)),
        R"({"kind":"twoFinger","phase":"changed","scale":0.5,"rotation":0,"dx":250,"dy":-200,"x":0.75,"y":0.25,"contacts":[0.375,0.25,1,0.25]})");
    EXPECT_EQ(shown(tracker.touches(0.375, 0.25, 1.125, 0.25, 1000, 800)), "null");

    EXPECT_EQ(shown(tracker.touches(0, 0, 0.5, 0, 1024, 800)), "null");  // A new size: a new baseline.
    // The contacts are 0.8 pixels apart, too close for a meaningful scale or angle, so both are 0
    // while the movement of 0.25 * 1024 is kept. The tiny change in height does not count as a new
    // size.
    const GestureMessage together = tracker.touches(0.5, 0, 0.5, 0.001, 1024, 800 + 1e-10).value();
    EXPECT_EQ(shown(std::array{together.scale, together.rotation, together.dx}), "[0.0,0.0,256.0]");

    EXPECT_EQ(shown(tracker.cancel()), R"({"kind":"twoFinger","phase":"cancelled"})");
    EXPECT_FALSE(tracker.is_active());
}

TEST(Tracker, TurnsTheShorterWayRound) {
    TwoFingerTracker tracker;
    tracker.touches(0.75, 0.5, 0.5, 0.4, 100, 250);  // Pointing left and up: 135 degrees.
    // In pixels the line turns from 135 to -135 degrees. The plain difference of -270 is wrapped
    // to 90.
    EXPECT_NEAR(tracker.touches(0.75, 0.5, 0.5, 0.6, 100, 250).value().rotation.value(), 90, 1e-9);
    EXPECT_NEAR(tracker.touches(0.75, 0.5, 0.5, 0.4, 100, 250).value().rotation.value(), -90, 1e-9);
}

TEST(Tracker, IgnoresAFrameThatIsOrWouldBecomeNotFinite) {
    TwoFingerTracker tracker;
    // A first frame that overflows in pixels must not start a gesture.
    EXPECT_FALSE(tracker.touches(1e308, 0, 0, 0, 8, 8) || tracker.is_active());
    tracker.touches(0, 0, 1, 0, 8, 8);
    EXPECT_FALSE(tracker.touches(not_a_number, 0, 1, 0, 8, 8));
    EXPECT_FALSE(tracker.touches(0, 0, 1, 0, 0, 8));
    EXPECT_FALSE(tracker.touches(0, 0, 1, 0, 8, infinity));
    EXPECT_FALSE(tracker.touches(2e307, 0, 2e307, 1, 8, 8));   // The centroid overflows.
    EXPECT_FALSE(tracker.touches(-2e307, 0, 2e307, 0, 8, 8));  // The spread does.
    // The refused frames leave the baseline alone: the spread is still measured against the frame
    // with 1, so 2 / 1 - 1 = 1.
    EXPECT_EQ(tracker.touches(0, 0, 2, 0, 8, 8).value().scale, 1);
}

TEST(FallbackSteps, CarryTheRemainderAndDropTheExcess) {
    struct Feed {
        double scale, rotation;
        FallbackCounts counts;
    };
    FallbackAccumulator accumulator;
    // Zoom multiplies, with 1.25 as one step, and rotation adds up in steps of 15 degrees. The
    // first row gives a factor of 0.8, which is 1 / 1.25 and must count as a step despite
    // rounding. One call yields at most three steps each way. In the sixth row 100 degrees make
    // six steps with 10 left; the last row adds 4, and 14 is not enough for another.
    for (const auto& [scale, rotation, counts] : {
             Feed{-0.2, -7.5, {-1, 0}},  // A hair short of a whole step.
             Feed{0.1, -7.5, {0, -1}},
             Feed{not_a_number, infinity, {0, 0}},
             Feed{0.15, 40, {1, 2}},  // 1.1 * 1.15 is past 1.25. Ten degrees are left.
             Feed{-1, 5, {-3, 1}},
             Feed{0.1, 100, {0, 3}},  // Of six steps, three are dropped.
             Feed{0, 4, {0, 0}},
         }) {
        // Step sizes of 0 and NaN are unusable, so the defaults apply.
        EXPECT_EQ(accumulator.feed_deltas(scale, rotation, 0, not_a_number), counts) << scale;
    }
    accumulator.reset();
    // A zoom step of 1 doubles, so a factor of 4 is two steps. The 14 degrees left before the
    // reset must be gone, or 11 more would give more than one step of 6.
    EXPECT_EQ(accumulator.feed_deltas(3, 11, 1, 6), (FallbackCounts{2, 1}));
}

TEST(FallbackSteps, RecoverFromAnOverflow) {
    FallbackAccumulator accumulator;
    EXPECT_EQ(accumulator.feed_deltas(0.1, 1, 1e-300, 5e-324), (FallbackCounts{3, 3}));
    EXPECT_EQ(accumulator.feed_deltas(1e-300, 0, 1e-300, 0), (FallbackCounts{0, 0}));
    // Exactly one default step each way shows that the huge step counts above left nothing behind.
    EXPECT_EQ(accumulator.feed_deltas(0.25, 15, 0, 0), (FallbackCounts{1, 1}));
}

TEST(Accumulator, ReportsAMissingDirectionOncePerGesture) {
    Fallbacks zoom_in_only;
    zoom_in_only.zoom_in = all_four().zoom_in;
    FallbackAccumulator accumulator;
    const auto feed = [&](std::optional<GesturePhase> phase, double scale, double rotation) {
        const FallbackOutput output = accumulator.feed(
            {.phase = phase, .scale = scale, .rotation = rotation}, zoom_in_only, HostOs::Windows);
        return interpolate("{} {} {}", output.counts.rotate, output.steps.size(), shown(output.unavailable));
    };
    // 1.5625 is 1.25 squared, so two zoom-in steps are sent.
    EXPECT_EQ(feed(Began, 0.5625, 10), "0 2 []");
    EXPECT_EQ(feed({}, -0.2, 10), R"(1 0 ["zoom","rotate"])");
    // The ten degrees of each of the first two calls made one step and left 5, so 20 more make
    // another. Both missing directions were already reported in this gesture, hence the empty
    // list.
    EXPECT_EQ(feed(Up, -0.2, 20), "1 0 []");
    // Up ended the gesture, so the remainder is dropped and the missing zoom is reported anew.
    EXPECT_EQ(feed(Changed, -0.2, 10), R"(0 0 ["zoom"])");
    EXPECT_EQ(feed(Began, -0.2, 10), R"(0 0 ["zoom"])");
    // A cancelled message adds none of its own amounts and clears the earlier ten degrees, which
    // is why ten more below make no step.
    EXPECT_EQ(feed(Cancelled, 9, 90), "0 0 []");
    EXPECT_EQ(feed(Changed, 0, 10), "0 0 []");
}

/// Each output as its name and its plain fields.
std::string brief(const std::vector<TwoFingerOutput>& outputs) {
    std::string all;
    for (const TwoFingerOutput& output : outputs) {
        std::visit(
            [&]<class Event>(const Event& event) {
                all += interpolate("{}{}", all.empty() ? "" : ", ", declaration<Event>.name);
                for_each_field<Event>([&]<class F>(F /*field*/) {
                    // Fields that are records themselves are left out to keep the expected strings
                    // short.
                    if constexpr (F::info.is_in_buffer() && !Record<typename F::Type>) all += " " + shown(F::of(event));
                });
            },
            output);
    }
    std::erase(all, '"');
    return all;
}

struct Frame {
    std::optional<GesturePhase> phase;
    double scale, rotation, dx, dy;
    std::string outputs;
};

void expect_frames(const char* delivery,
                   const char* pan,
                   const Boxed<Fallbacks>& fallbacks,
                   double pan_scale,
                   std::initializer_list<Frame> frames) {
    // One router serves all frames, so each expected string also depends on what earlier frames
    // left open or waiting.
    TwoFingerRouter router;
    for (const auto& [phase, scale, rotation, dx, dy, outputs] : frames) {
        const GestureMessage message{GestureKind::TwoFinger, phase, scale, rotation, dx, dy};
        EXPECT_EQ(brief(router.handle(message, delivery, pan, fallbacks, pan_scale, HostOs::Mac)), outputs);
    }
}

TEST(Router, DeliversNativelyInOneBracket) {
    // Both names are in the wrong case, so native delivery and scrolling apply. Rotation waits
    // until 1 + 1 + 1.5 = 3.5 degrees have gathered and is then sent in one go, and the zoom joins
    // the bracket already open. Tap delivers its movement before closing everything. A change
    // after that opens a new bracket, and a Began during an open gesture cancels the old one
    // first.
    expect_frames(
        "Shortcuts", "middledrag", {}, 2,
        {
            {Began, 0, 1, 0, 0, ""},
            {{}, not_a_number, 1, infinity, 0, ""},
            {Changed, 0, 1.5, 0, 0, "GestureBegin rotation, Rotate 0.0 began, Rotate 3.5 changed"},
            {Changed, 0.1, -1, 1, 0,
             "Magnify 0.0 began, Magnify 0.1 changed, Rotate -1.0 changed, Scroll 2.0 0.0 began"},
            {Tap, 0, 0, 0, 2,
             "Scroll 0.0 4.0 changed, Magnify 0.0 ended, Rotate 0.0 ended, GestureEnd rotation, Scroll 0.0 0.0 ended"},
            {Changed, 0.5, 0, 0, 0, "GestureBegin zoom, Magnify 0.0 began, Magnify 0.5 changed"},
            {Began, 0, 0, 1, 1, "Magnify 0.0 cancelled, GestureEnd zoom, Scroll 2.0 2.0 began"},
            {Cancelled, 1, 9, 1, 1, "Scroll 0.0 0.0 cancelled"},
        });
}

TEST(Router, ZoomsByScrollingWhenAskedOrWithoutShortcuts) {
    // The scroll delivery ignores the shortcuts even though all four are present. A scale of 0.5
    // becomes 0.5 * 300 = 150, and the rotation is dropped.
    expect_frames(
        "scroll", "scroll", all_four(), 1,
        {
            {Began, 0.5, 90, 0, 0, "ZoomScroll 150.0 began"},
            {Ended, -0.25, 0, 0, 0, "ZoomScroll -75.0 changed, ZoomScroll 0.0 ended"},
        });
    Fallbacks halves = all_four();
    halves.zoom_out = halves.rotate_left = std::nullopt;
    // Zooming in has a shortcut, but with its opposite missing the whole zoom goes by scrolling.
    // The notice comes once per gesture, even for a rotation of one degree, and again after Ended.
    expect_frames(
        "shortcuts", "scroll", halves, 1,
        {
            {Began, 0.5, -1, 0, 0, "FallbackUnavailable zoom, ZoomScroll 150.0 began, FallbackUnavailable rotate"},
            {Ended, 0.5, -90, 0, 0, "ZoomScroll 150.0 changed, ZoomScroll 0.0 ended"},
            {Began, 0, 1, 0, 0, "FallbackUnavailable rotate"},
        });
}

TEST(Router, LetsGoOfADragBeforeItPressesKeys) {
    // A pan scale of NaN counts as 1. Small movements wait and are sent together, here as 3.0 3.0.
    // When shortcut steps fall due, the drag ends before the keys, so no key is pressed with the
    // button down, and the movement of that message is dropped. The next movement of 3 waits and
    // goes out with the final 1 as 4.0.
    expect_frames(
        "shortcuts", "middleDrag", all_four(), not_a_number,
        {
            {Began, 0, 0, 1, 1, ""},
            {Changed, 0, 0, 1, 1, ""},
            {Changed, 0, 0, 1, 1, "PanDrag middleDrag 3.0 3.0 began"},
            {Changed, 0, -5, 2, 0, "PanDrag middleDrag 2.0 0.0 changed"},
            {Changed, 0.5625, -10, 3, 0,
             "PanDrag middleDrag 0.0 0.0 ended, Shortcut zoomIn, Shortcut zoomIn, Shortcut rotateRight"},
            {Changed, -0.2, 15, 3, 0, "Shortcut zoomOut, Shortcut rotateLeft"},
            {Ended, 0, 0, 1, 0, "PanDrag middleDrag 4.0 0.0 began, PanDrag middleDrag 0.0 0.0 ended"},
        });
}

TEST(Router, CountsAnAmountThatOverflowsAsNoMovement) {
    // 1e307 * 300 and 1e308 * 10 exceed the range of a double, and each such amount counts as 0 on
    // its own axis. In the second row the vertical 0.5 * 10 = 5 is therefore still sent.
    expect_frames(
        "scroll", "scroll", {}, 10,
        {
            {Began, 1e307, 0, 1e308, -1e308, ""},
            {Changed, 0.5, 0, 1e308, 0.5, "ZoomScroll 150.0 began, Scroll 0.0 5.0 began"},
            {Ended, 0, 0, 0, 0, "Scroll 0.0 0.0 ended, ZoomScroll 0.0 ended"},
        });
    expect_frames(
        "shortcuts", "spaceDrag", {}, 2,
        {
            {Began, 1e307, 0, 1e308, 0, "FallbackUnavailable zoom"},
            {Changed, 0, 0, 2, 0, "PanDrag spaceDrag 4.0 0.0 began"},
            {Changed, 0, 0, -1e308, 1, "PanDrag spaceDrag 0.0 2.0 changed"},
            {Ended, 0, 0, 0, 0, "PanDrag spaceDrag 0.0 0.0 ended"},
        });
    // The overflow must not enter the waiting sum either: two movements of 0.5 * 4 = 2 open the
    // drag at 4.0.
    expect_frames(
        "native", "middleDrag", all_four(), 4,
        {
            {Began, 0, 0, 1e308, 1e308, ""},
            {Changed, 0, 0, 0.5, 0.5, ""},
            {Changed, 0, 0, 0.5, 0.5, "PanDrag middleDrag 4.0 4.0 began"},
        });
}

/// No number of any output is infinite or NaN, whatever a peer sends and whatever it sent before.
void expect_finite(const std::vector<TwoFingerOutput>& outputs) {
    for (const TwoFingerOutput& output : outputs) {
        std::visit(
            [&]<class Event>(const Event& event) {
                for_each_field<Event>([&]<class F>(F /*field*/) {
                    // Only fields whose own type is double are checked, so one inside a record or
                    // an optional would go unseen.
                    if constexpr (std::same_as<typename F::Type, double>) {
                        EXPECT_TRUE(std::isfinite(F::of(event))) << declaration<Event>.name << " " << F::of(event);
                    }
                });
            },
            output);
    }
}

TEST(Router, HandsTheHostOnlyFiniteNumbers) {
    constexpr std::array extremes{
        0.0, 2.5, -1e-300, 5e-324, 1e307, -1e308, 1.7976931348623157e308, infinity, not_a_number};
    constexpr std::array pan_scales{1.0, 10.0, -1e300, 0.0, not_a_number};
    constexpr std::array<std::optional<GesturePhase>, 4> phases{Began, Changed, std::nullopt, Ended};
    std::mt19937 random(3);
    const auto any_of = [&](const auto& choices) { return choices[random() % choices.size()]; };
    for (const Boxed<Fallbacks>& fallbacks : {Boxed<Fallbacks>(), Boxed<Fallbacks>(all_four())}) {
        for (const std::string_view delivery : gesture_delivery_names()) {
            for (const std::string_view pan : pan_delivery_names()) {
                // The router lives through 60 messages because an extreme value can do harm later,
                // once it is added to a stored remainder.
                TwoFingerRouter router;
                for (int message = 0; message < 60; ++message) {
                    const GestureMessage sent{GestureKind::TwoFinger, any_of(phases),   any_of(extremes),
                                              any_of(extremes),       any_of(extremes), any_of(extremes)};
                    expect_finite(router.handle(sent, delivery, pan, fallbacks, any_of(pan_scales), HostOs::Mac));
                }
                expect_finite(router.finish(Cancelled));
            }
        }
    }
}

/// What is open on a host. Nothing may open twice, nor go on or close unless it is open.
class OpenSeries {
public:
    void post(const std::vector<TwoFingerOutput>& outputs) {
        for (const TwoFingerOutput& output : outputs) std::visit([&](const auto& event) { post(event); }, output);
    }

    bool empty() const { return open_.empty(); }

private:
    // These overloads win over the template below for their types. A bracket is tracked by its
    // series and a drag by its way of panning, not by the event's name.
    void post(host_event::GestureBegin event) { step(wire_name(event.series), Began); }
    void post(host_event::GestureEnd event) { step(wire_name(event.series), Ended); }
    void post(host_event::PanDrag event) { step(wire_name(event.via), event.phase); }

    template <class Event>
    void post(const Event& event) {
        // Events without a phase, such as a shortcut, open nothing.
        if constexpr (requires { event.phase; }) step(declaration<Event>.name, event.phase);
    }

    void step(std::string_view series, GesturePhase phase) {
        EXPECT_EQ(open_.contains(series), phase != Began) << series;
        // Inserting before erasing lets one path serve every phase and keeps the set usable after
        // a failed check.
        open_.insert(series);
        if (phase == Ended || phase == Cancelled) open_.erase(series);
    }

    // The set holds views, so the names must outlive it.
    std::set<std::string_view> open_;
};

TEST(Router, ClosesAllThatItOpenedExactlyOnce) {
    std::mt19937 random(1);
    const auto any_of = [&](const auto& choices) { return choices[random() % choices.size()]; };
    // Values run from 0 to 1.199, so contacts also fall beyond the edge of the surface.
    const auto share = [&] { return static_cast<double>(random() % 1200) / 1000; };
    const std::array<Boxed<Fallbacks>, 2> fallbacks{std::nullopt, all_four()};
    TwoFingerTracker tracker;
    TwoFingerRouter router;
    OpenSeries host;
    // The tracker is not reset between rounds, so a round may open with a Changed whose Began the
    // router saw before it was finished.
    for (int round = 0; round < 200; ++round) {
        for (int step = 0; step < 20; ++step) {
            const auto sent = random() % 8 == 0 ? tracker.end()
                                                : tracker.touches(share(), share(), share(), share(), 30, 20);
            if (!sent || random() % 8 == 0) continue;  // Lost on the way.
            const GestureMessage received = decode_gesture(encode_gesture(*sent)).value();
            ASSERT_EQ(received, sent);
            // Delivery, panning and fallbacks may change in the middle of a gesture, and what was
            // opened under the old choice must still be closed.
            host.post(router.handle(received, any_of(gesture_delivery_names()), any_of(pan_delivery_names()),
                                    any_of(fallbacks), 1, HostOs::Mac));
        }
        host.post(router.finish(Cancelled));
        ASSERT_TRUE(host.empty());
        // Finishing a second time must produce nothing.
        ASSERT_TRUE(router.finish(Ended).empty());
    }
}

}  // namespace
}  // namespace tavro_input
