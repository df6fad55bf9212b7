// The tilt-ball peer's own workload built in this engine, to set beside it at any size: a
// strip of static box tiles four wide with walls along its sides (`boxes` boxes in all, 60 %
// floor), `areas` sphere triggers with scripts that count the ball and spin each frame (three
// in the ball's path), one rolling ball whose script casts a ground ray every step and pushes
// sideways while it finds ground, turning about every 50 frames, and a follow camera. Physics
// at 50 Hz, frames at 60. BM_TiltStrip reports the time per frame and the heap allocations per
// frame; BM_TiltStripPhases times the phases too (logic + physics apart, see phase_report.h).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "allocation_counter.h"
#include "engine/core/log.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/script.h"
#include "engine/scene/world.h"
#include "phase_report.h"
#include "platform/app/runtime.h"

namespace {

using namespace pa;

constexpr float kFrame = 1.0f / 60;
constexpr Vec3 kStart{0, 1, 4};

/// Counts the ball passing, spins its ring every frame.
class Ring : public Script {
 public:
  int passed = 0;
  void every_frame() override {
    placement().rotate_by(
        Quat::angle_axis(world().time().delta_time() * 2 * 57.29578f, Vec3::up()));
  }
  void on_trigger_entry(Collider& other) override {
    if (other.attached_body() != nullptr) ++passed;
  }
};

/// Pushes sideways while a ray finds ground under it, turning about every 50 frames' time.
class Roller : public Script {
 public:
  int steps = 0, grounded = 0;
  void every_step() override {
    ++steps;
    hold_ += world().time().delta_time();
    if (hold_ >= 50.0f / 60.0f) {
      hold_ = 0;
      direction_ = -direction_;
    }
    const Vec3 p = placement().position();
    RaycastHit hit;
    // From the centre: a ray that starts inside the ball does not meet it.
    if (physics().raycast(p, {0, -1, 0}, 0.7f, hit) && hit.body == nullptr) {
      ++grounded;
      object().get_component<Body>()->add_force({direction_ * 12, 0, 0});
    }
    if (p.y < -10) {
      placement().set_position(kStart);
      object().get_component<Body>()->set_velocity({});
    }
  }

 private:
  float hold_ = 0, direction_ = 1;
};

/// Follows the ball from behind and above, smoothed.
class FollowCamera : public Script {
 public:
  Ref<SceneObject> target;
  void every_frame() override {
    const Vec3 t = target->placement().position();
    const float k = std::clamp(world().time().delta_time() * 5, 0.0f, 1.0f);
    const Vec3 from = placement().position();
    placement().set_position(from + (t + Vec3{0, 6, -8} - from) * k);
    placement().look_at(t);
  }
};

struct Strip {
  std::unique_ptr<World> world;
  Roller* roller = nullptr;

  Strip(int boxes, int areas) {
    RunOptions options;
    options.headless = true;
    world = create_world(options);
    World& w = *world;
    const MeshPtr cube = meshes::primitive(Primitive::box);
    auto solid = [&](Vec3 position, Vec3 size, float yaw) {
      SceneObject& o = w.create_object("box");
      o.placement().set_position(position);
      o.placement().set_euler_angles({0, yaw, 0});
      o.add_component<BoxCollider>().set_size(size);
      o.add_component<MeshRenderer>(cube, Material(Color::white()));
    };
    const int floor = static_cast<int>(boxes * 0.6f);
    constexpr int kWidth = 4;
    const int length = (floor + kWidth - 1) / kWidth;
    for (int made = 0; made < floor; ++made) {
      solid({(made % kWidth) * 2.0f - 3, -0.25f, (made / kWidth) * 2.0f}, {2, 0.5f, 2}, 0);
    }
    const int walls = boxes - floor;
    for (int k = 0; k < walls; ++k) {
      const float side = k % 2 == 0 ? -1.0f : 1.0f;
      const float z = static_cast<float>(k / 2) * 2.0f * static_cast<float>(length) /
                      (static_cast<float>(walls) / 2.0f);
      solid({side * 4.1f, 0.5f, z}, {2, 1, 0.2f}, 90);
    }
    const MeshPtr ring_mesh = meshes::primitive(Primitive::cylinder);
    for (int i = 0; i < areas; ++i) {
      SceneObject& a = w.create_object("ring");
      const Vec3 at = i < 3 ? Vec3{(i - 1) * 2.0f, 0.6f, 4}
                            : Vec3{(i % 3 - 1) * 1.5f, 0.6f,
                                   6 + i * 2.0f * static_cast<float>(length - 3) /
                                           static_cast<float>(std::max(1, areas))};
      a.placement().set_position(at);
      auto& trigger = a.add_component<SphereCollider>();
      trigger.set_radius(0.6f);
      trigger.set_trigger(true);
      a.add_component<Ring>();
      a.add_component<MeshRenderer>(ring_mesh, Material(Color::white()));
    }
    SceneObject& ball = w.create_object("ball");
    ball.placement().set_position(kStart);
    auto& body = ball.add_component<Body>();
    body.set_mass(1);
    body.set_drag(0.1f);
    body.set_angular_drag(1);
    ball.add_component<SphereCollider>().set_radius(0.5f);
    ball.add_component<MeshRenderer>(meshes::primitive(Primitive::sphere),
                                     Material(Color::white()));
    roller = &ball.add_component<Roller>();
    SceneObject& cam = w.create_object("camera");
    cam.add_component<Camera>();
    cam.add_component<FollowCamera>().target = Ref<SceneObject>(ball);
    // Past the first fall onto the strip and every first allocation.
    for (int i = 0; i < 600; ++i) w.frame(kFrame);
  }
};

void BM_TiltStrip(benchmark::State& state, bool phases) {
  log::set_sink([](const LogRecord&) {});
  Strip strip(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  FramePhases timed;
  if (phases) strip.world->time_phases(&timed);
  const int64_t before = bench::allocations();
  const int steps = strip.roller->steps, grounded = strip.roller->grounded;
  for (auto _ : state) strip.world->frame(kFrame);
  const auto frames = static_cast<double>(state.iterations());
  state.counters["allocs_per_frame"] = double(bench::allocations() - before) / frames;
  // The ball must keep rolling on the strip for the figure to mean the peer's workload.
  state.counters["grounded_share"] =
      double(strip.roller->grounded - grounded) / double(std::max(1, strip.roller->steps - steps));
  if (phases) bench::report_phases(state, timed);
  strip.world->time_phases(nullptr);
  log::set_sink({});
}

void Sizes(benchmark::internal::Benchmark* b) {
  b->ArgNames({"boxes", "areas"})
      ->Args({34, 13})
      ->Args({800, 30})
      ->Unit(benchmark::kMicrosecond)
      ->Iterations(20000);
}
BENCHMARK_CAPTURE(BM_TiltStrip, whole, false)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_TiltStrip, phases, true)->Apply(Sizes);

}  // namespace

BENCHMARK_MAIN();
