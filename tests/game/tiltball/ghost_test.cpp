// The ghost of the best run: a recording keeps every step's pose within its grain, a damaged
// one is refused, whatever the damage; a play is recorded step by step and kept when it is the
// fastest, replayed step for step the next time, dropped with a log line when the level file
// changed or the recording was damaged, and not shown when the player switched it off.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "game/common/vocabulary.h"
#include "game/tiltball/Ghostrun.h"
#include "game/tiltball/Ghosttoggle.h"
#include "game/tiltball/ghost_track.h"
#include "tilt_fixture.h"

namespace pa::testing {
namespace {

constexpr uint64_t kHash = 0x0123456789abcdefull;

void ExpectPoseNear(const GhostPose& got, const GhostPose& want, const std::string& where) {
  const float grain = kGhostPositionGrain / 2 + 1e-4f;
  EXPECT_NEAR(got.position.x, want.position.x, grain) << where;
  EXPECT_NEAR(got.position.y, want.position.y, grain) << where;
  EXPECT_NEAR(got.position.z, want.position.z, grain) << where;
  EXPECT_NEAR(got.roll, want.roll, kGhostRollGrain / 2 + 1e-3f) << where;
}

std::string Recorded(const std::vector<GhostPose>& poses) {
  GhostWriter writer;
  for (const GhostPose& p : poses) EXPECT_TRUE(writer.add(p));
  return writer.text(kHash);
}

/// A ball that rolls, falls, is put back at a checkpoint far away and rolls on for turns.
std::vector<GhostPose> ARun() {
  std::vector<GhostPose> poses;
  Vec3 at{0, 0, 0.6f};
  float speed = 0, fall = 0, roll = 0;
  for (int step = 0; step < 900; ++step) {
    speed += 0.01f;
    if (step > 300 && step < 400) fall -= 0.0056f;
    at += Vec3{speed * 0.02f * 10, 0, fall};
    if (step == 500) at = {-120.5f, 3e-7f, 40.25f};  // a continue at a checkpoint
    roll -= speed * 22.9f;
    poses.push_back({at, roll});
  }
  return poses;
}

TEST(GhostTrack, EveryPoseComesBackWithinItsGrain) {
  const std::vector<GhostPose> poses = ARun();
  GhostReader reader;
  std::string why;
  ASSERT_EQ(reader.load(Recorded(poses), kHash, why), GhostReader::Fault::none) << why;
  ASSERT_EQ(reader.steps(), static_cast<int>(poses.size()));
  GhostPose got;
  for (size_t i = 0; i < poses.size(); ++i) {
    ASSERT_TRUE(reader.next(got));
    ExpectPoseNear(got, poses[i], "step " + std::to_string(i));
  }
  EXPECT_FALSE(reader.next(got)) << "nothing past the last step";
  reader.rewind();
  ASSERT_TRUE(reader.next(got));
  ExpectPoseNear(got, poses[0], "after a rewind");
}

TEST(GhostTrack, TheRollCarriesOnPastAFullTurnEitherWay) {
  float roll = 0;
  for (float degrees = 0; degrees < 1000; degrees += 37) {
    roll = roll_about_depth(Quat::angle_axis(degrees, Vec3::up()), roll);
    EXPECT_NEAR(roll, degrees, 0.01f);
  }
  for (float degrees = 999; degrees > -1000; degrees -= 41) {
    roll = roll_about_depth(Quat::angle_axis(degrees, Vec3::up()), roll);
    EXPECT_NEAR(roll, degrees, 0.01f);
  }
}

TEST(GhostTrack, ARunTooLongIsRefusedWhole) {
  GhostWriter writer;
  int added = 0;
  while (writer.add({{static_cast<float>(added), 0, 0}, 0})) ++added;
  EXPECT_EQ(added, kMaxGhostSteps);
  EXPECT_TRUE(writer.full());
  writer.clear();
  EXPECT_FALSE(writer.full());
  EXPECT_TRUE(writer.add({}));
}

struct Damage {
  const char* name;
  std::string (*make)(const std::string& good);
  GhostReader::Fault fault;
};

std::string Replaced(std::string text, size_t at, char c) {
  text[at] = c;
  return text;
}
/// The bits, after the header's four colons.
size_t Bits(const std::string& text) {
  size_t at = 0;
  for (int i = 0; i < 4; ++i) at = text.find(':', at) + 1;
  return at;
}

class GhostDamage : public ::testing::TestWithParam<Damage> {};

TEST_P(GhostDamage, IsRefusedWithItsReason) {
  const std::string good = Recorded(ARun());
  GhostReader reader;
  std::string why;
  EXPECT_EQ(reader.load(GetParam().make(good), kHash, why), GetParam().fault);
  EXPECT_FALSE(why.empty());
  EXPECT_EQ(reader.steps(), 0);
  GhostPose pose;
  EXPECT_FALSE(reader.next(pose));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, GhostDamage,
    ::testing::Values(
        Damage{"hash_altered",
               [](const std::string& g) { return Replaced(g, 7, g[7] == 'f' ? 'e' : 'f'); },
               GhostReader::Fault::damaged},
        Damage{"empty", [](const std::string&) { return std::string(); },
               GhostReader::Fault::damaged},
        Damage{"header_only", [](const std::string& g) { return g.substr(0, Bits(g)); },
               GhostReader::Fault::damaged},
        Damage{"cut_short", [](const std::string& g) { return g.substr(0, g.size() - 40); },
               GhostReader::Fault::damaged},
        Damage{"bit_flipped",
               [](const std::string& g) {
                 const size_t at = Bits(g) + 30;
                 return Replaced(g, at, g[at] == 'A' ? 'B' : 'A');
               },
               GhostReader::Fault::damaged},
        Damage{"not_base64", [](const std::string& g) { return Replaced(g, Bits(g) + 5, '*'); },
               GhostReader::Fault::damaged},
        Damage{"more_steps",
               [](const std::string& g) {
                 std::string t = g;
                 return t.replace(t.find(":900:"), 5, ":901:");
               },
               GhostReader::Fault::damaged},
        Damage{"steps_past_the_longest",
               [](const std::string& g) {
                 std::string t = g;
                 return t.replace(t.find(":900:"), 5, ":99999999999:");
               },
               GhostReader::Fault::damaged},
        Damage{"other_magic", [](const std::string& g) { return Replaced(g, 5, '2'); },
               GhostReader::Fault::damaged},
        Damage{"trailing_bytes", [](const std::string& g) { return g + "AAAA"; },
               GhostReader::Fault::damaged}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GhostTrack, ARecordingOfAnotherVersionOfTheLevelIsToldApart) {
  GhostReader reader;
  std::string why;
  EXPECT_EQ(reader.load(Recorded(ARun()), kHash + 1, why), GhostReader::Fault::other_level);
  EXPECT_EQ(why, "it was made on another version of the level file");
}

/// Notes where the ball and the ghost stand at each step of the run, by the run's step (a step
/// may come in the frame that opens the level, before the probe is there).
class StepProbe : public Script {
 public:
  Ref<SceneObject> ball, ghost;
  std::vector<GhostPose> balls, ghosts;
  std::vector<bool> seen;
  void every_step() override {
    if (Game_man::runfinished) return;
    // The run manager, made before this probe, has counted this step already.
    const size_t step = static_cast<size_t>(Game_man::runsteps - 1);
    balls.resize(step + 1);
    ghosts.resize(step + 1);
    seen.resize(step + 1);
    const float before = step > 0 ? balls[step - 1].roll : 0;
    balls[step] = {ball->placement().position(),
                   roll_about_depth(ball->placement().rotation(), before)};
    const float ghost_before = step > 0 ? ghosts[step - 1].roll : 0;
    ghosts[step] = {ghost->placement().position(),
                    roll_about_depth(ghost->placement().rotation(), ghost_before)};
    seen[step] = true;
  }
};

class GhostPlayTest : public TiltTest {
 protected:
  /// Opens 1-1 and rolls right for `steps` physics steps (of 1/60 s frames), then finishes.
  StepProbe& Run(int frames, bool finish = true) {
    Open("1-1");
    auto& probe = world().create_object("probe").add_component<StepProbe>();
    probe.ball = &Ball();
    probe.ghost = &Find("Ghost");
    for (int i = 0; i < frames; ++i) {
      world().send_message(Ball(), "Goright");
      Frames(1);
    }
    if (finish) {
      Manager().OnFinish();
      Frames(1);
    }
    return probe;
  }
  Ghostrun& Ghost() { return *Find("Ghost").get_component<Ghostrun>(); }
  std::string Kept() { return levels().profile().get_string("1-1", profile::ghost); }
};

TEST_F(GhostPlayTest, ARunIsRecordedStepByStepAndReplayedStepForStep) {
  StepProbe& first = Run(150);
  const std::vector<GhostPose> recorded = first.balls;
  ASSERT_FALSE(Kept().empty());
  EXPECT_EQ(Ghost().recording().steps(), Game_man::runsteps);
  // The kept recording holds the ball's pose at every step of the run.
  GhostReader kept;
  std::string why;
  ASSERT_EQ(kept.load(Kept(), Ghost().files[0].hash, why), GhostReader::Fault::none) << why;
  ASSERT_EQ(kept.steps(), Game_man::runsteps);
  GhostPose pose;
  for (size_t i = 0; i < static_cast<size_t>(kept.steps()); ++i) {
    ASSERT_TRUE(kept.next(pose));
    if (first.seen[i]) ExpectPoseNear(pose, recorded[i], "recorded step " + std::to_string(i));
  }
  // The next play replays it: after each step the ghost stands where the ball stood after the
  // same step of the kept run.
  const std::vector<bool> recorded_seen = first.seen;
  StepProbe& second = Run(100, false);
  EXPECT_TRUE(Ghost().playing());
  EXPECT_TRUE(Ghost().look->object().active_self());
  Frames(50);
  int compared = 0;
  for (size_t i = 0; i + 1 < static_cast<size_t>(kept.steps()); ++i) {
    if (!second.seen[i] || !recorded_seen[i + 1]) continue;
    ExpectPoseNear(second.ghosts[i], recorded[i + 1], "replayed step " + std::to_string(i));
    ++compared;
  }
  EXPECT_GE(compared, kept.steps() - 3);
  // Past its end the ghost fades where it finished.
  Frames(60);
  EXPECT_FALSE(Ghost().playing());
  EXPECT_FALSE(Ghost().look->object().active_self());
}

TEST_F(GhostPlayTest, OnlyAFasterRunReplacesTheKeptOne) {
  Run(150);
  const std::string fast = Kept();
  Run(180);
  EXPECT_EQ(Kept(), fast) << "a slower run is not kept";
  Run(120);
  EXPECT_NE(Kept(), fast);
  EXPECT_LT(Ghost().recording().steps(), 125);
}

TEST_F(GhostPlayTest, ARecordingOfAChangedLevelIsDroppedAndTheNextRunKept) {
  Run(150);
  const std::string before = Kept();
  const std::string asset = "levels/1-1.json";
  resources::set_override(asset, std::string(*resources::find(asset)) + "\n");
  LogCapture log;
  Run(180);
  resources::remove_override(asset);
  EXPECT_EQ(log.count(LogLevel::warning,
                      "ghost of level \"1-1\" dropped: it was made on another "
                      "version of the level file"),
            1);
  EXPECT_FALSE(Ghost().playing());
  EXPECT_NE(Kept(), before) << "the slower run is the best one since the change";
}

TEST_F(GhostPlayTest, ADamagedRecordingIsDroppedWithALogLine) {
  for (const char* damaged :
       {"ghost1:", "nonsense", "ghost1:0123456789abcdef:5:00000000:AAAA", "ghost1:::::::::"}) {
    SCOPED_TRACE(damaged);
    levels().profile().set_string("1-1", profile::ghost, damaged);
    LogCapture log;
    Run(30, false);
    EXPECT_EQ(log.count(LogLevel::warning, "ghost of level \"1-1\" dropped"), 1);
    EXPECT_FALSE(Ghost().playing());
    EXPECT_FALSE(Ghost().look->object().active_self());
  }
}

TEST_F(GhostPlayTest, SwitchedOffItIsNotShownButTheBestRunIsStillKept) {
  set_ghost_wanted(false);
  Run(150);
  EXPECT_FALSE(Kept().empty());
  Run(150, false);
  EXPECT_FALSE(Ghost().playing());
  set_ghost_wanted(true);
  Run(10, false);
  EXPECT_TRUE(Ghost().playing());
}

TEST_F(GhostPlayTest, TheSettingsSwitchTurnsItOffAndOnAndIsAFingerWideOnEveryScreen) {
  Open("levelselecter");
  world().send_message(Find("MenuUImy"), "OnSoundbut");
  Frames(1);
  const Ghosttoggle& toggle = *Find("ghostswitch").get_component<Ghosttoggle>();
  EXPECT_EQ(toggle.state->text, "ON");
  ASSERT_TRUE(ui().click("Onghostbut"));
  Frames(1);
  EXPECT_FALSE(ghost_wanted());
  EXPECT_EQ(toggle.state->text, "OFF");
  EXPECT_EQ(toggle.track->color, toggle.off_colour);
  ASSERT_TRUE(ui().click("Onghostbut"));
  EXPECT_TRUE(ghost_wanted());
  for (auto [width, height] : {std::pair{360, 640}, std::pair{720, 1280}, std::pair{1280, 720},
                               std::pair{640, 360}, std::pair{1080, 2400}}) {
    world().screen().width = width;
    world().screen().height = height;
    Frames(2);
    const Rect r = Find("Onghostbut").get_component<UiRect>()->screen_rect();
    EXPECT_GE(std::min(r.width, r.height), 48.0f) << width << "x" << height;
  }
}

}  // namespace
}  // namespace pa::testing
