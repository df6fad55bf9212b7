// The play of a level: start, coin label, checkpoints, the fall and the respawn, pause, resume,
// restart and the way back to the menu. The finish is in Game_man_finish.cpp.
#include "game/tiltball/Game_man.h"

#include <string>

#include "engine/ads/ads_service.h"
#include "engine/audio/master_volume.h"
#include "engine/core/log.h"
#include "engine/levels/level_manager.h"
#include "engine/levels/level_sprite.h"
#include "engine/physics/body.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/inspector_ref.h"
#include "engine/scene/static_state.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics.h"
#include "game/common/log_line.h"
#include "game/common/panel_steps.h"
#include "game/common/vocabulary.h"
#include "game/tiltball/Gamelevel_config.h"

namespace pa {

int Game_man::coinsearned = 0;
int Game_man::totalcoins = 0;
Vec3 Game_man::currcheckpointpos{};
bool Game_man::checkpointcrossed = false;
bool Game_man::ftimeplayed = false;
int Game_man::runsteps = 0;
bool Game_man::runfinished = false;
bool Game_man::newbest = false;
int Game_man::bestbefore = 0;

namespace {
const static_state::Initial initial{Game_man::coinsearned,       Game_man::totalcoins,
                                    Game_man::currcheckpointpos, Game_man::checkpointcrossed,
                                    Game_man::runsteps,          Game_man::runfinished,
                                    Game_man::newbest,           Game_man::bestbefore};
constexpr std::string_view kLog = "Game_man";
constexpr float kFallDrag = 2;

void set_canvas_drawing(const Ref<SceneObject>& panel, bool on) {
  if (!panel) return;
  if (auto* canvas = panel->get_component<Canvas>()) canvas->set_drawing(on);
}

bool shown(const Ref<SceneObject>& panel) { return panel && panel->active_in_hierarchy(); }

}  // namespace

const OperationList& Game_man::operations() const {
  static const OperationList table = {
      op(msg::Ongameover, &Game_man::Ongameover),
      op(call::Gameover_effect, &Game_man::Gameover_effect),
      op("Restart_check_but", &Game_man::Restart_check_but),
      op("Restartbut", &Game_man::Restartbut),
      op("Menubut", &Game_man::Menubut),
      op("Pausebut", &Game_man::Pausebut),
      op("Resumebit", &Game_man::Resumebit),
      op("Taptocontinuebut", &Game_man::Taptocontinuebut),
      op(msg::OnFinish, &Game_man::OnFinish),
      op("OnNextlevelbut", &Game_man::OnNextlevelbut),
      op("LoadLevelSelectScreen", &Game_man::LoadLevelSelectScreen),
      op("WaitForAnimation", &Game_man::WaitForAnimation),
      op("Winanim", &Game_man::Winanim),
  };
  return table;
}

void Game_man::inspect(Inspector& in) const {
  in.field("coinsearned", coinsearned);
  in.field("totalcoins", totalcoins);
  in.field("currcheckpointpos", currcheckpointpos);
  in.field("checkpointcrossed", checkpointcrossed);
  in.field("ftimeplayed", ftimeplayed);
  in.field("runsteps", runsteps);
  in.field("runfinished", runfinished);
  in.field("newbest", newbest);
  in.field("bestbefore", bestbefore);
  in.field("spawn_place", spawn_place);
  in.field("admobman", admobman);
  in.field("bomb_time", bomb_time);
  in.field("choosensprite", choosensprite);
  in.field("completed", completed);
  in.field("g_player", g_player);
  in.field("m_cam", m_cam);
}

void Game_man::before_first_frame() {
  coinsearned = 0;
  totalcoins = 0;
  runsteps = 0;
  runfinished = false;
  newbest = false;
  bestbefore = 0;
  admobman = world().find(name::admobman);
  const std::string argument = levels().current_argument();
  // The finish display names the level being played.
  if (levelNameText) levelNameText->set_text(levels().current_level_name());
  if (argumentsText) argumentsText->set_text(argument);
  bool found = false;
  for (size_t i = 0; i < g_levels.size(); ++i) {
    SceneObject* root = g_levels[i].get();
    if (!root || root->name() != argument) continue;
    found = true;
    log::info(kLog, "activated level name = " + root->path());
    root->set_active(true);
    if (auto* config = root->get_component<Gamelevel_config>()) bomb_time = config->Bombtimertime();
    if (Placement* coins = root->placement().find_child(name::coins)) {
      totalcoins = coins->child_count();
    }
    if (levelnameui) levelnameui->text = "LEVEL : " + std::to_string(i + 1);
    Placement* spawn = root->placement().find_child(name::spawn_place);
    spawn_place = spawn ? &spawn->object() : nullptr;
    send_to(g_player, msg::Spawn_sound_play);
    PlaceBall();
  }
  // A scene opened without the level package (or with a level it does not hold) has no level.
  if (!found) log::warning(kLog, "no level root is named \"" + argument + "\"");
  if (ftimeplayed) {
    show(gamehelpui);
    ftimeplayed = false;
    world().time().set_time_scale(0);
    set_canvas_drawing(gamecntlui, false);
    show(gamecntlui);
    return;
  }
  show(gamecntlui);
  world().time().set_time_scale(1);
  show(gameui);
}

void Game_man::PlaceBall() {
  if (checkpointcrossed) {
    log::info(kLog, "Loading checkpoint");
    if (g_player) g_player->placement().set_position(currcheckpointpos);
    return;
  }
  if (g_player && spawn_place)
    g_player->placement().set_position(spawn_place->placement().position());
  log::info(kLog, "spawning at spwanpoint");
}

void Game_man::every_step() {
  if (!runfinished) ++runsteps;
  // Rebuilt only when the count changed: the label stays off the heap on a quiet step.
  if (!coinui) return;
  const LogLine text("COINS : ", coinsearned);
  if (coinui->text != std::string_view(text)) coinui->text.assign(std::string_view(text));
}

void Game_man::every_frame() {
  // An advertisement on screen takes the back key for itself.
  if (world().input().key_down(Key::Escape) && !ads().ad_on_screen()) OnBackKey();
}

void Game_man::OnBackKey() {
  if (shown(gameoverui) || shown(gamefailedui)) {
    Menubut();
  } else if (shown(pausemenu)) {
    Resumebit();
  } else if (shown(gamehelpui)) {
    Taptocontinuebut();
  } else {
    Pausebut();
  }
}

void Game_man::on_app_pause(bool paused) {
  // A phone call or the home button mid-play leaves the level paused, not running unseen.
  if (paused && shown(gameui)) Pausebut();
}

void Game_man::Oncheckpointcrossed(Vec3 checkpos) {
  currcheckpointpos = checkpos;
  checkpointcrossed = true;
}

void Game_man::Ongameover() {
  log::info(kLog, "game over");
  send_to(m_cam, msg::Stop_follow);
  if (g_player) {
    if (auto* body = g_player->get_component<Body>()) body->set_drag(kFallDrag);
  }
  call_later(call::Gameover_effect, delay::Gameover_effect);
}

void Game_man::Gameover_effect() {
  send_to(admobman, msg::Showadsnow);
  show(gamefailedui);
  hide(gameui);
  hide(gamecntlui);
  if (g_player) {
    if (auto* body = g_player->get_component<Body>()) {
      body->set_kinematic(true);
      body->set_drag(0);
    }
  }
}

void Game_man::Restart_check_but() {
  PlaceBall();
  if (g_player) {
    if (auto* body = g_player->get_component<Body>()) body->set_kinematic(false);
  }
  send_to(g_player, msg::Select_curr_rounder);
  send_to(g_player, msg::Spawn_sound_play);
  hide(gamefailedui);
  show(gamecntlui);
  show(gameui);
  send_to(m_cam, msg::Start_follow);
}

void Game_man::Restartbut() {
  checkpointcrossed = false;
  world().load_scene(world().scene_name());
}

void Game_man::Menubut() {
  checkpointcrossed = false;
  LoadLevelSelectScreen();
}

void Game_man::Pausebut() {
  world().time().set_time_scale(0);
  hide(gameui);
  hide(gamecntlui);
  show(pausemenu);
  set_master_volume(0);
}

void Game_man::Resumebit() {
  world().time().set_time_scale(1);
  show(gameui);
  show(gamecntlui);
  hide(pausemenu);
  set_master_volume(prefs().get_float(key::sound_volume));
}

void Game_man::Taptocontinuebut() {
  hide(gamehelpui);
  set_canvas_drawing(gamecntlui, true);
  world().time().set_time_scale(1);
  show(gameui);
}

}  // namespace pa
