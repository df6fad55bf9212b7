// The run manager of one play of a tilt-ball level, on "gameman": activates the level root the
// level package names, places the ball, counts coins, records checkpoints, runs the fall and
// respawn, pause and resume, restart and menu; and the finish: stars, medal and completion in
// the level profile, the finish screen's animation and the way on to the next level.
#pragma once

#include <array>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/script.h"

namespace pa {

class Text;
class LevelSprite;
class LevelTextSprite;

class Game_man : public Script {
 public:
  // Scene settings of the play.
  std::vector<Ref<SceneObject>> g_levels;  ///< every level root; the first is level 1
  Ref<SceneObject> g_player;               ///< the ball
  Ref<SceneObject> m_cam;                  ///< the camera, with its follow script
  Ref<Text> levelnameui;                   ///< "LEVEL : " and the level number
  Ref<Text> coinui;                        ///< "COINS : " and the coins collected
  Ref<SceneObject> gameui, gamecntlui, pausemenu, gamefailedui, gamehelpui;

  // Scene settings of the finish.
  Ref<LevelTextSprite> levelNameText, argumentsText, backToMenu;
  Ref<LevelTextSprite> levelCompletedText, levelNotCompletedText;
  /// Star displays: index 1, 2, 3 for one, two, three stars; the stars are the sprites below.
  std::array<Ref<LevelSprite>, 4> other;
  Ref<SceneObject> gameoverui, finishrootui;
  Ref<Text> winetextui;

  // The play across reloads of the level scene, process-wide.
  static int coinsearned;
  static int totalcoins;
  static Vec3 currcheckpointpos;
  static bool checkpointcrossed;
  // The run's clock: physics steps from the level start to the first finish entry (pauses stop
  // it; a fall and its continue count), and how that time stood against the level's best.
  static int runsteps;
  static bool runfinished;
  static bool newbest;
  static int bestbefore;  ///< the best time before this run, in steps; 0 for none

  const OperationList& operations() const override;
  void inspect(Inspector& in) const override;
  void before_first_frame() override;
  void every_frame() override;
  void every_step() override;
  void on_app_pause(bool paused) override;

  void Oncheckpointcrossed(Vec3 checkpos);
  void Ongameover();
  void Gameover_effect();
  void Restart_check_but();
  void Restartbut();
  void Menubut();
  void Pausebut();
  void Resumebit();
  void Taptocontinuebut();

  void OnFinish();
  void EarnStar(std::string_view name);
  void EarnMedal(std::string_view name);
  void MarkLevelCompleted();
  void PlayFinishAnimation(LevelSprite* chosenSprite, bool completed);
  void OnNextlevelbut();
  void LoadLevelSelectScreen();
  Routine WaitForAnimation();
  void Winanim();

  /// The next level start opens with the help overlay (`ftimeplayed`): the first level a player
  /// picks in the level select screen.
  static void show_help_at_next_start() { ftimeplayed = true; }

 private:
  static bool ftimeplayed;

  /// Puts the ball at the last checkpoint, or at the spawn place without one.
  void PlaceBall();
  /// The continue-extension, next-level, level-select rule of the next-level button.
  void GoOn();
  /// The back key, by the panel on screen.
  void OnBackKey();
  Routine WaitForFinishing();
  /// Stops the run's clock and keeps its time as the level's best when it beats it.
  void StopRunClock();

  Ref<SceneObject> spawn_place;
  Ref<SceneObject> admobman;
  float bomb_time = 0;
  Ref<LevelSprite> choosensprite;
  bool completed = false;
};

}  // namespace pa
