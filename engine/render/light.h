// Lights: a directional sun or a point light with a range.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace pa {

enum class LightType { directional, point };

/// A directional light shines along its object's forward axis; a point light from its position.
class Light : public Component {
 public:
  LightType type = LightType::directional;
  Color color = Color::white();
  /// Multiplies the colour; 0 gives no light.
  float intensity = 1;
  /// Reach of a point light in world units.
  float range = 10;

  bool visible() const { return active_and_enabled() && intensity > 0; }
  void inspect(Inspector& in) const override;

 protected:
  void on_attach() override;
  void on_detach() override;
};

}  // namespace pa
