// The points a burst earns, floating up from it: when the score rises in a frame in which
// bubbles left the board, a label with what it rose by pops up over the burst, rises and fades.
// It reads the shooter's score and the pops' places and draws nothing else; the labels are a
// pool made by the scene, so a burst makes nothing new.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/handle.h"
#include "engine/scene/script.h"
#include "game/bubbles/BubbleManager.h"

namespace pa {

class BurstPoints : public Script {
 public:
  Ref<BubbleManager> manager;
  /// The pool, each label active with no text while free; a label's children with a text are
  /// copies under it, its outline, showing the same text.
  std::vector<Ref<TextMesh>> labels;
  /// How far a label rises (world units) over its life (seconds).
  float rise = 70;
  float lifetime = 1.1f;

  /// A bubble left the board here this frame: thrown by a burst or dropped with it.
  void note_leaving(Vec3 at, bool burst);

  void inspect(Inspector& in) const override;
  void before_first_frame() override;
  void after_every_frame() override;

 private:
  struct Shown {
    Vec3 from;
    float age = -1;  ///< < 0: free
  };
  void show(int points, Vec3 at);
  void place(size_t i);

  std::vector<Shown> shown_;
  int last_score_ = 0;
  Vec3 burst_sum_, leaving_sum_;
  int bursts_ = 0, leaving_ = 0;
  size_t next_ = 0;  ///< the label the next burst takes when none is free (the oldest)
};

}  // namespace pa
