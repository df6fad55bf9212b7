// A runner ride for the benchmarks: the road loaded with extra props and coins, an autopilot
// that keeps the hero alive, full armour, and the continue through a reload should he die.
#pragma once

#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/inspector.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/common/vocabulary.h"
#include "game/runner/hero/Playercntl.h"
#include "game/runner/world/Levelman.h"
#include "game/runner/world/Rivergap.h"
#include "game/runner/world/Rotatedir.h"
#include "game/runner/world/Tileman.h"
#include "platform/app/runtime.h"
#include "scenes/runner/runner_build.h"

namespace pa::bench {

constexpr float kFrame = 1.0f / 60;
/// Store armour at which a blow costs no health.
constexpr int kFullArmour = 300;
/// How far ahead the autopilot looks for obstacles and the river.
constexpr float kLookAhead = 30;

/// Reads the road's hand-over count from its inspected fields.
class HandoverReader : public Inspector {
 public:
  int handovers = 0;
  bool bridge = false;  ///< the tile moved last is the one that gets bridges
  void field(std::string_view n, int v) override {
    if (n == "handovers") handovers = v;
  }
  void field(std::string_view n, const SceneObject* target) override {
    if (n == "newtile") bridge = target && !target->compare_tag(tag::tile);
  }
  void field(std::string_view, bool) override {}
  void field(std::string_view, float) override {}
  void field(std::string_view, double) override {}
  void field(std::string_view, std::string_view) override {}
  void field(std::string_view, Vec2) override {}
  void field(std::string_view, Vec3) override {}
  void field(std::string_view, Color) override {}
  void begin_group(std::string_view) override {}
  void end_group() override {}
};

/// The extra coins of a tile: shown again in one lane each time the road moves the tile ahead.
class ExtraCoins : public Script {
 public:
  std::vector<Ref<SceneObject>> coins;
  void every_step() override {
    const float z = placement().position().z;
    if (z == placed_at_) return;
    placed_at_ = z;
    const float lane = runner::kLanes[lanes_(rng_)];
    const float spacing = 24.0f / static_cast<float>(coins.size());
    for (size_t i = 0; i < coins.size(); ++i) {
      coins[i]->set_active(true);
      coins[i]->placement().set_position({lane, 0, z + 25 + spacing * static_cast<float>(i)});
    }
  }

 private:
  float placed_at_ = NAN;
  std::minstd_rand rng_{7};  // apart from the game's generator, so the game rolls as it would
  std::uniform_int_distribution<size_t> lanes_{0, runner::kLanes.size() - 1};
};

/// Adds `props` spinning roadside props and coins up to `coins` to every road tile.
inline void load_road(World& w, int props, int coins) {
  for (const Ref<SceneObject>& tile : w.find_first<Levelman>()->tile) {
    for (int k = 0; k < props; ++k) {
      const float side = k % 2 == 0 ? -1.0f : 1.0f;
      const float z =
          (static_cast<float>(k) + 0.5f) * runner::kTileLength / static_cast<float>(props);
      SceneObject& prop = group(w, *tile, "prop", {side * 7.5f, 0, z});
      auto& box = prop.add_component<BoxCollider>();
      box.set_size({0.6f, 3, 0.6f});
      box.set_center({0, 1.5f, 0});
      prop.add_component<Rotatedir>().rotdirection = {0, 0.05f + 0.005f * static_cast<float>(k), 0};
      part(w, prop, "post", Primitive::box, {0, 1.5f, 0}, {0.6f, 3, 0.6f}, runner::colour::metal);
      part(w, prop, "blade", Primitive::box, {0, 2.6f, 0}, {2.4f, 0.2f, 0.1f},
           runner::colour::lane);
    }
    const int own = tile->compare_tag(tag::tile) ? Tileman::kCollectables : 0;
    if (coins <= own) continue;
    auto& extra = tile->add_component<ExtraCoins>();
    for (int k = own; k < coins; ++k) {
      SceneObject& coin = runner::coin(w, group(w, *tile, "coin"));
      coin.set_active(false);
      extra.coins.emplace_back(coin);
    }
  }
}

/// Steers as a careful player would: stays in its lane while it is clear, else takes the
/// nearest clear one; over the river only the lane with the bridge is clear. Reads the scene
/// rather than casting rays, so it adds no physics work to the frame.
class Autopilot {
 public:
  explicit Autopilot(World& w) : world_(&w) {
    for (const Ref<SceneObject>& tile : w.find_first<Levelman>()->tile) {
      const auto* gap = tile->get_component_in_children<Rivergap>(true);
      if (tile->compare_tag(tag::tile) || !gap) continue;
      river_ = tile.get();
      water_ = gap->object().get_component<BoxCollider>();
    }
    for (Tileman* tile : tiles(w)) {
      for (const Ref<SceneObject>& o : tile->obstacles) {
        std::vector<BoxCollider*> boxes;
        o->get_components_in_children(boxes, true);
        for (BoxCollider* box : boxes) {
          if (!box->is_trigger()) obstacles_.push_back(box);
        }
      }
    }
  }
  float tilt() {
    const Vec3 hero = world_->find(name::Playermain)->placement().position();
    if (!clear(lane_, hero)) {
      float distance = INFINITY;
      for (float x : runner::kLanes) {
        if (clear(x, hero) && std::fabs(x - hero.x) < distance) {
          lane_ = x;
          distance = std::fabs(x - hero.x);
        }
      }
    }
    const float off = lane_ - hero.x;
    return off > 0.2f ? 0.6f : off < -0.2f ? -0.6f : 0.0f;
  }

 private:
  static std::vector<Tileman*> tiles(World& w) {
    std::vector<Tileman*> found;
    for (const Ref<SceneObject>& tile : w.find_first<Levelman>()->tile) {
      if (auto* man = tile->get_component<Tileman>()) found.push_back(man);
    }
    return found;
  }
  static bool ahead(float z, float half, Vec3 hero) {
    return z + half > hero.z - 2 && z - half < hero.z + kLookAhead;
  }
  bool clear(float x, Vec3 hero) const {
    constexpr float kHeroHalfWidth = 0.9f;
    for (const BoxCollider* box : obstacles_) {
      if (!box->active_and_enabled()) continue;
      const Placement& p = box->placement();
      const Vec3 middle = p.transform_point(box->center());
      const Vec3 half = Vec3::scale(p.lossy_scale(), box->size()) * 0.5f;
      if (ahead(middle.z, half.z, hero) && std::fabs(middle.x - x) < half.x + kHeroHalfWidth)
        return false;
    }
    if (!water_) return true;
    const float middle = water_->placement().transform_point(water_->center()).z;
    if (!ahead(middle, water_->size().z * 0.5f, hero)) return true;
    for (const Placement* part : river_->placement().children()) {
      if (part->object().name() == "bridge" && std::fabs(part->position().x - x) < 0.5f) {
        return true;
      }
    }
    return false;
  }
  World* world_;
  const SceneObject* river_ = nullptr;  ///< the tile that gets bridges
  const BoxCollider* water_ = nullptr;  ///< its gap's volume
  std::vector<BoxCollider*> obstacles_;
  float lane_ = 0;
};

struct Ride {
  std::unique_ptr<World> world;
  int frame = 0;
  int deaths = 0;
  int props = 0, coins = 0;
  std::unique_ptr<Autopilot> pilot;

  /// A ride keeping its preferences in memory, or in `data_dir` as a player's run does.
  Ride(int props, int coins, const std::string& data_dir) : props(props), coins(coins) {
    RunOptions options;
    options.headless = true;
    options.seed = 5;
    options.data_dir = data_dir;
    world = create_world(options);
    Start();
  }
  void Start() {
    world->load_scene_now(scene::varnak1);
    load_road(*world, props, coins);
    pilot = std::make_unique<Autopilot>(*world);
    prefs().set_int(key::totallifesaver, 1000000);
    prefs().set_int(key::power1, 1000000);
    prefs().set_int(key::armourkey, kFullArmour);
    world->frame(kFrame);
    world->send_message(*world->find(name::Playermain), "LetsPlay");
    // Past the start-of-ride effects and the first allocations of every pool.
    for (int i = 0; i < 300; ++i) Advance();
  }
  HandoverReader Road() {
    HandoverReader r;
    world->find_first<Levelman>()->inspect(r);
    return r;
  }
  int Handovers() { return Road().handovers; }
  /// Input for this frame: the autopilot's tilt, a swipe now and then, a power attack rarely.
  void StageInput() {
    Input& in = world->input();
    in.stage_acceleration({pilot->tilt(), -1, 0});
    switch (frame % 97) {
      case 0:
        in.stage_touch(0, TouchPhase::began, {360, 600});
        break;
      case 2:
        in.stage_touch(0, TouchPhase::moved, {460, 610});
        break;
      case 4:
        in.stage_touch(0, TouchPhase::ended, {460, 610});
        break;
      default:
        break;
    }
    if (frame % 600 == 300) world->find_first<Playercntl>()->Powera1();
  }
  void Advance() {
    StageInput();
    world->frame(kFrame);
    ++frame;
  }
  /// After a death: continue through a reload, as the game-over panel's control does.
  void ContinueIfDead() {
    if (!Playercntl::death) return;
    ++deaths;
    for (int i = 0; i < 200 && !world->find("goverui"); ++i) Advance();
    world->find_first<Playercntl>()->SavemePlay();
    world->load_scene(scene::varnak1);
    Advance();
    load_road(*world, props, coins);
    pilot = std::make_unique<Autopilot>(*world);
    for (int i = 0; i < 300; ++i) Advance();
  }
};

}  // namespace pa::bench
