// Particle emission and simulation on game time.
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/render/render_system.h"
#include "engine/scene/inspector.h"
#include "engine/scene/placement.h"

namespace pa {
namespace {

// Emits particles and moves them on game time. Each simulate() call first ages the living
// particles, then walks the emission cycle, turning the rate and the due bursts into emit() calls
// that end in spawn_one(), where the particle cap is enforced. The cycle's state is cycle_time_,
// emit_debt_ and next_burst_, which play() resets together. Random draws need a seeded generator,
// so play() and emit() both seed it before anything spawns.
constexpr Vec3 kGravity{0, -9.81f, 0};
constexpr float kMinDuration = 0.01f;

float draw(Random& rng, FloatRange r) { return rng.range_float(r.min, r.max); }

Color multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

Color mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

// A uniformly distributed unit vector.
Vec3 random_direction(Random& rng) {
  float z = rng.range_float(-1, 1);
  float a = rng.range_float(0, 2 * kPi);
  // Uniform height and angle give equal areas of the sphere equal chances; the max keeps rounding
  // from handing sqrt a negative value.
  float r = std::sqrt(std::max(0.0f, 1 - z * z));
  return {r * std::cos(a), r * std::sin(a), z};
}

}  // namespace

void ParticleSystem::on_attach() {
  // Room for the cap while the scene is built, so emission on the frame path never grows it.
  particles_.reserve(cap());
  detail::join_render(*this);
}
void ParticleSystem::on_detach() { detail::leave_render(*this); }

void ParticleSystem::on_activation_changed(bool now_active) {
  if (now_active) {
    if (settings_.play_on_awake) play();
  } else {
    stop(true);
  }
}

void ParticleSystem::set_emission_rate(float per_second) {
  // An infinite or NaN rate becomes 0, since simulate() casts the accumulated count to int.
  rate_ = std::isfinite(per_second) ? std::max(0.0f, per_second) : 0.0f;
}

void ParticleSystem::ensure_seeded() {
  // Seeding happens once, so a restart continues the random sequence instead of repeating it, and
  // later changes to settings_.seed have no effect.
  if (seeded_) return;
  random_.seed_with(settings_.seed ? settings_.seed
                                   : world().ensure_service<RenderSystem>().next_particle_seed());
  seeded_ = true;
}

void ParticleSystem::play() {
  ensure_seeded();
  // simulate() stops at the first burst not yet due, so times must ascend; the stable sort keeps
  // bursts of equal time in the order added.
  std::stable_sort(bursts_.begin(), bursts_.end(),
                   [](const Burst& a, const Burst& b) { return a.time < b.time; });
  playing_ = true;
  cycle_time_ = 0;
  emit_debt_ = 0;
  next_burst_ = 0;
}

void ParticleSystem::stop(bool clear_particles) {
  playing_ = false;
  if (clear_particles) clear();
}

bool ParticleSystem::is_emitting() const { return playing_ && emission_enabled_; }

void ParticleSystem::emit(int count) {
  ensure_seeded();
  for (int i = 0; i < count; ++i) spawn_one();
}

void ParticleSystem::spawn_one() {
  size_t limit = cap();
  // At the cap the request is dropped, not queued: simulate() has already taken it off emit_debt_.
  if (particles_.size() >= limit) return;
  // A cap raised after attaching grows the list once, to the new cap.
  if (particles_.size() == particles_.capacity()) particles_.reserve(limit);
  Vec3 position, direction{0, 0, 1};
  switch (settings_.shape) {
    case EmitterShape::cone: {
      float around = random_.range_float(0, 2 * kPi);
      float spread = random_.range_float(0, clampf(settings_.cone_angle, 0, 90)) * kDegToRad;
      // The square root spreads starts evenly over the disc's area: a draw of 0.25 lands at half
      // the radius, which encloses a quarter of the area.
      float at = std::sqrt(random_.value()) * settings_.radius;
      float c = std::cos(around), s = std::sin(around);
      position = {c * at, s * at, 0};
      // Reusing the angle of the start position makes particles lean outwards from the axis, not
      // across it.
      direction = {c * std::sin(spread), s * std::sin(spread), std::cos(spread)};
      break;
    }
    case EmitterShape::sphere:
      direction = random_direction(random_);
      // The cube root does the same for volume: a draw of 0.125 lands at half the radius.
      position = direction * (std::cbrt(random_.value()) * settings_.radius);
      break;
    case EmitterShape::box:
      position = {random_.range_float(-0.5f, 0.5f) * settings_.box_size.x,
                  random_.range_float(-0.5f, 0.5f) * settings_.box_size.y,
                  random_.range_float(-0.5f, 0.5f) * settings_.box_size.z};
      break;
  }
  Particle p;
  // The floor keeps age_particles() from dividing by zero.
  p.lifetime = std::max(1e-3f, draw(random_, settings_.lifetime));
  p.start_size = p.size = std::max(0.0f, draw(random_, settings_.start_size));
  p.color = settings_.start_color;
  Vec3 velocity = direction * draw(random_, settings_.start_speed);
  // World-space particles are placed once, here, and don't follow the object afterwards. Velocity
  // takes only the rotation.
  if (settings_.space == SimulationSpace::world) {
    p.position = placement().transform_point(position);
    p.velocity = placement().rotation() * velocity;
  } else {
    p.position = position;
    p.velocity = velocity;
  }
  particles_.push_back(p);
}

void ParticleSystem::age_particles(float dt) {
  Vec3 gravity = kGravity * settings_.gravity_modifier;
  // Local velocities turn with the object, so gravity is rotated into its space to keep pulling
  // down in the world.
  if (settings_.space == SimulationSpace::local)
    gravity = placement().rotation().inverse() * gravity;
  // Expired particles go before the update, so t below stays under 1.
  std::erase_if(particles_, [dt](Particle& p) { return (p.age += dt) >= p.lifetime; });
  for (Particle& p : particles_) {
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
    float t = p.age / p.lifetime;
    // With end_size 0.5, a particle halfway through its life has 1 + (0.5 - 1) * 0.5 = 0.75 of its
    // start size.
    p.size = p.start_size * (1 + (settings_.end_size - 1) * t);
    p.color = multiply(settings_.start_color, mix(Color::white(), settings_.end_color, t));
  }
}

void ParticleSystem::simulate(float dt) {
  // Written as a negation so that NaN is rejected too.
  if (!(dt > 0)) return;
  // Ageing comes before emission, so new particles keep their start state for this step, and
  // before the playing check, so a stopped system's particles live on.
  age_particles(dt);
  if (!playing_) return;
  float duration = std::max(settings_.duration, kMinDuration);
  float remaining = dt;
  // Walk the cycle in pieces, so bursts fire once per cycle even across a wrap.
  while (remaining > 0 && playing_) {
    // With a duration of 5, a cycle time of 4.9 and dt 0.3, the first piece is 0.1 up to the wrap
    // and the second 0.2 in the new cycle.
    float piece = std::min(remaining, duration - cycle_time_);
    cycle_time_ += piece;
    remaining -= piece;
    // While emission is off the cycle still runs but next_burst_ stands still, so switching it on
    // within the same cycle fires the overdue bursts at once.
    if (emission_enabled_) {
      emit_debt_ += rate_ * piece;
      // The fraction carries over: at rate 10 and steps of 0.016 the debt grows by 0.16, and the
      // seventh step reaches 1.12, emits one and keeps 0.12.
      auto whole = static_cast<int>(emit_debt_);
      emit_debt_ -= static_cast<float>(whole);
      emit(whole);
      for (; next_burst_ < bursts_.size() && bursts_[next_burst_].time <= cycle_time_;
           ++next_burst_) {
        emit(bursts_[next_burst_].count);
      }
    }
    if (cycle_time_ >= duration) {
      if (!settings_.looping) {
        playing_ = false;
      } else {
        cycle_time_ = 0;
        // Bursts timed beyond the duration are passed over here and don't fire.
        next_burst_ = 0;
      }
    }
  }
}

size_t ParticleSystem::cap() const {
  // A negative maximum must become 0 before the cast, or it would turn into a huge size.
  return static_cast<size_t>(std::max(0, settings_.max_particles));
}

Vec3 ParticleSystem::world_position(const Particle& p) const {
  return settings_.space == SimulationSpace::world ? p.position
                                                   : placement().transform_point(p.position);
}

void ParticleSystem::inspect(Inspector& in) const {
  in.field("isEmitting", is_emitting());
  in.field("rateOverTime", rate_);
  in.field("particleCount", static_cast<int>(particles_.size()));
}

}  // namespace pa
