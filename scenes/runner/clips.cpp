// The runner's animation clips. Paths name the animated children of each player's object:
// the rider rig ("torso", "armL", "armR", "legL", "legR"), the horse rig ("rig", legs), the
// bike's "chassis", the melee enemy's "bodymesh" and "weapon", the hammer's "swing".
#include <initializer_list>
#include <utility>

#include "engine/anim/animation_player.h"
#include "scenes/runner/runner_build.h"

namespace pa::runner {
namespace {

using EulerKeys = std::initializer_list<std::pair<float, Vec3>>;

struct ClipBuilder {
  std::shared_ptr<AnimationClip> clip;
  ClipBuilder(std::string_view name, float length, WrapMode wrap = WrapMode::once)
      : clip(std::make_shared<AnimationClip>(std::string(name), length, wrap)) {}
  ClipBuilder& euler(std::string_view path, EulerKeys keys) {
    for (auto& [t, e] : keys) clip->add_euler_key(path, t, e, KeyShape::smooth);
    return *this;
  }
  ClipBuilder& move(std::string_view path, EulerKeys keys) {
    for (auto& [t, p] : keys) clip->add_position_key(path, t, p, KeyShape::smooth);
    return *this;
  }
  ClipBuilder& scale(std::string_view path, EulerKeys keys) {
    for (auto& [t, s] : keys) clip->add_scale_key(path, t, s, KeyShape::smooth);
    return *this;
  }
  operator Clip() const { return clip; }
};

constexpr Vec3 kHandlebars{-65, 0, 0};  // arms reaching forward to the bars

/// A rider's swing to one side: `limb` turns out to `side` and back.
Clip swing(std::string_view name, std::string_view limb, float side, float length) {
  return ClipBuilder(name, length)
      .euler(limb, {{0, kHandlebars}, {length * 0.4f, {-20, 0, side}}, {length, kHandlebars}})
      .euler("torso", {{0, {5, 0, 0}}, {length * 0.4f, {5, 0, -side * 0.2f}}, {length, {5, 0, 0}}});
}

Clips make() {
  Clips c;
  // The hero root: the whole model rises and lands.
  c.player_go_up = ClipBuilder("player go up", 1.8f)
                       .move("model", {{0, {0, 0, 0}}, {0.8f, {0, 4, 0}}, {1.8f, {0, 0, 0}}});
  // The crash: the fallen horse slides to a stop, the rider tumbles onto the road ahead.
  c.wreck_tumble =
      ClipBuilder("wreck tumble", 0.7f)
          .move("fallenhorse",
                {{0, {0, 0.6f, -0.6f}}, {0.35f, {0, 0.1f, 0.3f}}, {0.7f, {0, 0, 0.5f}}})
          .euler("fallenhorse", {{0, {0, 0, -45}}, {0.35f, {0, 5, -8}}, {0.7f, {0, 10, 0}}})
          .move("thrownrider",
                {{0, {0, 1.8f, 0}}, {0.35f, {0.6f, 1.2f, 2.2f}}, {0.7f, {0.9f, 0, 3.4f}}})
          .euler("thrownrider", {{0, {-60, 0, 0}}, {0.35f, {-200, 20, 0}}, {0.7f, {-360, 35, 0}}});
  // Character: cape flutter and a duck.
  c.varnakidle1 = ClipBuilder("varnakidle1", 1, WrapMode::loop)
                      .euler("cape", {{0, {15, 0, 0}}, {0.5f, {35, 0, 0}}, {1, {15, 0, 0}}})
                      .euler("head", {{0, {0, -6, 0}}, {0.5f, {0, 6, 0}}, {1, {0, -6, 0}}});
  c.varnakcrouch =
      ClipBuilder("varnakcrouch", 1)
          .move("head", {{0, {0, 0.25f, 0}}, {0.3f, {0, 0.05f, 0.1f}}, {1, {0, 0.25f, 0}}});
  // Horse.
  c.horse_galloping =
      ClipBuilder("horse_galloping", 0.5f, WrapMode::loop)
          .euler("rig/legFL", {{0, {35, 0, 0}}, {0.25f, {-35, 0, 0}}, {0.5f, {35, 0, 0}}})
          .euler("rig/legBR", {{0, {35, 0, 0}}, {0.25f, {-35, 0, 0}}, {0.5f, {35, 0, 0}}})
          .euler("rig/legFR", {{0, {-35, 0, 0}}, {0.25f, {35, 0, 0}}, {0.5f, {-35, 0, 0}}})
          .euler("rig/legBL", {{0, {-35, 0, 0}}, {0.25f, {35, 0, 0}}, {0.5f, {-35, 0, 0}}})
          .move("rig", {{0, {0, 0, 0}},
                        {0.125f, {0, 0.12f, 0}},
                        {0.25f, {0, 0, 0}},
                        {0.375f, {0, 0.12f, 0}},
                        {0.5f, {0, 0, 0}}});
  c.horse_jump =
      ClipBuilder("horse_jump", 0.8f)
          .move("rig", {{0, {0, 0, 0}}, {0.4f, {0, 1.4f, 0}}, {0.8f, {0, 0, 0}}})
          .euler("rig",
                 {{0, {0, 0, 0}}, {0.2f, {-15, 0, 0}}, {0.6f, {10, 0, 0}}, {0.8f, {0, 0, 0}}});
  c.horse_death = ClipBuilder("horse_death", 1)
                      .euler("rig", {{0, {0, 0, 0}}, {1, {0, 0, 90}}})
                      .move("rig", {{0, {0, 0, 0}}, {1, {0, -0.4f, 0}}});
  c.neck_rotate = ClipBuilder("neck rotate", 0.8f)
                      .euler("neck", {{0, {-30, 0, 0}}, {0.4f, {20, 0, 0}}, {0.8f, {-30, 0, 0}}});
  c.nechcolanim =
      ClipBuilder("nechcolanim", 0.8f)
          .move("", {{0, {0, 1.4f, 0.7f}}, {0.4f, {0, 1.0f, 0.9f}}, {0.8f, {0, 1.4f, 0.7f}}});
  c.bodycolanim = ClipBuilder("bodycolanim", 0.8f)
                      .move("", {{0, {0, 0.9f, 0}}, {0.4f, {0, 2.3f, 0}}, {0.8f, {0, 0.9f, 0}}});
  // Mount.
  c.bike_wheele = ClipBuilder("bike _wheele", 0.8f)
                      .euler("chassis", {{0, {0, 0, 0}}, {0.3f, {-22, 0, 0}}, {0.8f, {0, 0, 0}}})
                      .move("chassis", {{0, {0, 0, 0}}, {0.3f, {0, 0.35f, 0}}, {0.8f, {0, 0, 0}}});
  // Rider.
  c.bike_idle1 = ClipBuilder("bike _idle1", 1, WrapMode::loop)
                     .euler("torso", {{0, {5, 0, 0}}, {0.5f, {9, 0, 0}}, {1, {5, 0, 0}}})
                     .euler("armL", {{0, kHandlebars}, {1, kHandlebars}})
                     .euler("armR", {{0, kHandlebars}, {1, kHandlebars}})
                     .euler("legL", {{0, {-40, 0, 0}}, {1, {-40, 0, 0}}})
                     .euler("legR", {{0, {-40, 0, 0}}, {1, {-40, 0, 0}}});
  c.right_punch = swing("right _punch", "armR", 95, 0.4f);
  c.left_punch = swing("left _punch", "armL", -95, 0.4f);
  c.right_kick = swing("right _kick", "legR", 75, 0.5f);
  c.left_kick = swing("left _kick", "legL", -75, 0.5f);
  c.head_down = ClipBuilder("head_down", 0.2f)
                    .euler("torso", {{0, {5, 0, 0}}, {0.1f, {30, 0, 0}}, {0.2f, {5, 0, 0}}});
  c.left_hit = ClipBuilder("left _hit", 0.4f)
                   .euler("torso", {{0, {5, 0, 0}}, {0.15f, {-10, 0, -22}}, {0.4f, {5, 0, 0}}});
  c.right_hit = ClipBuilder("right _hit", 0.4f)
                    .euler("torso", {{0, {5, 0, 0}}, {0.15f, {-10, 0, 22}}, {0.4f, {5, 0, 0}}});
  // Melee enemy.
  c.run = ClipBuilder("run", 0.6f, WrapMode::loop)
              .euler("bodymesh/legL", {{0, {35, 0, 0}}, {0.3f, {-35, 0, 0}}, {0.6f, {35, 0, 0}}})
              .euler("bodymesh/legR", {{0, {-35, 0, 0}}, {0.3f, {35, 0, 0}}, {0.6f, {-35, 0, 0}}})
              .euler("bodymesh/armL", {{0, {-30, 0, 0}}, {0.3f, {30, 0, 0}}, {0.6f, {-30, 0, 0}}});
  c.attack1 =
      ClipBuilder("attack1", 0.7f, WrapMode::loop)
          .euler("weapon", {{0, {-70, 0, 0}}, {0.35f, {60, 0, 0}}, {0.7f, {-70, 0, 0}}})
          .euler("bodymesh/armR", {{0, {-150, 0, 0}}, {0.35f, {-20, 0, 0}}, {0.7f, {-150, 0, 0}}});
  c.die2 = ClipBuilder("die2", 1.2f)
               .euler("bodymesh", {{0, {0, 0, 0}}, {1.2f, {-90, 0, 0}}})
               .move("bodymesh", {{0, {0, 0, 0}}, {1.2f, {0, 0.3f, 0}}});
  // Bike enemy's hand winds up; the hammer swings.
  c.smhand1 = ClipBuilder("smhand1", 0.8f)
                  .scale("", {{0, {1, 1, 1}}, {0.6f, {1.8f, 1.8f, 1.8f}}, {0.8f, {1, 1, 1}}});
  c.snowmanattack1 =
      ClipBuilder("snowmanattack1", 0.9f)
          .euler("swing",
                 {{0, {0, 0, 0}}, {0.3f, {0, 0, -35}}, {0.55f, {0, 0, 100}}, {0.9f, {0, 0, 0}}});
  return c;
}

}  // namespace

AnimationPlayer& add_clips(SceneObject& o, std::initializer_list<Clip> clips, bool autoplay) {
  auto& anim = o.add_component<AnimationPlayer>();
  for (const Clip& c : clips) anim.add_clip(c);
  anim.play_automatically = autoplay;
  return anim;
}

const Clips& runner_clips() {
  static const Clips clips = make();
  return clips;
}

}  // namespace pa::runner
