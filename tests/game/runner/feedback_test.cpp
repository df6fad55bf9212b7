// The ride answers the player: a pop-up and sparks for kills, gifts and pickups, a flash when a
// blow lands, and the ride's coins on the display.
#include "engine/render/particle_system.h"
#include "engine/ui/graphics.h"
#include "game/common/vocabulary.h"
#include "game/runner/hero/Playercntl.h"
#include "game/runner/hero/Ridefeedback.h"
#include "runner_fixture.h"

namespace pa::testing {
namespace {

class Feedback : public RunnerTest {
 protected:
  void SetUp() override {
    RunnerTest::SetUp();
    StartRide();
  }
  Ridefeedback& Answers() { return Script<Ridefeedback>(); }
  // Counts the particles alive now, so a new burst shows as a rise over a count taken just before
  // it.
  int Sparks() {
    return static_cast<int>(
        Find("feedbacksparks").get_component<ParticleSystem>()->particles().size());
  }
  // Looks at the four pop-up objects by name; each shown one adds 1.
  int PopupsShown() {
    int n = 0;
    for (const char* name : {"popup0", "popup1", "popup2", "popup3"}) n += Shown(name);
    return n;
  }
};

TEST_F(Feedback, EveryKillGiftAndPickupPopsUpWithSparks) {
  struct Case {
    std::string_view message;
    Value arg;
    std::string caption;
  };
  // Kill and gift captions print the points passed in, while armour is passed as a fraction and
  // shown in percent: 0.1 becomes "+10". Messages without an amount carry an empty value.
  const Case cases[] = {
      {msg::KillEnemy, 1000, "+1000"},         {msg::KillEnemy, 100, "+100"},
      {msg::OnGift, 2000, "GIFT +2000"},       {msg::OnCollect, {}, "+1 COIN"},
      {msg::OnArmour, 0.1f, "HEALTH +10"},     {msg::OnShield, {}, "SHIELD UP"},
      {msg::OnLifesaver, {}, "+1 LIFE SAVER"}, {msg::OnFlyUP, {}, "FLY!"},
  };
  // No frame runs between the cases, so no spark dies in between and each message must raise the
  // count. Eight messages share four pop-ups, hence the check for at least one shown instead of an
  // exact number.
  for (const Case& c : cases) {
    const int sparks = Sparks();
    world().send_message(Find("Playermain"), c.message, c.arg);
    EXPECT_EQ(Answers().last_popup(), c.caption) << c.message;
    EXPECT_GT(Sparks(), sparks) << c.message;
    EXPECT_GE(PopupsShown(), 1) << c.message;
  }
  // Each pop-up floats away within a second.
  Frames(60);
  EXPECT_EQ(PopupsShown(), 0);
}

TEST_F(Feedback, TheCoinCounterFollowsTheRidesCoins) {
  const Text& counter = *Find("coincounter").get_component<Text>();
  EXPECT_EQ(counter.text, "0");
  world().send_message(Find("Playermain"), msg::OnCollect);
  world().send_message(Find("Playermain"), msg::OnCollect);
  // The display is read after a frame has run, by which time both pickups must show.
  Frames(1);
  EXPECT_EQ(counter.text, "2");
  EXPECT_EQ(Playercntl::coin, 2);
}

TEST_F(Feedback, ABlowFlashesTheScreenBriefly) {
  Prefs().set_int(key::armourkey, 200);  // the blow costs 0.31: the hero rides on
  world().send_message(Find("Playermain"), msg::Hitbyenemy, true);
  EXPECT_TRUE(Shown("hitflash"));
  Frames(1);
  EXPECT_GT(Find("hitflash").get_component<Image>()->color.a, 0.3f);
  EXPECT_FALSE(Find("hitflash").get_component<Image>()->raycast_target) << "touches go through";
  // The flash is up as soon as the message is handled, still clearly visible one frame later, and
  // hidden about half a second after the blow.
  Frames(30);
  EXPECT_FALSE(Shown("hitflash"));
  EXPECT_FALSE(Playercntl::death);
}

}  // namespace
}  // namespace pa::testing
