#include "platform/headless/runtime.h"

#include "engine/core/random.h"
#include "engine/scene/static_state.h"
// Transitional: services join as their modules land.
#if __has_include("engine/anim/animation_system.h")
#include "engine/anim/animation_system.h"
#define PA_HAS_ANIM 1
#endif
#if __has_include("engine/audio/audio_system.h")
#include "engine/audio/audio_system.h"
#define PA_HAS_AUDIO 1
#endif
#if __has_include("engine/physics/physics_world.h")
#include "engine/physics/physics_world.h"
#define PA_HAS_PHYSICS 1
#endif
#if __has_include("engine/prefs/preference_store.h")
#include "engine/prefs/preference_store.h"
#define PA_HAS_PREFS 1
#endif
#if __has_include("engine/render/render_system.h")
#include "engine/render/render_system.h"
#define PA_HAS_RENDER 1
#endif
#if __has_include("engine/tween/tween_system.h")
#include "engine/tween/tween_system.h"
#define PA_HAS_TWEEN 1
#endif
#if __has_include("engine/ui/ui_system.h")
#include "engine/ui/ui_system.h"
#define PA_HAS_UI 1
#endif

namespace pa {

void install_services([[maybe_unused]] World& world) {
  // Order is frame order within each phase: UI input first, physics in the steps, then
  // animation, tweens, particles and sound after the frame hooks.
#ifdef PA_HAS_UI
  world.ensure_service<UiSystem>();
#endif
#ifdef PA_HAS_PHYSICS
  world.ensure_service<PhysicsWorld>();
#endif
#ifdef PA_HAS_ANIM
  world.ensure_service<AnimationSystem>();
#endif
#ifdef PA_HAS_TWEEN
  world.ensure_service<TweenSystem>();
#endif
#ifdef PA_HAS_RENDER
  world.ensure_service<RenderSystem>();
#endif
#ifdef PA_HAS_AUDIO
  world.ensure_service<AudioSystem>();
#endif
}

std::unique_ptr<World> create_world(const RunOptions& options) {
  static_state::reset_all();
  random().seed_with(options.seed);
  auto world = std::make_unique<World>();
  world->screen().width = options.width;
  world->screen().height = options.height;
  world->app().set_recording(options.headless || !options.screenshot.empty());
#ifdef PA_HAS_PREFS
  if (options.headless && options.data_dir.empty()) {
    world->add_service<PreferenceStore>();  // memory only: a run never touches the player's
  } else {
    world->add_service<PreferenceStore>(preference_file(options.data_dir));
  }
#endif
  install_services(*world);
  return world;
}

}  // namespace pa
