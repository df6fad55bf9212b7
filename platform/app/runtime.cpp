#include "platform/app/runtime.h"

#include "engine/ads/ads_service.h"
#include "engine/anim/animation_system.h"
#include "engine/audio/audio_system.h"
#include "engine/core/random.h"
#include "engine/levels/level_manager.h"
#include "engine/physics/physics_world.h"
#include "engine/prefs/preference_location.h"
#include "engine/prefs/preference_store.h"
#include "engine/render/render_system.h"
#include "engine/scene/static_state.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/ui_system.h"

namespace pa {

void install_services(World& world) {
  // Up front, so every run has them all from its first frame; their order within a phase is
  // ServiceOrder's, whatever the order here.
  world.ensure_service<UiSystem>();
  world.ensure_service<PhysicsWorld>();
  world.ensure_service<AnimationSystem>();
  world.ensure_service<TweenSystem>();
  world.ensure_service<RenderSystem>();
  world.ensure_service<AdsService>();
  world.ensure_service<AudioSystem>();
  world.ensure_service<LevelManager>();
}

std::unique_ptr<World> create_world(const RunOptions& options,
                                    std::unique_ptr<PreferenceStorage> storage) {
  static_state::reset_all();
  random().seed_with(options.seed);
  auto world = std::make_unique<World>();
  world->screen().width = options.width;
  world->screen().height = options.height;
  if (storage) {
    world->add_service<PreferenceStore>(std::move(storage));
  } else if (options.headless && options.data_dir.empty()) {
    world->add_service<PreferenceStore>();  // memory only: a run never touches the player's
  } else {
    world->add_service<PreferenceStore>(preference_file(options.data_dir));
  }
  install_services(*world);
  // Headless runs have no sound device: the mix would go nowhere.
  if (options.headless) world->service<AudioSystem>()->set_output_enabled(false);
  return world;
}

}  // namespace pa
