// The ghost of a level's best run: every run is recorded, a pose per physics step from the level
// start until the run's clock stops at the finish, and the fastest one is kept in the level
// profile ("ghost") with the hash of the level file it was made on. The next play of the level
// replays it on this object, a translucent ball with no collider, body or tag: nothing the
// rules or the other scripts see changes. A recording made on another version of the level
// file, or damaged, is dropped with a log line.
//
// A run is kept when it is faster than the kept one, or when the level has none that plays (so
// after a change of the level the ghost is the best run since). The player can switch the
// ghost off in the level menu's settings; runs are recorded all the same.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/scene/script.h"
#include "game/tiltball/ghost_track.h"

namespace pa {

class MeshRenderer;

/// Whether the player wants the ghost shown (the setting, on until switched off).
bool ghost_wanted();
/// Switches the ghost on or off for the levels played from now on.
void set_ghost_wanted(bool wanted);

class Ghostrun : public Script {
 public:
  struct LevelText {
    std::string level;  ///< the level's name in the level configuration
    uint64_t hash = 0;  ///< of its level file's text
  };
  Ref<SceneObject> ball;         ///< whose runs are recorded
  Ref<MeshRenderer> look;        ///< the translucent ball, below this object
  std::vector<LevelText> files;  ///< every level this scene plays
  float alpha = 0.55f;           ///< the look's alpha while it plays
  float fade_time = 0.5f;        ///< seconds to fade in at the start and out at the end

  void inspect(Inspector& in) const override;
  void before_first_frame() override;
  void every_step() override;
  void every_frame() override;

  /// The recording being made of this run (tests, the benchmark).
  const GhostWriter& recording() const { return writer_; }
  /// Whether a kept run is being replayed.
  bool playing() const { return playing_; }

 private:
  void record();
  void keep_run();
  void show(const GhostPose& pose);

  std::string level_;
  bool known_ = false;  ///< the current level is one of `files`
  uint64_t hash_ = 0;
  GhostWriter writer_;
  GhostReader reader_;
  int kept_steps_ = 0;  ///< of the kept recording that plays; 0 for none
  float roll_ = 0;
  bool playing_ = false;
  bool kept_ = false;  ///< this run was looked at for keeping
  float shown_ = 0;    ///< how far the look has faded in, 0 to 1
};

}  // namespace pa
