// Every screen of every game, on the smallest and a tall phone and a desktop window, upright and
// on its side: each control a finger can reach is at least 48 density-independent pixels (a CSS
// pixel in the browser) both ways, lies on the screen and overlaps no other; every text drawn is
// at least 14 of them high, its letters (laid out as the renderer lays them out) lie on the
// screen, keep clear of every other text and of every control they are not part of.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "engine/levels/level_manager.h"
#include "engine/prefs/preference_store.h"
#include "engine/ui/graphics.h"
#include "engine/ui/ui_system.h"
#include "game/runner/hero/Playercntl.h"
#include "game/tiltball/Game_man.h"
#include "platform/gles/ui_text.h"
#include "support/world_test.h"

namespace pa::testing {
namespace {

struct Phone {
  const char* name;
  int width, height;  ///< CSS pixels, upright
  float ratio;        ///< device pixels per CSS pixel
};
constexpr Phone kPhones[] = {{"360x640", 360, 640, 2},
                             {"390x844", 390, 844, 3},
                             {"430x932", 430, 932, 3},
                             {"a 720x1280 window", 720, 1280, 1}};
constexpr float kLeastControl = 48;
constexpr float kLeastText = 14;
/// Two texts closer than this read as one: about a space of the smallest text.
constexpr float kLeastGap = 4;
constexpr float kCssDpi = 160;  // the dots per inch of one CSS pixel, as the browser reports it

bool covers(const Rect& o, const Rect& r) {
  return o.x <= r.x && o.y <= r.y && o.x_max() >= r.x_max() && o.y_max() >= r.y_max();
}

/// The part two boxes share, empty (zero or less either way) when they are apart.
Rect common_part(const Rect& a, const Rect& b) {
  const float x = std::max(a.x, b.x), y = std::max(a.y, b.y);
  return {x, y, std::min(a.x_max(), b.x_max()) - x, std::min(a.y_max(), b.y_max()) - y};
}

Rect grown(const Rect& r, float by) {
  return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by};
}

/// Whether a picture drawn after item `below` and before item `above` covers `area` with at
/// least `alpha`: a panel between two things keeps them apart.
bool covered_between(const std::vector<UiDrawItem>& items, size_t below, size_t above,
                     const Rect& area, float alpha) {
  for (size_t k = below + 1; k < above && k < items.size(); ++k) {
    if (dynamic_cast<const Image*>(items[k].graphic) && items[k].color.a >= alpha &&
        covers(items[k].rect, area)) {
      return true;
    }
  }
  return false;
}

/// Whether an opaque picture drawn after item `i` covers it whole.
bool hidden_under(const std::vector<UiDrawItem>& items, size_t i) {
  return covered_between(items, i, items.size(), items[i].rect, 0.8f);
}

/// Whether `o` is `control` or lies inside it (a button's label).
bool part_of(const SceneObject& o, const SceneObject& control) {
  for (const Placement* p = &o.placement(); p; p = p->parent())
    if (&p->object() == &control) return true;
  return false;
}

std::string quoted(const Text& text) {
  return "\"" + text.text + "\" (" + text.object().name() + ")";
}

class EveryScreen : public WorldTest {
 protected:
  /// A player closes an advertisement over the screen before pressing anything else.
  void Click(std::string_view name) {
    if (world().find("HouseAd") && name != "Close") Click("Close");
    ASSERT_TRUE(ui().click(name)) << name;
    Frames(2);
  }
  void Show(std::string_view name, bool shown = true) {
    for (const auto& o : world().objects())
      if (!o->destroyed() && o->name() == name) o->set_active(shown);
    Frames(1);
  }
  /// Checks the screen on every phone both ways; `what` names it in failures.
  void Check(const std::string& what) {
    const Screen before = world().screen();
    for (const Phone& phone : kPhones) {
      for (bool turned : {false, true}) {
        const float ratio = phone.ratio;
        Screen& s = world().screen();
        s.width = static_cast<int>((turned ? phone.height : phone.width) * ratio);
        s.height = static_cast<int>((turned ? phone.width : phone.height) * ratio);
        s.dpi = kCssDpi * ratio;
        Frames(2);
        CheckNow(what + " on " + phone.name + (turned ? " turned" : ""), ratio);
      }
    }
    world().screen() = before;
    Frames(2);
  }

 private:
  void CheckNow(const std::string& where, float ratio) {
    const std::vector<ReachableControl> controls = ui().reachable_controls();
    EXPECT_FALSE(controls.empty()) << where;
    const Rect screen{0, 0, static_cast<float>(world().screen().width),
                      static_cast<float>(world().screen().height)};
    for (size_t i = 0; i < controls.size(); ++i) {
      const Rect& r = controls[i].rect;
      const std::string name = controls[i].object->name();
      EXPECT_GE(r.width / ratio, kLeastControl - 0.01f) << name << " wide, " << where;
      EXPECT_GE(r.height / ratio, kLeastControl - 0.01f) << name << " high, " << where;
      EXPECT_TRUE(r.x >= -0.5f && r.y >= -0.5f && r.x_max() <= screen.width + 0.5f &&
                  r.y_max() <= screen.height + 0.5f)
          << name << " leaves the screen, " << where;
      for (size_t j = i + 1; j < controls.size(); ++j) {
        const Rect& o = controls[j].rect;
        const float w = std::min(r.x_max(), o.x_max()) - std::max(r.x, o.x);
        const float h = std::min(r.y_max(), o.y_max()) - std::max(r.y, o.y);
        EXPECT_FALSE(w > 0.5f && h > 0.5f)
            << name << " overlaps " << controls[j].object->name() << ", " << where;
      }
    }
    const std::vector<UiDrawItem>& items = ui().draw_list();
    for (size_t i = 0; i < items.size(); ++i) {
      const auto* text = dynamic_cast<const Text*>(items[i].graphic);
      if (!text || text->text.empty() || items[i].color.a < 0.05f) continue;
      if (hidden_under(items, i)) continue;
      EXPECT_GE(text->font_size * items[i].scale / ratio, kLeastText - 0.01f)
          << quoted(*text) << ", " << where;
    }
    CheckLetters(where, ratio, screen, controls);
  }

  struct Letters {
    size_t item;  ///< in the draw list
    const Text* text;
    std::vector<Rect> lines;
  };

  /// The letters of every text a player sees: on the screen, clear of other texts (unless a
  /// panel lies between them) and of the controls they do not belong to.
  void CheckLetters(const std::string& where, float ratio, const Rect& screen,
                    const std::vector<ReachableControl>& controls) {
    const std::vector<UiDrawItem>& items = ui().draw_list();
    std::vector<Letters> seen;
    for (size_t i = 0; i < items.size(); ++i) {
      const auto* text = dynamic_cast<const Text*>(items[i].graphic);
      if (!text || text->text.empty() || items[i].color.a < 0.05f || hidden_under(items, i)) {
        continue;
      }
      seen.push_back({i, text, ink_.lines(*text, items[i])});
      for (const Rect& line : seen.back().lines) {
        EXPECT_TRUE(covers(grown(screen, 0.5f), line))
            << quoted(*text) << " leaves the screen, " << where;
      }
    }
    const float gap = kLeastGap * ratio / 2;
    for (size_t a = 0; a < seen.size(); ++a) {
      for (size_t b = a + 1; b < seen.size(); ++b) {
        for (const Rect& la : seen[a].lines) {
          for (const Rect& lb : seen[b].lines) {
            const Rect shared = common_part(grown(la, gap), grown(lb, gap));
            if (shared.width <= 0 || shared.height <= 0) continue;
            if (covered_between(items, seen[a].item, seen[b].item, shared, 0.5f)) continue;
            ADD_FAILURE() << quoted(*seen[a].text) << " runs into " << quoted(*seen[b].text) << ", "
                          << where;
          }
        }
      }
    }
    for (const ReachableControl& control : controls) {
      size_t at = items.size();  // the control's picture in the draw list
      for (size_t i = 0; i < items.size() && at == items.size(); ++i)
        if (&items[i].graphic->object() == control.object) at = i;
      for (const Letters& l : seen) {
        if (part_of(l.text->object(), *control.object)) continue;
        for (const Rect& line : l.lines) {
          const Rect shared = common_part(line, control.rect);
          if (shared.width <= 0.5f || shared.height <= 0.5f) continue;
          if (at < items.size() &&
              covered_between(items, std::min(at, l.item), std::max(at, l.item), shared, 0.5f)) {
            continue;
          }
          ADD_FAILURE() << quoted(*l.text) << " lies on " << control.object->name() << ", "
                        << where;
        }
      }
    }
  }

  gles::UiTextInk ink_;
};

TEST_F(EveryScreen, TheHub) {
  ASSERT_TRUE(world().load_scene_now("hub"));
  Frames(2);
  Check("hub");
}

TEST_F(EveryScreen, TheRunnersMenusRideAndGameOver) {
  ASSERT_TRUE(world().load_scene_now("varnak1"));
  Frames(2);
  Check("runner home");
  for (auto [open, back, what] : {std::tuple{"Optionb", "Homeb", "runner options"},
                                  {"Helpb", "Homeb", "runner help"},
                                  {"Topb", "Homeb", "runner best score"},
                                  {"Storeb", "Homeb", "runner store"},
                                  {"Showquitui", "QuitNobut", "runner quit"}}) {
    Click(open);
    Check(what);
    Click(back);
  }
  Click("Storeb");
  Click("Getmoreb");
  Check("runner get coins");
  Click("Storeb");
  prefs().set_int("totalcoin", 0);
  Click("OnBuybut");
  ASSERT_TRUE(Shown("coinshort"));
  Check("runner not enough coins");
  Click("Exitcoinshort");
  Click("Homeb");

  Click("Rollcamcon");
  ASSERT_TRUE(RunUntil([&] { return Shown("gameui"); }, 1200));
  Check("runner ride");
  Click("Pauseg");
  Check("runner pause");
  Click("Startcount");
  Check("runner resume count");
  Frames(200);
  Show("gameui", false);
  Show("goverui");
  Check("runner game over");
  prefs().set_int("totallifesaver", 0);
  Click("savemebut");
  Check("runner game over, no life saver left");
}

TEST_F(EveryScreen, TheHouseAdvertisement) {
  ASSERT_TRUE(world().load_scene_now("varnak1"));
  Frames(90);  // the first card loads
  Click("Optionb");
  world().send_message(Find("Admobman"), "Showads");
  Frames(2);
  ASSERT_TRUE(Shown("HouseAd"));
  Check("house advertisement");
}

TEST_F(EveryScreen, TheTiltBallMenuAndLevel) {
  ASSERT_TRUE(levels().load_level("levelselecter"));
  Frames(2);
  Check("tilt-ball home");
  for (auto [open, back, what] :
       {std::tuple{"OnHelpbut", "Onhelpback_but", "tilt-ball help"},
        {"OnSoundbut", "Onsoundback_but", "tilt-ball sound"},
        {"OnExitbut", "OnExit_no_but", "tilt-ball exit question"},
        {"Onplay_but", "Onselectlevel_back_but", "tilt-ball level select"}}) {
    Click(open);
    Check(what);
    Click(back);
  }
  Click("Onplay_but");
  Click("level1-1");
  Check("tilt-ball first level's help");
  Click("Taptocontinuebut");
  Check("tilt-ball level with its hint");
  Click("Pausebut");
  Check("tilt-ball pause");
  Click("Resumebit");
  world().send_message(Find("gameman"), "Ongameover");
  Frames(150);
  Check("tilt-ball failed");
  Click("Restart_check_but");
  world().send_message(Find("gameman"), "OnFinish");
  Frames(330);  // the finish at rest
  Check("tilt-ball finish");
}

TEST_F(EveryScreen, TheTiltBallDisplayAtItsWidest) {
  // The last level has the longest number and the most coins, all of them taken.
  ASSERT_TRUE(levels().load_level("3-6"));
  Frames(3);
  ASSERT_TRUE(Shown("gameui"));
  Game_man::coinsearned = Game_man::totalcoins;
  Frames(2);
  Check("tilt-ball level 24, every coin taken");
}

TEST_F(EveryScreen, TheBubbleShooter) {
  ASSERT_TRUE(world().load_scene_now("bubbles"));
  Frames(2);
  Check("bubbles with its hint");
  Click("Opendialog");
  Check("bubbles help");
}

}  // namespace
}  // namespace pa::testing
