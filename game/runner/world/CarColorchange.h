// Gives a car a body texture picked at random each time it is shown.
#pragma once

#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/script.h"

namespace pa {

class CarColorchange : public Script {
 public:
  /// Body textures to pick from; at least one.
  std::vector<TexturePtr> cartextures;

  void inspect(Inspector& in) const override;
  void on_enable() override;
};

}  // namespace pa
