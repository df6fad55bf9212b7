// A 3D text showing the stored "coin" value as "coin=" and the number.
#pragma once

#include <optional>
#include <string>

#include "engine/scene/script.h"

namespace pa {

class Coin : public Script {
 public:
  void before_first_frame() override;
  void every_step() override;

 private:
  /// The value in the text now, so the text is rebuilt only when it changes; none before the
  /// first write.
  std::optional<int> shown;
};

}  // namespace pa
