// The bubbles scene end to end: a scripted dozen shots on a fixed seed end on a known board, the
// state dump shows the shooter's fields, and a long run of random play logs no error.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "support/app_world.h"

#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_rect.h"
#include "game/bubbles/BubbleManager.h"
#include "game/bubbles/Levels.h"
#include "game/bubbles/board_text.h"
#include "platform/app/input_script.h"
#include "platform/headless/state_dump.h"

namespace pa {
namespace {

class BubblesScene : public testing::Test {
 protected:
  void SetUp() override {
    world = app_world(20);
    ASSERT_TRUE(world->load_scene_now("bubbles"));
  }
  BubbleManager& manager() { return *world->find("BubbleManager")->get_component<BubbleManager>(); }
  void frame() { world->frame(1.0f / 60); }

  std::unique_ptr<World> world;
};

std::string script_text(const char* name) {
  std::ifstream in(std::filesystem::path(__FILE__).parent_path() / name);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

/// Plays a script kept beside this test from frame `from` through its last command, or
/// through `last`; the shots seen in flight.
int play(World& w, const char* name, int64_t from = 0, int64_t last = -1) {
  InputScript script;
  std::string error;
  EXPECT_TRUE(script.parse(script_text(name), error)) << error;
  int shots = 0;
  for (int64_t f = from; f <= (last < 0 ? script.last_frame() : last); ++f) {
    script.apply(w, f, [](const std::string&) {});
    BubbleManager* m = w.find("BubbleManager")->get_component<BubbleManager>();
    const bool was_flying = m->fired();
    w.frame(1.0f / 60);
    if (!was_flying && m->fired()) ++shots;
  }
  return shots;
}

TEST_F(BubblesScene, ScriptedShotsEndOnTheKnownBoard) {
  LogCapture log;
  const int shots = play(*world, "shots.txt");
  EXPECT_EQ(shots, 12);
  const std::vector<std::string> board = describe_store(*manager().grid());
  // Recorded from this run; a change means the shooter's rules or the level file changed.
  const std::vector<std::string> expected = {"00--220-", "0--22---", "300--2--", "-2------",
                                             "-3------", "--------", "--------", "--------",
                                             "--------", "--------", "--------", "--------",
                                             "--------", "--------", "--------", "--------"};
  EXPECT_EQ(board, expected);
  EXPECT_EQ(Levels::Instance()->current(), 1);
  EXPECT_EQ(manager().compressorLevel(), 3);  // twelve parkings: a drop after every fourth
  EXPECT_EQ(log.count(LogLevel::error), 0);
}

// A flight stopping in the loss row deals the next board inside its step, and the parking that
// follows in the same frame lands in the new board's loss row: two levels on, in the frame of
// the shot, with the board the second deal put up.
TEST_F(BubblesScene, AShotIntoTheLossRowMovesTwoLevelsOnInItsFrame) {
  LogCapture log;
  play(*world, "loss_row_shots.txt", 0, 511);
  EXPECT_EQ(Levels::Instance()->current(), 1);
  // The last shot is released, flies its first step into the loss row and is gone, in one frame.
  play(*world, "loss_row_shots.txt", 512);
  EXPECT_EQ(Levels::Instance()->current(), 3);
  EXPECT_EQ(manager().level(), 1) << "no board was cleared";
  EXPECT_EQ(manager().compressorLevel(), 0);
  EXPECT_FALSE(manager().fired());
  const std::vector<std::string> board = describe_store(*manager().grid());
  EXPECT_EQ(board[0], "01234567");
  EXPECT_EQ(board[4], "01234567");
  EXPECT_EQ(board[5], "--------");
  EXPECT_EQ(log.count(LogLevel::error), 0);
}

TEST_F(BubblesScene, TheDumpShowsTheShootersFields) {
  frame();
  LogCollector log;
  const nlohmann::json dump = dump_state(*world, "test", log);
  nlohmann::json manager_fields, levels_fields;
  for (const auto& o : dump["objects"]) {
    if (o["name"] == "BubbleManager") manager_fields = o["scripts"]["BubbleManager"];
    if (o["name"] == "(singleton) Levels") levels_fields = o["scripts"]["Levels"];
  }
  ASSERT_TRUE(manager_fields.is_object()) << dump.dump(2);
  EXPECT_EQ(manager_fields["_shootingAngle"], 90.0);
  EXPECT_EQ(manager_fields["_fired"], false);
  EXPECT_EQ(manager_fields["_compressorLevel"], 0);
  EXPECT_EQ(manager_fields["_newRoot"], 0);
  ASSERT_EQ(manager_fields["_grid"].size(), 16u);
  EXPECT_EQ(manager_fields["_grid"][15], "--------");
  ASSERT_TRUE(levels_fields.is_object()) << dump.dump(2);
  EXPECT_EQ(levels_fields["current"], 1);
  EXPECT_GE(levels_fields["Count"], 30);
}

TEST_F(BubblesScene, TouchesOnTheDisplayAimLikeTouchesOnTheBoard) {
  // The strip across the top of a portrait screen, the right-hand panel of a landscape one.
  struct Case {
    Screen screen;
    Vec2 touch;
    bool left_of_up;
  };
  for (const Case& c :
       {Case{{720, 1280}, {60, 1262}, true}, Case{{1280, 720}, {1060, 360}, false}}) {
    world->screen() = c.screen;
    frame();
    world->input().stage_touch(0, TouchPhase::began, c.touch);
    frame();
    EXPECT_EQ(manager().shootingAngle() > 90, c.left_of_up) << c.screen.width;
    EXPECT_NE(manager().shootingAngle(), 90) << c.screen.width;
    world->input().stage_touch(0, TouchPhase::canceled, c.touch);
    frame();
  }
}

TEST_F(BubblesScene, ATapOnTheHubButtonLeavesWithoutFiring) {
  frame();
  SceneObject* button = world->find("Backtohub");
  ASSERT_NE(button, nullptr);
  const Vec2 centre = button->get_component<UiRect>()->screen_rect().center();
  world->input().stage_touch(0, TouchPhase::began, centre);
  frame();
  world->input().stage_touch(0, TouchPhase::ended, centre);
  frame();
  EXPECT_FALSE(manager().fired());
  frame();
  EXPECT_EQ(world->scene_name(), "hub");
}

// The first board shows how to aim and fire until the first shot, and never again after.
TEST_F(BubblesScene, TheFirstShotEndsTheHintForGood) {
  frame();
  ASSERT_TRUE(world->find("bubblehint"));
  world->input().stage_touch(0, TouchPhase::began, {300, 800});
  frame();
  EXPECT_TRUE(world->find("bubblehint")) << "aiming under the hint works, the hint stays";
  EXPECT_NE(manager().shootingAngle(), 90.0f);
  world->input().stage_touch(0, TouchPhase::ended, {420, 800});
  frame();
  EXPECT_TRUE(manager().fired());
  frame();
  EXPECT_EQ(world->find("bubblehint"), nullptr);
  EXPECT_EQ(prefs().get_int("hintbubbles"), 1);
  ASSERT_TRUE(world->load_scene_now("bubbles"));
  frame();
  EXPECT_EQ(world->find("bubblehint"), nullptr);
}

// Ten minutes of play at 60 frames a second: aim anywhere, release, repeat.
TEST_F(BubblesScene, TenMinutesOfRandomPlayLogNoError) {
  LogCapture log;
  std::mt19937 player(7);
  // Above the cannon and the hub button beside it, which would leave the game.
  std::uniform_real_distribution<float> x(0, 720), y(300, 1160);
  const int frames = 10 * 60 * 60;
  int shots = 0;
  for (int f = 0; f < frames; ++f) {
    const int phase = f % 12;
    if (phase == 0) world->input().stage_touch(0, TouchPhase::began, {x(player), y(player)});
    if (phase == 2) {
      world->input().stage_touch(0, TouchPhase::ended, {x(player), y(player)});
      if (!manager().fired()) ++shots;
    }
    frame();
  }
  EXPECT_GT(shots, 1000);
  EXPECT_GT(Levels::Instance()->current(), 10);
  EXPECT_EQ(log.count(LogLevel::error), 0);
  for (const auto& r : log.records())
    if (r.level == LogLevel::error) ADD_FAILURE() << r.module << ": " << r.text;
}

}  // namespace
}  // namespace pa
