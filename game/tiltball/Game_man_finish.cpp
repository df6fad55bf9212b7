// The finish of a level: the rating by coins collected, the level profile's stars, medal and
// completion, the finish screen's animation, and the way on to the next level or back to the
// level select screen through the level package.
#include <algorithm>

#include "engine/core/log.h"
#include "engine/levels/level_manager.h"
#include "engine/levels/level_sprite.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics.h"
#include "game/common/panel_steps.h"
#include "game/common/vocabulary.h"
#include "game/tiltball/Game_man.h"
#include "game/tiltball/MenuUImy.h"
#include "game/tiltball/run_time.h"

namespace pa {
namespace {
constexpr std::string_view kLog = "Game_man";
constexpr Color kClearWhite{1, 1, 1, 0};
constexpr Color kSolidWhite{1, 1, 1, 1};
constexpr float kFinishScreenDelay = 1;
constexpr float kAnimationWait = 5;

void fade_to(const Ref<LevelTextSprite>& text, Color target) {
  if (!text) return;
  text->set_input_events(InputEvents::none);
  text->animate_color(target, 1, EaseType::linear);
}

}  // namespace

void Game_man::OnFinish() {
  StopRunClock();
  const float c = static_cast<float>(coinsearned);
  const float t = static_cast<float>(totalcoins);
  EarnStar(profile::star_1);
  EarnMedal(profile::bronze);
  MarkLevelCompleted();
  choosensprite = other[1];
  if (t * 0.5f < c) {
    EarnStar(profile::star_2);
    EarnMedal(profile::silver);
    MarkLevelCompleted();
    choosensprite = other[2];
  }
  if (t * 0.75f < c) {
    EarnStar(profile::star_3);
    EarnMedal(profile::gold);
    MarkLevelCompleted();
    choosensprite = other[3];
  }
  WaitForFinishing();
  checkpointcrossed = false;
  if (SceneObject* adman = world().find(name::adman)) world().send_message(*adman, msg::Showads);
}

void Game_man::StopRunClock() {
  // A second entry into the finish keeps the first one's time.
  if (runfinished) return;
  runfinished = true;
  const std::string& level = levels().current_level_name();
  bestbefore = best_time_steps(level).value_or(0);
  newbest = bestbefore == 0 || runsteps < bestbefore;
  if (newbest) set_best_time(level, runsteps);
}

void Game_man::EarnStar(std::string_view name) {
  levels().profile().set_bool(levels().current_level_name(), name, true);
}

void Game_man::EarnMedal(std::string_view name) {
  levels().profile().set_string(levels().current_level_name(), profile::medal, name);
}

void Game_man::MarkLevelCompleted() {
  levels().profile().set_completed(levels().current_level_name(), true);
  completed = true;
}

Routine Game_man::WaitForFinishing() {
  co_await wait_seconds(kFinishScreenDelay);
  hide(gameui);
  if (gamecntlui) {
    if (auto* canvas = gamecntlui->get_component<Canvas>()) canvas->set_drawing(false);
  }
  show(gameoverui);
  show(finishrootui);
  PlayFinishAnimation(choosensprite.get(), completed);
}

void Game_man::PlayFinishAnimation(LevelSprite* chosenSprite, bool completed) {
  fade_to(levelNameText, kClearWhite);
  fade_to(argumentsText, kClearWhite);
  fade_to(backToMenu, kClearWhite);
  if (const Ref<LevelTextSprite>& result = completed ? levelCompletedText : levelNotCompletedText) {
    result->set_tint(kClearWhite);
    result->set_visible(true);
    result->animate_color(kSolidWhite, 1, EaseType::linear);
  }
  for (const Ref<LevelSprite>& display : other) {
    if (!display) continue;
    const std::vector<LevelSprite*> stars = sprites_below(display->object());
    display->set_input_events(InputEvents::none);
    for (LevelSprite* s : stars) s->set_input_events(InputEvents::none);
    if (display.get() == chosenSprite) continue;
    display->animate_color(kClearWhite, 0, EaseType::linear);
    for (LevelSprite* s : stars) s->animate_color(kClearWhite, 0, EaseType::linear);
  }
  if (!chosenSprite) return;
  tween::value_to(chosenSprite->object(), {.from = chosenSprite->tint(),
                                           .to = kClearWhite,
                                           .time = 0.5f,
                                           .delay = 3.0f,
                                           .easetype = EaseType::ease_in_quint,
                                           .onupdate = std::string(msg::OnTintChange)});
  const std::vector<LevelSprite*> stars = sprites_below(chosenSprite->object());
  for (size_t k = 0; k < stars.size(); ++k) {
    stars[k]->animate_move({-150.0f + 150.0f * static_cast<float>(k), 700, 0}, 1,
                           EaseType::ease_in_sine);
    stars[k]->animate_rotate({0, 0, 240}, 2, EaseType::ease_in_bounce);
  }
}

void Game_man::OnNextlevelbut() { GoOn(); }

void Game_man::GoOn() {
  LevelManager& lm = levels();
  if (lm.has_extension() && lm.can_continue()) {
    lm.continue_level();
  } else if (lm.has_next_in_group(LevelType::playable)) {
    lm.load_next_in_group(LevelType::playable);
  } else {
    LoadLevelSelectScreen();
  }
}

void Game_man::LoadLevelSelectScreen() {
  LevelManager& lm = levels();
  if (lm.find_level(scene::levelselecter)) {
    MenuUImy::backtogrid = lm.load_level(scene::levelselecter);
    return;
  }
  const LevelGroup* group = lm.find_group(lm.current_group_name());
  if (group) {
    std::vector<const LevelEntry*> screens;
    for (const LevelEntry& e : lm.configured_levels()) {
      if (e.group_id == group->id && e.type == LevelType::other) screens.push_back(&e);
    }
    std::stable_sort(screens.begin(), screens.end(),
                     [](const LevelEntry* a, const LevelEntry* b) { return a->order < b->order; });
    if (!screens.empty()) {
      MenuUImy::backtogrid = lm.load_level(screens.front()->name);
      return;
    }
  }
  log::error(kLog, "Cannot found level to get back to :-(");
}

Routine Game_man::WaitForAnimation() {
  co_await wait_seconds(kAnimationWait);
  if (!completed) {
    show(gamefailedui);
  } else {
    GoOn();
  }
}

void Game_man::Winanim() {
  if (winetextui) winetextui->set_enabled(true);
}

}  // namespace pa
