#include "game/runner/world/Scenery.h"

#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/render_system.h"
#include "engine/scene/inspector.h"
#include "engine/scene/world.h"

namespace pa {
namespace {

Color mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

float smooth(float t) {
  t = clamp01(t);
  return t * t * (3 - 2 * t);
}

}  // namespace

void Scenery::inspect(Inspector& in) const { in.field("distance", shown_); }

Scenery::Mood Scenery::mood_at(float z) const {
  size_t i = 0;
  while (i + 1 < moods.size() && z >= moods[i + 1].from) ++i;
  if (i + 1 >= moods.size()) return moods[i];
  const Mood &a = moods[i], &b = moods[i + 1];
  const float t = smooth((z - (b.from - kBlend)) / kBlend);
  return {a.from,
          mix(a.sky, b.sky, t),
          mix(a.ambient, b.ambient, t),
          mix(a.ground, b.ground, t),
          mix(a.sun, b.sun, t),
          a.sun_intensity + (b.sun_intensity - a.sun_intensity) * t};
}

void Scenery::after_every_frame() {
  if (!hero) return;
  const Vec3 at = hero->placement().position();
  // The horizon keeps pace with the hero, so it follows every frame; the moods change slowly.
  auto rise = [&](const Ref<SceneObject>& piece, float from) {
    if (!piece) return;
    const float up = smooth((at.z - (from - kBlend)) / kBlend);  // risen by `from`
    // Sunk out of sight it is not drawn at all.
    if (piece->active_self() != (up > 0)) piece->set_active(up > 0);
    piece->placement().set_position({0, (up - 1) * 40, at.z + horizon_ahead});
  };
  rise(hills, hills_from);
  rise(woods, woods_from);
  if (std::abs(at.z - shown_) < 1) return;
  shown_ = at.z;
  const Mood m = mood_at(at.z);
  RenderSettings& s = render().settings();
  s.ambient = m.ambient;
  s.ground_ambient = m.ground;
  s.fog.color = m.sky;
  s.clear_color = m.sky;
  for (const Ref<SceneObject>& c : cameras) {
    if (auto* camera = c ? c->get_component<Camera>() : nullptr) camera->background = m.sky;
  }
  if (auto* light = sun ? sun->get_component<Light>() : nullptr) {
    light->color = m.sun;
    light->intensity = m.sun_intensity;
  }
}

}  // namespace pa
