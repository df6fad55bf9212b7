// One physics step of a busy scene: 200 static boxes, 50 kinematic boxes moved every step,
// 20 triggers and a dynamic ball. Reports the time per step and the heap allocations per step
// once the scene is warmed up (global operator new, which also feeds the engine's Bullet pool).
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "allocation_counter.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/world.h"

namespace {

using namespace pa;

constexpr float kStep = GameTime::kStep;

struct Scene {
  std::vector<SceneObject*> movers;
  Body* ball = nullptr;
  int step = 0;

  explicit Scene(World& world) {
    // A 20 × 10 floor of tiles, a little apart so the ball keeps crossing seams.
    for (int i = 0; i < 200; ++i) {
      SceneObject& tile = world.create_object("tile");
      tile.placement().set_position({(i % 20) * 2.0f - 19, -0.1f, (i / 20) * 2.0f - 9});
      tile.add_component<BoxCollider>().set_size({1.95f, 0.2f, 1.95f});
    }
    for (int i = 0; i < 20; ++i) {
      SceneObject& gate = world.create_object("gate");
      gate.placement().set_position({(i % 10) * 4.0f - 18, 1, (i / 10) * 8.0f - 4});
      auto& c = gate.add_component<BoxCollider>();
      c.set_size({1.5f, 1.5f, 1.5f});
      c.set_trigger(true);
    }
    for (int i = 0; i < 50; ++i) {
      SceneObject& mover = world.create_object("mover");
      mover.add_component<Body>().set_kinematic(true);
      mover.add_component<BoxCollider>().set_size({0.5f, 0.5f, 0.5f});
      movers.push_back(&mover);
    }
    move_kinematic();
    SceneObject& o = world.create_object("ball");
    o.placement().set_position({6, 0.5f, 0});
    ball = &o.add_component<Body>();
    ball->set_velocity({0, 0, 6});
    o.add_component<SphereCollider>().set_radius(0.5f);
  }

  // The ball is pulled towards the middle, so it keeps rolling in wide loops over the seams.
  void push_ball() {
    Vec3 p = ball->placement().position();
    ball->add_force(Vec3{-p.x, 0, -p.z}, ForceMode::acceleration);
  }

  // Each mover circles its own centre through the gates; the motion repeats every 200 steps.
  void move_kinematic() {
    float phase = (step % 200) * (2 * kPi / 200);
    for (size_t i = 0; i < movers.size(); ++i) {
      float a = phase + static_cast<float>(i);
      Vec3 centre{(i % 10) * 4.0f - 18, 1, (i / 10) * 4.0f - 8};
      movers[i]->placement().set_position(centre + Vec3{std::cos(a) * 1.5f, 0, std::sin(a) * 1.5f});
    }
    ++step;
  }
};

void BM_PhysicsStep(benchmark::State& state) {
  World world;
  Scene scene(world);
  PhysicsWorld& physics = world.ensure_service<PhysicsWorld>();
  // Warm up over several periods of the motion so every pair has been met once.
  for (int i = 0; i < 1000; ++i) {
    scene.move_kinematic();
    scene.push_ball();
    physics.on_step(kStep);
  }
  int64_t before = pa::bench::allocations();
  for (auto _ : state) {
    scene.move_kinematic();
    scene.push_ball();
    physics.on_step(kStep);
  }
  state.counters["allocs_per_step"] = benchmark::Counter(
      static_cast<double>(pa::bench::allocations() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
