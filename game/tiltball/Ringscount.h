// The parent of a level's rings: counts them at start and opens the finish gate once every one
// has been passed.
#pragma once

#include "engine/scene/script.h"

namespace pa {

class Ringscount : public Script {
 public:
  /// Rings still to pass in the active level; shared by the rings that count it down.
  static int countrings;

  void inspect(Inspector& in) const override;
  void before_first_frame() override;
  void every_frame() override;

 private:
  bool canplay = true;
};

}  // namespace pa
