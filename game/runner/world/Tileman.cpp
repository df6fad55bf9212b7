#include "game/runner/world/Tileman.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/inspector_ref.h"
#include "engine/scene/world.h"
#include "game/common/vocabulary.h"
#include "game/runner/object_helpers.h"

namespace pa {

namespace {
constexpr std::string_view kLog = "Tileman";

/// Hides every variant, then shows one by a rounded pick.
void show_one_of(const std::vector<Ref<SceneObject>>& variants) {
  if (variants.empty()) return;
  // Hiding all of them first clears the earlier pick, whichever it was.
  for (const auto& v : variants) set_shown(v, false);
  set_shown(variants[pick_index(variants.size())], true);
}
}  // namespace

const OperationList& Tileman::operations() const {
  static const OperationList table = {
      op(msg::CreateObstacle, &Tileman::CreateObstacle),
      op(msg::CreateBuilding, &Tileman::CreateBuilding),
      op(msg::CreateEnemy, &Tileman::CreateEnemy),
      op(msg::DestroyEnemy, &Tileman::DestroyEnemy),
      op(msg::CreateCollectable, &Tileman::CreateCollectable),
      op(msg::DestroyCollectable, &Tileman::DestroyCollectable),
      op(msg::CreateGift, &Tileman::CreateGift),
      op(msg::DestroyGift, &Tileman::DestroyGift),
  };
  return table;
}

void Tileman::inspect(Inspector& in) const { in.field("curobs", curobs); }

void Tileman::before_first_frame() {
  // Only a warning: the loops below stop at the shorter of list size and constant, and skip empty
  // entries.
  if (collectables.size() < kCollectables || gifts.size() < kGiftsHidden || enemys.empty()) {
    log::warning(kLog,
                 object().name() +
                     ": fewer pooled objects than the tile uses; the missing ones are skipped");
  }
  // Gives the tile its buildings before its first hand-over.
  CreateBuilding();
}

float Tileman::TileZ() const { return placement().position().z; }

void Tileman::CreateBuilding() {
  show_one_of(building_left);
  show_one_of(building_right);
}

void Tileman::CreateObstacle() {
  if (obstacles.empty()) return;
  set_shown(curobs, false);
  const Ref<SceneObject>& chosen = obstacles[pick_index(obstacles.size())];
  if (!chosen) return;
  chosen->set_active(true);
  chosen->placement().set_local_position({0, 0, -4});
  curobs = chosen;
  if (chosen->compare_tag(tag::obstacle1)) {
    chosen->placement().set_position({pick_offset(place), 0, TileZ()});
  }
}

void Tileman::CreateEnemy() {
  if (enemys.empty() || !enemys[0]) return;
  SceneObject& enemy = *enemys[0];
  enemy.set_active(true);
  world().send_message(enemy, msg::Enemyborn);
  enemy.placement().set_position({0, 0, TileZ() + 20});
  if (enemy.compare_tag(tag::enemy)) {
    enemy.placement().translate({pick_offset(enemyplace), 0, 0});
  } else if (enemy.compare_tag(tag::enemyarch)) {
    enemy.placement().translate({random().range_float(-3, 3), 0, 0});
  }
}

void Tileman::DestroyEnemy() {
  if (!enemys.empty()) set_shown(enemys[0], false);
}

void Tileman::CreateCollectable() {
  float lane = pick_offset(place);
  size_t n = std::min(collectables.size(), static_cast<size_t>(kCollectables));
  for (size_t i = 0; i < n; ++i) {
    if (!collectables[i]) continue;
    collectables[i]->set_active(true);
    collectables[i]->placement().set_position(
        {lane, 0, TileZ() + 2.0f * static_cast<float>(i) + 8});
  }
}

void Tileman::DestroyCollectable() {
  size_t n = std::min(collectables.size(), static_cast<size_t>(kCollectables));
  for (size_t i = 0; i < n; ++i) set_shown(collectables[i], false);
}

void Tileman::CreateGift() {
  size_t n = std::min(gifts.size(), static_cast<size_t>(kGiftsPlaced));
  for (size_t i = 0; i < n; ++i) {
    if (!gifts[i]) continue;
    gifts[i]->set_active(true);
    gifts[i]->placement().set_position(
        {pick_offset(enemyplace), 0, TileZ() + 5.0f * static_cast<float>(i) + 8});
  }
}

void Tileman::DestroyGift() {
  size_t n = std::min(gifts.size(), static_cast<size_t>(kGiftsHidden));
  for (size_t i = 0; i < n; ++i) set_shown(gifts[i], false);
}

}  // namespace pa
