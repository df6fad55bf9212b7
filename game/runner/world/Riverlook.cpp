#include "game/runner/world/Riverlook.h"

#include <algorithm>
#include <cmath>

#include "engine/core/interpolate.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_system.h"
#include "engine/scene/inspector.h"
#include "engine/scene/world.h"

namespace pa {
namespace {

ParticleSystem* particles(const Ref<SceneObject>& o) {
  return o ? o->get_component<ParticleSystem>() : nullptr;
}

}  // namespace

void Riverlook::inspect(Inspector& in) const {
  in.field("surface", surface);
  in.field("murk_above", murk_above);
  in.field("under", under_);
}

float Riverlook::veil_cover(float height) const {
  const float fade = std::max(veil_fade, 1e-3f);
  if (height > veil_full) return std::clamp(1 - (height - veil_full) / fade, 0.0f, 1.0f);
  if (height < veil_clear) return std::clamp(1 - (veil_clear - height) / fade, 0.0f, 1.0f);
  return 1;
}

// After the frame hooks, so the camera has made its move.
void Riverlook::after_every_frame() {
  if (hero) {
    const Vec3 at = hero->placement().position();
    const bool above = at.y > surface;
    if (hero_above_ && !above && splash) {
      splash->placement().set_position({at.x, surface, at.z});
      if (auto* ps = particles(splash)) ps->emit(splash_count);
    }
    hero_above_ = above;
    if (auto* ps = particles(trail)) {
      // Air leaves the hero and his horse as they sink, rising behind them.
      if (!above) trail->placement().set_position(at + Vec3{0, 1, 0});
      ps->set_emission_rate(above ? 0 : trail_rate);
    }
  }
  const float height = placement().position().y;
  if (Image* foam = veil.get()) {
    const float cover = veil_cover(height);
    foam->set_enabled(cover > 0);
    foam->color = Color::white().with_alpha(cover * cover * (3 - 2 * cover));
    // Square repeats of the foam over the screen, streaming up as the camera goes down.
    const Screen& screen = world().screen();
    if (const Texture* t = foam->sprite.texture.get(); t && screen.height > 0) {
      const float tall = veil_tiles * static_cast<float>(t->height());
      const float wide =
          tall * static_cast<float>(screen.width) / static_cast<float>(screen.height);
      foam->sprite.rect = {0, height * static_cast<float>(t->height()) * 0.4f, wide, tall};
    }
  }
  const bool under = height < surface + murk_above;
  if (under != under_) dive(under);
  if (under_) follow_down(height);
}

void Riverlook::dive(bool under) {
  under_ = under;
  auto* camera = object().get_component<Camera>();
  if (depths) depths->set_active(under);
  if (auto* ps = particles(bubbles)) ps->set_emission_rate(under ? bubble_rate : 0);
  if (!camera) return;
  RenderSettings& settings = render().settings();
  if (under) {
    fog_above_ = settings.fog;
    background_above_ = camera->background;
    settings.fog = {.enabled = true, .color = murk, .start = murk_start, .end = murk_end};
  } else {
    settings.fog = fog_above_;
    camera->background = background_above_;
  }
}

void Riverlook::follow_down(float height) {
  // The murk darkens with depth; the view fades into it, so the far walls go with it.
  const float depth = std::clamp((surface - height) / std::max(deep_below, 1e-3f), 0.0f, 1.0f);
  const Color c = lerp(murk, deep_murk, depth);
  render().settings().fog.color = c;
  if (auto* camera = object().get_component<Camera>()) camera->background = c;
  if (!channel || channel_length <= 0) return;
  // The lengths are alike, so moving them down by whole lengths shows the same walls; they are
  // kept starting above the camera's view, the last one ending past where the murk hides them.
  const float margin = 9;
  const float lengths = std::floor((channel_top - (height + margin)) / channel_length);
  const float drop = std::max(0.0f, lengths) * channel_length;
  Placement& p = channel->placement();
  if (p.local_position().y != channel_top - drop) p.set_local_position({0, channel_top - drop, 0});
}

}  // namespace pa
