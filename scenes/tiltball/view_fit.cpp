#include "scenes/tiltball/view_fit.h"

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "game/tiltball/Follow_Targetmy.h"

namespace pa::tiltball {

void ViewFit::fit() {
  auto* camera = object().get_component<Camera>();
  if (!camera) return;
  const float aspect = camera->aspect();
  if (aspect == aspect_) return;
  aspect_ = aspect;
  const bool portrait = aspect < 1, tall = aspect < 0.5f;
  const float size = tall ? tall_width : portrait ? portrait_width : landscape_view;
  camera->letterbox = Letterbox{.world_size = {size, size}, .bars = false};
  if (auto* follow = object().get_component<Follow_Targetmy>()) {
    follow->offset = tall ? tall_offset : portrait ? portrait_offset : landscape_offset;
  }
}

}  // namespace pa::tiltball
