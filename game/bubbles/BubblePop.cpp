#include "game/bubbles/BubblePop.h"

#include <iterator>
#include <string_view>

#include "engine/render/particle_system.h"
#include "engine/scene/inspector.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/bubbles/Bubble.h"
#include "game/bubbles/BurstPoints.h"
#include "game/bubbles/FallEffect.h"

namespace pa {

void BubblePop::inspect(Inspector& in) const { in.field("falling", falling_); }

void BubblePop::every_frame() {
  if (!falling_) {
    const auto* fall = object().get_component<FallEffect>();
    if (!fall) return;
    falling_ = true;
    // A turn rate of its own from where it left the board: bubbles tumble apart, the same way
    // on every run.
    const Vec3 at = placement().position();
    const int mix = static_cast<int>(at.x * 7 + at.y * 13) & 0xff;
    spin_ = (120.0f + static_cast<float>(mix)) * ((mix & 1) ? 1.0f : -1.0f);
    // A burst throws its bubbles; a cut-off group drops.
    const bool burst = fall->initialVelocity > 0;
    if (burst) pop();
    if (SceneObject* points = world().find(kPointsName)) {
      if (auto* label = points->get_component<BurstPoints>()) label->note_leaving(at, burst);
    }
  }
  const float dt = world().time().delta_time();
  placement().set_local_euler_angles({0, 0, placement().local_euler_angles().z + spin_ * dt});
}

void BubblePop::pop() {
  const Vec3 at = placement().position();
  auto burst = [&](std::string_view name, int count) {
    SceneObject* fx = world().find(name);
    auto* ps = fx ? fx->get_component<ParticleSystem>() : nullptr;
    if (!ps) return;
    fx->placement().set_position({at.x, at.y, at.z - 1});
    ps->emit(count);
  };
  burst(kFlashName, 1);
  const auto* bubble = object().get_component<Bubble>();
  const int colour = bubble ? static_cast<int>(bubble->type) : 0;
  if (colour >= 1 && colour <= static_cast<int>(std::size(kFragmentNames))) {
    burst(kFragmentNames[colour - 1], kFragments);
  }
}

}  // namespace pa
