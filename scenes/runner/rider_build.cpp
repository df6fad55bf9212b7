// The rider and the dirt bike: the hero rides in a saddle, the bike enemies on their bikes.
#include "engine/render/mesh_builder.h"
#include "engine/scene/world.h"
#include "scenes/runner/figures.h"
#include "scenes/runner/runner_build.h"

namespace pa::runner {
SceneObject& rider_head(World& w, SceneObject& torso_top, Color helmet) {
  SceneObject& head = group(w, torso_top, "head", {0, 0.25f, 0});
  shaped(w, head, "helmet", figures::head(helmet), {});
  return head;
}

SceneObject& build_rider(World& w, SceneObject& parent, Color suit, Vec3 seat) {
  const Clips& c = runner_clips();
  SceneObject& rider = group(w, parent, "rovane", seat);
  SceneObject& torso = group(w, rider, "torso", {}, {5, 0, 0});
  shaped(w, torso, "chest", figures::torso(suit), {});
  SceneObject& arm_l = limb(w, rider, "armL", {-0.36f, 0.62f, 0}, {0.2f, 0.7f}, suit);
  SceneObject& arm_r = limb(w, rider, "armR", {0.36f, 0.62f, 0}, {0.2f, 0.7f}, suit);
  limb(w, rider, "legL", {-0.16f, 0, 0}, {0.2f, 0.8f}, colour::tyre);
  limb(w, rider, "legR", {0.16f, 0, 0}, {0.2f, 0.8f}, colour::tyre);
  static const MeshPtr glove =
      MeshBuilder().color(colour::wood).ellipsoid({0.1f, 0.11f, 0.1f}, 10).build("glove");
  shaped(w, arm_l, "glove", glove, {0, -0.72f, 0});
  SceneObject& hand = group(w, arm_r, "hand", {0, -0.72f, 0});
  shaped(w, hand, "fist", glove, {});
  group(w, hand, "weponpos");

  // Riding idle is the first clip, so the rider plays it whenever shown.
  add_clips(rider,
            {c.bike_idle1, c.right_punch, c.left_punch, c.right_kick, c.left_kick, c.head_down,
             c.left_hit, c.right_hit},
            true);
  return rider;
}

SceneObject& build_bike(World& w, SceneObject& parent, Color paint) {
  const Clips& c = runner_clips();
  SceneObject& bike = group(w, parent, "dirtbike");
  SceneObject& chassis = group(w, bike, "chassis");
  shaped(w, chassis, "frame", figures::bike_frame(paint), {});
  wheel(w, chassis, "frontwheel", {0, 0.4f, 0.95f}, 0.4f);
  wheel(w, chassis, "rearwheel", {0, 0.4f, -0.75f}, 0.4f);
  add_clips(bike, {c.bike_wheele}, false);
  return bike;
}

}  // namespace pa::runner
