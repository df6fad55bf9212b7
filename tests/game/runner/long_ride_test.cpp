// A long ride with random steering and swipes, continuing or starting over after each death:
// no error is logged, each hand-over moves exactly one tile 200 units on, and the number of
// objects stays flat. PA_LONG_RIDE_MINUTES sets the length (two minutes by default).
#include <cstdlib>
#include <random>
#include <vector>

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "game/common/vocabulary.h"
#include "game/runner/hero/Playercntl.h"
#include "game/runner/world/Levelman.h"
#include "runner_fixture.h"
#include "support/field_reader.h"

namespace pa::testing {
namespace {

int RideMinutes() {
  const char* env = std::getenv("PA_LONG_RIDE_MINUTES");
  int minutes = env ? std::atoi(env) : 0;
  return minutes > 0 ? minutes : 2;
}

class LongRide : public RunnerTest {
 protected:
  /// Presses the named control as a player would.
  void Press(std::string_view control) {
    SceneObject* o = world().find(control);
    ASSERT_NE(o, nullptr) << control;
    o->get_component<Button>()->click();
  }
  std::vector<Vec3> TilePositions() {
    std::vector<Vec3> out;
    for (const auto& t : world().find_first<Levelman>()->tile)
      out.push_back(t->placement().position());
    return out;
  }
};

TEST_F(LongRide, StaysCleanAndFlat) {
  int errors = 0;
  log::set_sink([&errors](const LogRecord& r) {
    if (r.level == LogLevel::error) {
      ++errors;
      ADD_FAILURE() << r.module << ": " << r.text;
    }
  });
  std::mt19937 dice(11);
  ShowHome();
  Press("Rollcamcon");

  const int frames = RideMinutes() * 60 * 60;
  size_t baseline = 0;
  size_t first_baseline = 0;
  int scene_frames = 0;
  int handovers = 0;
  int rides = 1;
  std::vector<Vec3> tiles = TilePositions();
  int next_steer = 0;
  for (int f = 0; f < frames; ++f) {
    if (f == next_steer) {
      std::uniform_real_distribution<float> tilt(-0.6f, 0.6f);
      world().input().stage_acceleration({tilt(dice), -1, 0});
      next_steer = f + 20 + static_cast<int>(dice() % 60);
      if (dice() % 3 == 0) {
        float dx = dice() % 2 ? 90.0f : -90.0f;
        world().input().stage_touch(0, TouchPhase::began, {360, 600});
        Frames(1);
        world().input().stage_touch(0, TouchPhase::moved, {360 + dx, 610});
        Frames(1);
        world().input().stage_touch(0, TouchPhase::ended, {360 + dx, 610});
      }
    }
    Frames(1);
    ++scene_frames;
    // A player closes an advertisement before anything else.
    if (SceneObject* ad = world().find("HouseAd")) {
      if (Placement* close = ad->placement().find_child("Card")) {
        if (Placement* button = close->find_child("Close"))
          button->object().get_component<Button>()->click();
      }
      continue;
    }
    if (Shown("goverui")) {
      Press(Prefs().get_int(key::totallifesaver) > 0 ? "savemebut" : "PlayAgain");
      Frames(1);  // the reload
      ++rides;
      scene_frames = 0;
      baseline = 0;
      handovers = 0;
      tiles = TilePositions();
      continue;
    }
    // Steady once the start-of-ride effects are gone.
    if (scene_frames == 240) {
      baseline = world().object_count();
      if (!first_baseline) first_baseline = baseline;
      // Nothing piles up across reloads either (objects kept across loads included).
      EXPECT_LE(baseline, first_baseline + 2) << "ride " << rides;
    }
    if (baseline) {
      EXPECT_LE(world().object_count(), baseline + 2) << "frame " << f;
      EXPECT_GE(world().object_count(), baseline - 1) << "frame " << f;
    }
    int now = static_cast<int>(FieldReader(*world().find_first<Levelman>()).number("handovers"));
    std::vector<Vec3> moved = TilePositions();
    int changed = 0;
    for (size_t i = 0; i < moved.size(); ++i) {
      if (moved[i] == tiles[i]) continue;
      ++changed;
      EXPECT_FLOAT_EQ(moved[i].z - tiles[i].z, 200) << "tile " << i << " at frame " << f;
    }
    ASSERT_EQ(changed, now - handovers) << "frame " << f;
    ASSERT_LE(changed, 1) << "frame " << f;
    handovers = now;
    tiles = moved;
  }
  log::set_sink({});
  EXPECT_EQ(errors, 0);
  EXPECT_GE(rides, 1);
  RecordProperty("rides", rides);
}

}  // namespace
}  // namespace pa::testing
