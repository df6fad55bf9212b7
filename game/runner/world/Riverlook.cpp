#include "game/runner/world/Riverlook.h"

#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_system.h"
#include "engine/scene/inspector.h"
#include "engine/scene/world.h"

namespace pa {

void Riverlook::inspect(Inspector& in) const {
  in.field("surface", surface);
  in.field("murk_above", murk_above);
  in.field("under", under_);
}

// After the frame hooks, so the camera has made its move.
void Riverlook::after_every_frame() {
  if (hero) {
    const Vec3 at = hero->placement().position();
    const bool above = at.y > surface;
    if (hero_above_ && !above && splash) {
      splash->placement().set_position({at.x, surface, at.z});
      if (auto* ps = splash->get_component<ParticleSystem>()) ps->emit(splash_count);
    }
    hero_above_ = above;
  }
  auto* camera = object().get_component<Camera>();
  if (!camera) return;
  RenderSettings& settings = render().settings();
  const bool under = placement().position().y < surface + murk_above;
  if (under == under_) return;
  under_ = under;
  if (auto* ps = bubbles ? bubbles->get_component<ParticleSystem>() : nullptr) {
    ps->set_emission_rate(under ? bubble_rate : 0);
  }
  if (under) {
    fog_above_ = settings.fog;
    background_above_ = camera->background;
    settings.fog = {.enabled = true, .color = murk, .start = 0, .end = murk_distance};
    camera->background = murk;
  } else {
    settings.fog = fog_above_;
    camera->background = background_above_;
  }
}

}  // namespace pa
