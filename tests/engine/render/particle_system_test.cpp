// Particle systems on game time: emission switch and rate, bursts, lifetimes, time scale 0,
// the particle cap and the list sized for it up front, and the same particles for the same seed.
#include <gtest/gtest.h>

#include "engine/render/particle_system.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"

namespace pa {
namespace {

// Steps a world by fixed frames and counts the living particles of a single system after each
// stretch of game time. Settings are changed on the live system between runs, so the order of
// setting, running and counting matters in each test. The expected counts come from rate times
// seconds, from burst times or from the cap, with a margin of one where a particle may fall on
// either side of a frame boundary.
constexpr float kFrame = 1.0f / 60.0f;

class Particles : public ::testing::Test {
 protected:
  World w;
  // A lifetime of 100 seconds outlasts every run here, so counts drop only through a clear unless
  // a test shortens it. The world must be declared first, because this initialiser uses it.
  ParticleSystem& ps = w.create_object("fx").add_component<ParticleSystem>(
      ParticleSettings{.lifetime = {100, 100}, .start_speed = {1, 2}, .seed = 7});
  void run(float seconds) {
    // Adding 0.5 rounds to the nearest whole frame, so 0.4 seconds is 24 frames even if the
    // division lands just under.
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) w.frame(kFrame);
  }
  int count() const { return static_cast<int>(ps.particles().size()); }
};

TEST_F(Particles, RateGivesAboutThatManyPerSecond) {
  ps.set_emission_rate(20);
  run(2);
  EXPECT_NEAR(count(), 40, 1);
  EXPECT_TRUE(ps.is_emitting());
}

TEST_F(Particles, EmissionOffOrRateZeroStopsNewParticlesButKeepsTheLiving) {
  ps.set_emission_rate(30);
  run(1);
  int before = count();
  ASSERT_GT(before, 0);
  ps.set_emission_enabled(false);
  EXPECT_FALSE(ps.is_emitting());
  run(1);
  EXPECT_EQ(count(), before);
  ps.set_emission_enabled(true);
  ps.set_emission_rate(0);
  run(1);
  EXPECT_EQ(count(), before);
  ps.set_emission_rate(-5);  // nonsense rates mean none
  EXPECT_EQ(ps.emission_rate(), 0);
}

TEST_F(Particles, LifetimeRemovesThem) {
  ps.settings().lifetime = {0.5f, 0.5f};
  ps.set_emission_rate(10);
  run(1);
  EXPECT_GT(count(), 0);
  // Ten per second living half a second leaves about five, and six allows for one at the boundary.
  EXPECT_LE(count(), 6);  // only those of the last half second live
  ps.stop();
  // Slightly longer than the lifetime, so the last particle emitted before the stop is gone too.
  run(0.55f);
  EXPECT_EQ(count(), 0);
  EXPECT_FALSE(ps.is_alive());
}

TEST_F(Particles, TimeScaleZeroHoldsEverything) {
  ps.set_emission_rate(10);
  run(1);
  // This is a copy, so the later frames cannot change what is compared.
  std::vector<Particle> held = ps.particles();
  w.time().set_time_scale(0);
  run(1);
  ASSERT_EQ(ps.particles().size(), held.size());
  for (size_t i = 0; i < held.size(); ++i) {
    EXPECT_EQ(ps.particles()[i].position, held[i].position);
    EXPECT_EQ(ps.particles()[i].age, held[i].age);
  }
}

TEST_F(Particles, BurstsFireOncePerCycleAndTheCapHolds) {
  ps.set_emission_rate(0);
  ps.settings().duration = 1;
  ps.add_burst({.time = 0.5f, .count = 5});
  ps.play();
  run(0.4f);
  EXPECT_EQ(count(), 0);
  run(0.2f);
  EXPECT_EQ(count(), 5);
  // The total is now 1.6 seconds; with a cycle of 1 second the second burst falls at 1.5.
  run(1);  // the next cycle's burst
  EXPECT_EQ(count(), 10);
  ps.settings().max_particles = 12;
  // Ten are alive under a cap of 12, so only two of the hundred are added.
  ps.emit(100);
  EXPECT_EQ(count(), 12);
}

TEST_F(Particles, TheListIsSizedForTheCapWhenAttachedAndKeptThroughClears) {
  // An unchanged address at the end shows that filling, clearing and refilling never moved the
  // list to new storage.
  const Particle* storage = ps.particles().data();
  ps.emit(ps.settings().max_particles + 10);
  EXPECT_EQ(count(), ps.settings().max_particles);
  ps.object().set_active(false);  // clears
  ps.object().set_active(true);
  ps.set_emission_rate(6000);
  run(0.5f);
  EXPECT_EQ(count(), ps.settings().max_particles);
  EXPECT_EQ(ps.particles().data(), storage);
  ps.settings().max_particles += 500;  // a raised cap still holds
  // The cap was full before it rose by 500, so a request for 1000 must be cut short.
  ps.emit(1000);
  EXPECT_EQ(count(), ps.settings().max_particles);
}

TEST_F(Particles, NonLoopingSystemStopsAfterItsDuration) {
  ps.settings().looping = false;
  ps.settings().duration = 0.5f;
  ps.set_emission_rate(10);
  ps.play();
  run(1);
  EXPECT_FALSE(ps.is_emitting());
  // Emission ends after 0.5 seconds at 10 per second, giving about five, which stay alive through
  // the rest of the run.
  EXPECT_NEAR(count(), 5, 1);
}

TEST_F(Particles, HidingTheObjectClearsAndShowingReplays) {
  ps.set_emission_rate(10);
  run(1);
  ps.object().set_active(false);
  EXPECT_EQ(count(), 0);
  run(1);
  ps.object().set_active(true);
  EXPECT_TRUE(ps.is_emitting());
}

TEST(ParticleSystem, SameSeedSameParticlesAndWorldSpaceStaysBehind) {
  auto make = [](World& w) -> ParticleSystem& {
    return w.create_object("fx").add_component<ParticleSystem>(
        ParticleSettings{.lifetime = {10, 10},
                         .gravity_modifier = 1,
                         .space = SimulationSpace::world,
                         .shape = EmitterShape::sphere});
  };
  std::vector<Vec3> first;
  for (int run = 0; run < 2; ++run) {
    World w;
    ParticleSystem& ps = make(w);
    for (int i = 0; i < 30; ++i) w.frame(kFrame);
    // The 10 second lifetime outlasts all 31 frames, so index 0 can be followed as the same
    // particle.
    Vec3 p0 = ps.particles().at(0).position;
    float vy = ps.particles().at(0).velocity.y;
    ps.placement().set_position({100, 0, 0});  // world-space particles do not follow
    w.frame(kFrame);
    EXPECT_LT(ps.particles().at(0).position.x, 50);
    EXPECT_NEAR(ps.particles().at(0).velocity.y, vy - 9.81f * kFrame, 1e-4f);  // gravity pulls
    if (run == 0) {
      first.push_back(p0);
    } else {
      EXPECT_EQ(p0, first[0]);
    }
  }
}

}  // namespace
}  // namespace pa
