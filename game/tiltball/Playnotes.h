// Small labels of a play that the run manager's own labels leave out: the level's coin total
// beside the coins collected, and what the failed panel's CONTINUE does.
#pragma once

#include <string>

#include "engine/scene/handle.h"
#include "engine/scene/script.h"

namespace pa {

class Text;

/// "/ t": the coins placed in the level, beside the "COINS : c" label.
class Coinstotal : public Script {
 public:
  Ref<Text> label;

  void every_frame() override;

 private:
  int shown_ = -1;
};

/// Says where CONTINUE puts the ball: at the last checkpoint, or at the start without one.
class Continuenote : public Script {
 public:
  Ref<Text> label;

  void on_enable() override;
};

}  // namespace pa
