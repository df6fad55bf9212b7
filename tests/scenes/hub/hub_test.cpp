#include <gtest/gtest.h>

#include "engine/audio/sound_source.h"
#include "engine/core/log.h"
#include "engine/ui/ui_system.h"
#include "platform/headless/runtime.h"

namespace pa {
namespace {

class HubTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RunOptions o;
    o.headless = true;
    world_ = create_world(o);
    ASSERT_TRUE(world_->load_scene_now("hub"));
    frames(2);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) world_->frame(1.0f / 60);
  }
  LogCapture log_;
  std::unique_ptr<World> world_;
};

TEST_F(HubTest, CardsLeadToTheGamesAndTiltBallIsNotReadyYet) {
  EXPECT_FALSE(ui().click("Playtiltball"));
  EXPECT_TRUE(ui().click("Playbubbles"));
  frames(1);
  EXPECT_EQ(world_->scene_name(), "bubbles");
}

TEST_F(HubTest, BackKeyQuitsTheApp) {
  world_->input().stage_key(Key::Escape, true);
  frames(1);
  EXPECT_TRUE(world_->quit_requested());
  EXPECT_TRUE(log_.contains("quit done"));
}

TEST_F(HubTest, AdsObjectOutlivesTheHubUnderItsName) {
  world_->load_scene("demo");
  frames(1);
  EXPECT_NE(world_->find("Admobman"), nullptr);
  EXPECT_EQ(world_->find("Quitbut"), nullptr);
}

TEST_F(HubTest, AmbientSoundStartsAfterOneSecond) {
  auto* source = world_->find("Quitbut")->get_component<SoundSource>();
  ASSERT_NE(source, nullptr);
  EXPECT_FALSE(source->is_playing());
  frames(60);
  EXPECT_TRUE(source->is_playing());
}

}  // namespace
}  // namespace pa
