// The level grid: the first level of each group is open, any other opens once the one before it
// in its group is completed, and each cell shows the stars and medal of the profile.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/ui/graphics.h"
#include "engine/ui/ui_rect.h"
#include "game/common/vocabulary.h"
#include "game/tiltball/Levelbutton.h"
#include "game/tiltball/medal_look.h"
#include "tilt_fixture.h"

namespace pa::testing {
namespace {

class LevelSelectTest : public TiltTest {
 protected:
  Levelbutton& Cell(std::string_view level) {
    return *Find("level" + std::string(level)).get_component<Levelbutton>();
  }
  void ShowGrid() {
    world().send_message(Find("MenuUImy"), "Onplay_but");
    Frames(1);
  }
};

TEST_F(LevelSelectTest, LevelsOpenInOrderWithinEachGroup) {
  EXPECT_TRUE(Levelbutton::Unlocked("1-1"));
  EXPECT_TRUE(Levelbutton::Unlocked("2-1"));
  EXPECT_FALSE(Levelbutton::Unlocked("1-2"));
  EXPECT_FALSE(Levelbutton::Unlocked("no such level"));
  levels().profile().set_completed("1-1", true);
  EXPECT_TRUE(Levelbutton::Unlocked("1-2"));
  EXPECT_FALSE(Levelbutton::Unlocked("1-3"));
  EXPECT_FALSE(Levelbutton::Unlocked("2-2"));
}

TEST_F(LevelSelectTest, CellsShowTheProfileAndOnlyOpenLevelsStart) {
  LevelProfile profile = levels().profile();
  profile.set_completed("1-1", true);
  profile.set_bool("1-1", profile::star_1, true);
  profile.set_bool("1-1", profile::star_2, true);
  profile.set_string("1-1", profile::medal, profile::silver);
  Open("levelselecter");
  ShowGrid();
  Levelbutton& first = Cell("1-1");
  EXPECT_EQ(first.medal->text, "SILVER");
  EXPECT_EQ(first.medalbadge->color, medal_colour(profile::silver));
  EXPECT_TRUE(first.medalmark->active_in_hierarchy());
  EXPECT_FALSE(Cell("1-2").medalmark->active_in_hierarchy()) << "no medal yet";
  EXPECT_FALSE(Cell("1-3").stars[0]->object().active_in_hierarchy()) << "a lock in their place";
  EXPECT_EQ(first.stars[1]->color, first.star_lit);
  EXPECT_EQ(first.stars[2]->color, first.star_unlit);
  EXPECT_FALSE(first.lockmark->active_self());
  EXPECT_TRUE(Cell("1-3").lockmark->active_self());
  // A locked cell's number still reads above its lock.
  Placement& locked = Cell("1-3").object().placement();
  const Rect number = locked.find_child("number")->object().get_component<UiRect>()->screen_rect();
  for (std::string_view part : {"shackle", "body"}) {
    const Rect lock = locked.find_child("lockmark")
                          ->find_child(part)
                          ->object()
                          .get_component<UiRect>()
                          ->screen_rect();
    EXPECT_TRUE(lock.y_max() <= number.y || lock.y >= number.y_max()) << part;
  }
  Cell("1-3").Onlevelbut();
  Frames(1);
  EXPECT_EQ(world().scene_name(), "levelselecter");
  Cell("1-2").Onlevelbut();
  Frames(1);
  EXPECT_EQ(levels().current_level_name(), "1-2");
  EXPECT_EQ(world().scene_name(), "tiltlevels");
}

// "LEVELS" on a level's panels leads to the grid, on the page the player chose it from; the hub
// still opens the screen on its home panel.
TEST_F(LevelSelectTest, ALevelLeftForTheMenuComesBackToTheGrid) {
  Open("levelselecter");
  ShowGrid();
  world().send_message(Find("gridlayout"), "Onnextgroup_but");
  Cell("2-1").Onlevelbut();
  Frames(2);
  ASSERT_EQ(world().scene_name(), "tiltlevels");
  Manager().Menubut();
  Frames(70);  // past the menu's hiding of the grid
  ASSERT_EQ(world().scene_name(), "levelselecter");
  EXPECT_TRUE(Shown("gridlayout"));
  EXPECT_TRUE(Shown("select_levelui"));
  EXPECT_TRUE(Shown("group2"));
  EXPECT_FALSE(Shown("homeui"));
  EXPECT_FALSE(Shown("name_label_ui"));
  Open("levelselecter");
  Frames(70);
  EXPECT_TRUE(Shown("homeui"));
  EXPECT_FALSE(Shown("gridlayout"));
}

// The game's name stays up over the help, sound and exit pages: nothing on a page may run into
// it or into another piece of the page, on a portrait phone or a landscape window.
TEST_F(LevelSelectTest, PagesKeepClearOfTheNameAndOfEachOther) {
  auto overlap = [](const Rect& a, const Rect& b) {
    return a.x < b.x_max() && b.x < a.x_max() && a.y < b.y_max() && b.y < a.y_max();
  };
  auto rect = [](const Placement& p) { return p.object().get_component<UiRect>()->screen_rect(); };
  for (Screen screen : {Screen{720, 1280}, Screen{1280, 720}}) {
    world().screen() = screen;
    Open("levelselecter");
    const std::pair<const char*, const char*> pages[] = {
        {"helpui", "OnHelpbut"}, {"soundui", "OnSoundbut"}, {"exitui", "OnExitbut"}};
    for (const auto& [page, opens] : pages) {
      world().send_message(Find("MenuUImy"), opens);
      Frames(1);
      ASSERT_TRUE(Shown(page));
      ASSERT_TRUE(Shown("name_label_ui"));
      const std::vector<Placement*> parts = Find(page).placement().children();
      for (size_t i = 0; i < parts.size(); ++i) {
        EXPECT_FALSE(overlap(rect(*parts[i]), rect(Find("name_label_ui").placement())))
            << page << " " << parts[i]->object().name() << " on " << screen.width;
        for (size_t j = i + 1; j < parts.size(); ++j) {
          EXPECT_FALSE(overlap(rect(*parts[i]), rect(*parts[j])))
              << page << " " << parts[i]->object().name() << " / " << parts[j]->object().name();
        }
      }
      world().send_message(Find("MenuUImy"), "Onhelpback_but");
      world().send_message(Find("MenuUImy"), "Onsoundback_but");
      world().send_message(Find("MenuUImy"), "OnExit_no_but");
    }
  }
}

}  // namespace
}  // namespace pa::testing
