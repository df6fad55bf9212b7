// Tells the player how many rings still keep the finish gate shut ("3 left", beside a ring
// drawn by the scene); on a level without rings its object hides itself.
#pragma once

#include "engine/scene/handle.h"
#include "engine/scene/script.h"

namespace pa {

class Text;

class Ringslabel : public Script {
 public:
  Ref<Text> label;

  void inspect(Inspector& in) const override;
  void every_frame() override;

 private:
  bool looked_ = false;  ///< the active level's ring counter has been looked for
  int shown_ = -1;       ///< the count the label shows
};

}  // namespace pa
