// Particle systems: many small sprites emitted, moved and faded on game time.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace pa {

/// A float drawn uniformly from [min, max] for each particle.
struct FloatRange {
  float min = 1, max = 1;
};

enum class EmitterShape { cone, sphere, box };
enum class SimulationSpace { local, world };

/// Particles emitted at once, `time` seconds after the system starts playing.
struct Burst {
  float time = 0;
  int count = 10;
};

/// What a particle system emits and how the particles move and look.
struct ParticleSettings {
  /// Seconds of one emission cycle; bursts repeat every cycle while looping.
  float duration = 5;
  bool looping = true;
  /// Plays when the object becomes active.
  bool play_on_awake = true;
  FloatRange lifetime{1, 1};
  FloatRange start_speed{5, 5};
  FloatRange start_size{1, 1};
  Color start_color = Color::white();
  /// The colour, relative to start_color, at the end of a particle's life (multiplied; blended
  /// linearly over the life).
  Color end_color = Color::white();
  /// The size factor at the end of life (1 keeps the start size).
  float end_size = 1;
  /// Multiplies the world gravity (0, -9.81, 0).
  float gravity_modifier = 0;
  /// Particles alive at most; emission beyond waits until some die.
  int max_particles = 1000;
  SimulationSpace space = SimulationSpace::local;
  EmitterShape shape = EmitterShape::cone;
  /// Cone: half angle in degrees around the forward axis and radius of the base.
  float cone_angle = 25;
  /// Cone base radius and sphere radius.
  float radius = 1;
  /// Box size (particles start inside and move along the forward axis).
  Vec3 box_size{1, 1, 1};
  /// 0 draws the seed from the order systems were created in (still deterministic).
  uint32_t seed = 0;
  /// Drawn on each particle; a soft disc when null.
  TexturePtr texture = nullptr;
  BlendMode blend = BlendMode::additive;
};

/// One live particle. The position is in the object's local space or in the world, as the
/// system's simulation space says.
struct Particle {
  Vec3 position{};
  Vec3 velocity{};
  float age = 0;
  float lifetime = 1;
  float start_size = 1;
  /// Current size and colour (updated as the particle ages).
  float size = 1;
  Color color = Color::white();
};

class ParticleSystem : public Component {
 public:
  ParticleSystem() = default;
  explicit ParticleSystem(ParticleSettings settings) : settings_(std::move(settings)) {}

  ParticleSettings& settings() { return settings_; }
  const ParticleSettings& settings() const { return settings_; }

  /// Emission switch (particles already alive live on).
  bool emission_enabled() const { return emission_enabled_; }
  void set_emission_enabled(bool on) { emission_enabled_ = on; }
  /// Particles emitted per second while emitting; negative values become 0.
  float emission_rate() const { return rate_; }
  void set_emission_rate(float per_second);
  void add_burst(Burst burst) { bursts_.push_back(burst); }
  void clear_bursts() { bursts_.clear(); }
  const std::vector<Burst>& bursts() const { return bursts_; }

  /// Starts (or restarts) the emission cycle; live particles stay.
  void play();
  /// Stops emitting; live particles live out their lives unless `clear_particles`.
  void stop(bool clear_particles = false);
  /// Removes every live particle.
  void clear() { particles_.clear(); }
  bool is_playing() const { return playing_; }
  /// Playing with emission on (within the cycle when not looping).
  bool is_emitting() const;
  /// Emitting or with particles alive.
  bool is_alive() const { return is_emitting() || !particles_.empty(); }
  /// Emits `count` particles now (even when stopped), up to max_particles.
  void emit(int count);

  /// Advances the system by `dt` seconds of game time (0 holds everything still).
  void simulate(float dt);

  const std::vector<Particle>& particles() const { return particles_; }
  /// A particle's position in the world.
  Vec3 world_position(const Particle& p) const;
  bool visible() const { return active_and_enabled() && !particles_.empty(); }

  void inspect(Inspector& in) const override;

 protected:
  void on_attach() override;
  void on_detach() override;
  void on_activation_changed(bool now_active) override;

 private:
  /// Particles alive at most, as a size.
  size_t cap() const;
  void ensure_seeded();
  void spawn_one();
  void age_particles(float dt);

  ParticleSettings settings_;
  std::vector<Burst> bursts_;
  std::vector<Particle> particles_;
  Random random_;
  bool seeded_ = false;
  bool emission_enabled_ = true;
  bool playing_ = false;
  float rate_ = 10;
  float cycle_time_ = 0;
  float emit_debt_ = 0;
  size_t next_burst_ = 0;
};

}  // namespace pa
