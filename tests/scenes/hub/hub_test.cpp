#include <gtest/gtest.h>

#include "engine/audio/sound_source.h"
#include "engine/core/log.h"
#include "engine/levels/level_manager.h"
#include "engine/prefs/preference_store.h"
#include "engine/ui/graphics.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "platform/app/runtime.h"
#include "support/screenshot_replay.h"
#include "support/temp_dir.h"
#include "support/world_test.h"

namespace pa {
namespace {

class HubTest : public testing::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    ASSERT_TRUE(world_->load_scene_now("hub"));
    Frames(2);
  }
  LogCapture log_;
};

TEST_F(HubTest, CardsLeadToTheGames) {
  EXPECT_TRUE(ui().click("Playtiltball"));
  Frames(1);
  // The tilt-ball game opens on its level select screen, through the level package.
  EXPECT_EQ(world_->scene_name(), "levelselecter");
  EXPECT_EQ(levels().current_level_name(), "levelselecter");
  world_->load_scene("hub");
  Frames(1);
  EXPECT_TRUE(ui().click("Playbubbles"));
  Frames(1);
  EXPECT_EQ(world_->scene_name(), "bubbles");
}

// A second window on saves another window holds: the player learns that nothing is saved here.
TEST(HubSaves, ASecondWindowOnSavesInUseSaysNothingWonThereIsSaved) {
  testing::TempDir dir;
  LogCapture log;
  const auto hint = [&] {
    RunOptions o;
    o.headless = true;
    o.data_dir = dir.path().string();
    std::unique_ptr<World> w = create_world(o);
    EXPECT_TRUE(w->load_scene_now("hub"));
    w->frame(1.0f / 60);
    return w->find("Hint")->get_component<Text>()->text;
  };
  EXPECT_EQ(hint().find("another window"), std::string::npos);
  PreferenceStore first(dir / "prefs.sqlite");
  EXPECT_NE(hint().find("open in another window: nothing you win here is saved"),
            std::string::npos);
}

// On a tall phone the cards grow into the height instead of leaving empty bands round them.
TEST_F(HubTest, TheCardsTakeTheHeightOfATallPhone) {
  for (Screen screen : {Screen{720, 1280, 320}, Screen{1080, 2400, 420}}) {
    world_->screen() = screen;
    Frames(2);
    float cards = 0;
    for (const UiDrawItem& item : ui().draw_list()) {
      const std::string& name = item.graphic->object().name();
      if (name.rfind("Play", 0) == 0 && dynamic_cast<const Image*>(item.graphic)) {
        cards += item.rect.height;
      }
    }
    EXPECT_GT(cards, 0.55f * static_cast<float>(screen.height))
        << screen.width << "x" << screen.height;
  }
}

TEST_F(HubTest, BackKeyQuitsTheApp) {
  world_->input().stage_key(Key::Escape, true);
  Frames(1);
  EXPECT_TRUE(world_->quit_requested());
  EXPECT_TRUE(log_.contains("quit done"));
}

TEST_F(HubTest, AdsObjectOutlivesTheHubUnderItsName) {
  world_->load_scene("demo");
  Frames(1);
  EXPECT_NE(world_->find("Admobman"), nullptr);
  EXPECT_EQ(world_->find("Quitbut"), nullptr);
}

TEST_F(HubTest, AmbientSoundStartsAfterOneSecond) {
  auto* source = world_->find("Quitbut")->get_component<SoundSource>();
  ASSERT_NE(source, nullptr);
  EXPECT_FALSE(source->is_playing());
  Frames(60);
  EXPECT_TRUE(source->is_playing());
}

struct ScreenCase {
  const char* label;
  Screen built, shown;  // the screen the hub is built on, and the one it is then shown on
  // GoogleTest finds this by argument-dependent lookup and prints the label instead of the raw
  // bytes of the struct.
  friend void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.label; }
};

class HubLayoutTest : public testing::WorldTest, public ::testing::WithParamInterface<ScreenCase> {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    world_->screen() = GetParam().built;
    ASSERT_TRUE(world_->load_scene_now("hub"));
    Frames(1);
    world_->screen() = GetParam().shown;
    Frames(1);
  }
  Rect rect(std::string_view name) const {
    Placement* p = world_->find("HubCanvas")->placement().find_child(name);
    EXPECT_NE(p, nullptr) << name;
    return p ? p->object().get_component<UiRect>()->screen_rect() : Rect{};
  }
  static bool inside(const Rect& inner, const Rect& outer) {
    constexpr float e = 0.5f;
    return inner.x >= outer.x - e && inner.y >= outer.y - e && inner.x_max() <= outer.x_max() + e &&
           inner.y_max() <= outer.y_max() + e;
  }
  static bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.x_max() && b.x < a.x_max() && a.y < b.y_max() && b.y < a.y_max();
  }
};

// Whatever the window's shape, and after it turns, every piece is on screen, nothing covers
// anything else and each card's text and picture stay on its card, apart.
TEST_P(HubLayoutTest, PiecesStayOnScreenAndApart) {
  const Screen& s = GetParam().shown;
  const Rect screen{0, 0, static_cast<float>(s.width), static_cast<float>(s.height)};
  const std::vector<std::string_view> names = {"Title",        "Subtitle",    "Playrunner",
                                               "Playtiltball", "Playbubbles", "Hint"};
  for (size_t i = 0; i < names.size(); ++i) {
    EXPECT_TRUE(inside(rect(names[i]), screen)) << names[i];
    // Starting at i + 1 tests each pair once and never a piece against itself: 15 pairs for the
    // six names.
    for (size_t j = i + 1; j < names.size(); ++j) {
      EXPECT_FALSE(overlap(rect(names[i]), rect(names[j]))) << names[i] << " / " << names[j];
    }
  }
  // The glow lies behind the title and would overlap it by design, so it is kept out of the list
  // above and tested for its bounds alone.
  EXPECT_TRUE(inside(rect("Glow"), screen)) << "the glow behind the title is cut";
  for (std::string_view card : {"Playrunner", "Playtiltball", "Playbubbles"}) {
    Placement& face = *world_->find("HubCanvas")->placement().find_child(card);
    // Searches from the card, not the canvas, because "Title" names both the hub's heading and a
    // text on each card.
    auto part = [&](std::string_view name) {
      Placement* p = face.find_child(name);
      EXPECT_NE(p, nullptr) << card << " " << name;
      return p ? p->object().get_component<UiRect>()->screen_rect() : Rect{};
    };
    for (std::string_view name : {"Title", "Blurb", "Picture"})
      EXPECT_TRUE(inside(part(name), rect(card))) << card << " " << name;
    for (std::string_view name : {"Title", "Blurb"})
      EXPECT_FALSE(overlap(part(name), part("Picture"))) << card << " " << name;
  }
  // Cards in a row on a landscape screen, in a column on a portrait one.
  const bool landscape = s.width > s.height;
  // The square case counts as portrait, since 1000 > 1000 is false, so its first and last card
  // must share x rather than y.
  const Rect first = rect("Playrunner"), last = rect("Playbubbles");
  EXPECT_FLOAT_EQ(landscape ? first.y : first.x, landscape ? last.y : last.x);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, HubLayoutTest,
    ::testing::Values(ScreenCase{"phone", {720, 1280}, {720, 1280}},
                      ScreenCase{"tall_phone", {1080, 2340}, {1080, 2340}},
                      ScreenCase{"desktop", {1280, 720}, {1280, 720}},
                      ScreenCase{"ultrawide", {2560, 1080}, {2560, 1080}},
                      ScreenCase{"square", {1000, 1000}, {1000, 1000}},
                      ScreenCase{"turned_to_landscape", {720, 1280}, {1920, 1080}},
                      ScreenCase{"turned_to_portrait", {1280, 720}, {540, 960}}),
    [](const auto& info) { return std::string(info.param.label); });

// The hub's screenshot script plays on both screen shapes without trouble, every card showing
// its picture.
TEST(HubScreenshot, PlaysOnBothScreensWithEveryCardsPicture) {
  namespace fs = std::filesystem;
  // Three levels up from this test's folder is the project root, so the script is found whatever
  // the working directory is.
  const fs::path script = fs::path(__FILE__).parent_path() / "../../../scenes/hub/replays/hub.txt";
  pa::testing::TempDir dir;
  for (auto [width, height] : {std::pair{720, 1280}, std::pair{1280, 720}}) {
    const pa::testing::Json dumps =
        pa::testing::play_replay(script, "hub", width, height, dir.path());
    // Must stop here when nothing was dumped, because back() on an empty list further down would
    // have no element to give.
    ASSERT_FALSE(dumps.empty()) << width;
    for (const std::string& line : pa::testing::logged_troubles(dumps)) ADD_FAILURE() << line;
    int pictures = 0;
    // Counts in the last dump alone, the state the script ends in; an object without the
    // activeInHierarchy key counts as hidden.
    for (const auto& o : dumps.back()["objects"])
      pictures += o["name"] == "Picture" && o.value("activeInHierarchy", false);
    EXPECT_EQ(pictures, 3) << width;
  }
}

}  // namespace
}  // namespace pa
