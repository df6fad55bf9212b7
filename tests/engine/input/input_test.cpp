// Touch phases and key edges as scripts see them after each sample.
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include <vector>

namespace pa {
namespace {

TEST(Touches, GoStationaryWhenUnreportedAndLeaveAFrameAfterEnding) {
  Input in;
  in.stage_touch(0, TouchPhase::began, {10, 20});
  in.sample();
  ASSERT_EQ(in.touch_count(), 1);
  EXPECT_EQ(in.touch(0).phase, TouchPhase::began);

  // Nothing was staged since the last sample, so the touch stays but turns stationary with no
  // delta.
  in.sample();
  EXPECT_EQ(in.touch(0).phase, TouchPhase::stationary);
  EXPECT_EQ(in.touch(0).delta, (Vec2{}));

  in.stage_touch(0, TouchPhase::moved, {15, 20});
  in.stage_touch(0, TouchPhase::moved, {18, 24});
  in.sample();
  EXPECT_EQ(in.touch(0).phase, TouchPhase::moved);
  EXPECT_EQ(in.touch(0).position, (Vec2{18, 24}));
  // Measured from the last sampled position: (18, 24) - (10, 20) = (8, 4). The last move alone
  // would give (3, 4).
  EXPECT_EQ(in.touch(0).delta, (Vec2{8, 4})) << "moves within a frame add up";

  in.stage_touch(0, TouchPhase::ended, {18, 24});
  in.sample();
  ASSERT_EQ(in.touch_count(), 1);
  EXPECT_EQ(in.touch(0).phase, TouchPhase::ended);
  // An ended touch is shown in one sample, so that its end can be seen, and is dropped by the
  // next.
  in.sample();
  EXPECT_EQ(in.touch_count(), 0);
}

// What each sample shows of one touch: its phase and position, or nothing once it is gone.
struct Seen {
  bool present;
  TouchPhase phase;
  Vec2 position;
};

// Samples once per expected frame and looks the touch up by id, as its index may change when
// others leave. Everything must be staged before the call. A failed ASSERT leaves this helper but
// not the calling test.
void ExpectFrames(Input& in, int id, const std::vector<Seen>& frames) {
  for (size_t f = 0; f < frames.size(); ++f) {
    in.sample();
    const Touch* t = in.find_touch(id);
    ASSERT_EQ(t != nullptr, frames[f].present) << "frame " << f;
    if (!t) continue;
    EXPECT_EQ(t->phase, frames[f].phase) << "frame " << f;
    EXPECT_EQ(t->position, frames[f].position) << "frame " << f;
  }
}

TEST(Touches, EveryPressIsSeenBeginningHoweverQuick) {
  using P = TouchPhase;
  {
    SCOPED_TRACE("a swipe within one frame: begins where it went down, moves, then ends");
    Input in;
    in.stage_touch(1, P::began, {0, 0});
    in.stage_touch(1, P::moved, {40, 0});
    in.stage_touch(1, P::moved, {90, 5});
    in.stage_touch(1, P::ended, {90, 5});
    // Four staged events take three samples: the two moves merge into the last position, while the
    // press and the end each keep a frame of their own.
    ExpectFrames(in, 1,
                 {{true, P::began, {0, 0}},
                  {true, P::moved, {90, 5}},
                  {true, P::ended, {90, 5}},
                  {false, {}, {}}});
  }
  {
    SCOPED_TRACE("a held touch that moves and lifts within one frame just ends");
    Input in;
    in.stage_touch(6, P::began, {0, 0});
    in.sample();
    in.sample();
    in.stage_touch(6, P::moved, {20, 0});
    in.stage_touch(6, P::ended, {20, 0});
    // The press was already seen in an earlier sample, so the move needs no frame of its own, and
    // the end carries the final position.
    ExpectFrames(in, 6, {{true, P::ended, {20, 0}}, {false, {}, {}}});
  }
  {
    SCOPED_TRACE("a held touch lifted and pressed again within one frame");
    Input in;
    in.stage_touch(2, P::began, {5, 5});
    in.sample();
    in.stage_touch(2, P::ended, {5, 5});
    in.stage_touch(2, P::began, {30, 30});
    // One id shows one phase per sample, so the new press waits until the end of the old one has
    // been seen.
    ExpectFrames(in, 2, {{true, P::ended, {5, 5}}, {true, P::began, {30, 30}}});
  }
  {
    SCOPED_TRACE("three taps within one frame are three taps");
    Input in;
    for (int i = 0; i < 3; ++i) {
      in.stage_touch(3, P::began, {1, 1});
      in.stage_touch(3, P::ended, {1, 1});
    }
    // Three taps make six frames, a press and an end in turn, and a seventh in which the touch is
    // gone.
    std::vector<Seen> frames;
    for (int i = 0; i < 3; ++i) {
      frames.push_back({true, P::began, {1, 1}});
      frames.push_back({true, P::ended, {1, 1}});
    }
    frames.push_back({false, {}, {}});
    ExpectFrames(in, 3, frames);
  }
  {
    SCOPED_TRACE("a flood of taps within one frame is cut short, but the touch still ends");
    Input in;
    for (int i = 0; i < 100000; ++i) {
      in.stage_touch(7, P::began, {1, 1});
      in.stage_touch(7, P::ended, {1, 1});
    }
    int frames = 0;
    // The touch exists only after the first sample, so the loop samples before it looks. Playing
    // back all 200000 events would run far past the limit of 1000 frames.
    do {
      in.sample();
      ++frames;
    } while (in.find_touch(7) && frames < 1000);
    EXPECT_LT(frames, 1000) << "the touch never ended";
  }
  {
    SCOPED_TRACE(
        "touches reported alike still start together, and one's quick tap holds up no other");
    Input in;
    in.stage_touch(4, P::began, {0, 0});
    in.stage_touch(4, P::ended, {0, 0});
    in.stage_touch(5, P::began, {9, 9});
    in.sample();
    ASSERT_EQ(in.touch_count(), 2);
    EXPECT_EQ(in.touch(0).id, 4);
    EXPECT_EQ(in.touch(1).id, 5);
    // Touch 4 still has its end waiting from the first frame. The move of touch 5 must show in the
    // same sample as that end, which proves that each id waits only for its own events.
    in.stage_touch(5, P::moved, {12, 9});
    in.sample();
    EXPECT_EQ(in.find_touch(4)->phase, P::ended);
    EXPECT_EQ(in.find_touch(5)->phase, P::moved);
  }
}

TEST(Touches, AtMostWhatPhonesReportAtOnce) {
  Input in;
  // A flood of fingers (a broken driver, a hostile script) must neither hang nor grow.
  for (int id = 0; id < 100000; ++id) in.stage_touch(id, TouchPhase::began, {1, 1});
  in.sample();
  // The first ids to arrive keep their places, 0 up to kMaxTouches - 1, which makes kMaxTouches
  // the first id turned away.
  ASSERT_EQ(in.touch_count(), static_cast<int>(Input::kMaxTouches));
  EXPECT_EQ(in.touch(0).id, 0);
  // Moves of ids that were turned away must not create touches, so the count stays at the limit.
  for (int id = 0; id < 100000; ++id) in.stage_touch(id, TouchPhase::moved, {2, 2});
  in.sample();
  EXPECT_EQ(in.touch_count(), static_cast<int>(Input::kMaxTouches));
  EXPECT_EQ(in.find_touch(static_cast<int>(Input::kMaxTouches)), nullptr);

  // A finger lifted makes room for the next one.
  in.stage_touch(0, TouchPhase::ended, {2, 2});
  // The ended touch still takes up its place in this sample, so this press is dropped and not kept
  // for later. That is why it is staged a second time below.
  in.stage_touch(500, TouchPhase::began, {3, 3});
  in.sample();
  EXPECT_EQ(in.find_touch(500), nullptr) << "the lifted finger is still there this frame";
  in.stage_touch(500, TouchPhase::began, {3, 3});
  in.sample();
  ASSERT_NE(in.find_touch(500), nullptr);
  EXPECT_EQ(in.find_touch(0), nullptr);
  EXPECT_EQ(in.touch_count(), static_cast<int>(Input::kMaxTouches));
}

TEST(Touches, ReleaseAllCancelsThem) {
  Input in;
  in.stage_touch(0, TouchPhase::began, {1, 1});
  in.stage_key(Key::Left, true);
  in.sample();
  // Touches and keys are let go together. The touch is shown as canceled for one sample before it
  // leaves, just as an ended one is.
  in.stage_release_all();
  in.sample();
  EXPECT_EQ(in.touch(0).phase, TouchPhase::canceled);
  EXPECT_FALSE(in.key_held(Key::Left));
  in.sample();
  EXPECT_EQ(in.touch_count(), 0);
}

TEST(Keys, WentDownHoldsForOneFrameAndAQuickTapStillCounts) {
  Input in;
  in.stage_key(Key::Escape, true);
  in.sample();
  EXPECT_TRUE(in.key_down(Key::Escape));
  EXPECT_TRUE(in.key_held(Key::Escape));
  in.stage_key(Key::Escape, true);  // repeated reports of a held key
  in.sample();
  EXPECT_FALSE(in.key_down(Key::Escape));
  EXPECT_TRUE(in.key_held(Key::Escape));
  in.stage_key(Key::Escape, false);
  in.sample();
  EXPECT_TRUE(in.key_up(Key::Escape));
  EXPECT_FALSE(in.key_held(Key::Escape));

  in.stage_key(Key::Right, true);
  in.stage_key(Key::Right, false);
  in.sample();
  // Both edges fall between two samples, so the key counts as gone down although it is not held.
  // Code that needs to catch quick taps has to ask for key_down and not key_held.
  EXPECT_TRUE(in.key_down(Key::Right)) << "pressed and released between two samples";
  EXPECT_FALSE(in.key_held(Key::Right));
}

TEST(Keys, NamesParseBothWays) {
  for (Key k : {Key::Escape, Key::Left, Key::Right, Key::Up, Key::Down, Key::A, Key::D}) {
    // Starts from a value that none of the listed keys has, so the comparison passes only if
    // parse_key really writes its result.
    Key parsed = Key::count;
    ASSERT_TRUE(parse_key(key_name(k), parsed));
    EXPECT_EQ(parsed, k);
  }
  Key unused = Key::Escape;
  // Key names are matched with their exact case.
  EXPECT_FALSE(parse_key("escape", unused));
}

TEST(Acceleration, IsUprightUntilReported) {
  Input in;
  EXPECT_EQ(in.acceleration(), (Vec3{0, -1, 0}));
  in.stage_acceleration({0.3f, -0.9f, 0});
  EXPECT_EQ(in.acceleration(), (Vec3{0, -1, 0})) << "applied at the next sample";
  in.sample();
  EXPECT_EQ(in.acceleration(), (Vec3{0.3f, -0.9f, 0}));
}

}  // namespace
}  // namespace pa
