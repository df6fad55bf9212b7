// A label that shows the score of the ride that just ended (or goes on), kept current.
#pragma once

#include <string>

#include "engine/scene/script.h"

namespace pa {

class RideScoreLabel : public Script {
 public:
  /// Put before the number, e.g. "SCORE ".
  std::string prefix;

  void inspect(Inspector& in) const override;
  void on_enable() override { refresh(); }
  void every_frame() override { refresh(); }

 private:
  void refresh();
};

}  // namespace pa
