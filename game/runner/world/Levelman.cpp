#include "game/runner/world/Levelman.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/inspector_ref.h"
#include "engine/scene/static_state.h"
#include "game/common/log_line.h"
#include "game/common/vocabulary.h"
#include "game/runner/object_helpers.h"

namespace pa {

int Levelman::enemybikerate = 8;
int Levelman::enemyrate = 1;

namespace {
const static_state::Initial initial{Levelman::enemybikerate, Levelman::enemyrate};
constexpr std::string_view kLog = "Levelman";
constexpr float kTileLength = 50;
constexpr float kTileLead = 100;
constexpr int kLowestBikeRate = 3;

}  // namespace

const OperationList& Levelman::operations() const {
  static const OperationList table = {
      op("CreateTile", &Levelman::CreateTile),
      op("CreateBridge", &Levelman::CreateBridge),
      op(msg::CreateCollectable, &Levelman::CreateCollectable),
      op("CreateItem", &Levelman::CreateItem),
      op("CreateLivesaver", &Levelman::CreateLivesaver),
  };
  return table;
}

void Levelman::inspect(Inspector& in) const {
  in.field("newtile", newtile);
  in.field("nexttiledis", nexttiledis);
  in.field("enemyratedis", enemyratedis);
  in.field("tileindex", tileindex);
  in.field("itemsrate", itemsrate);
  in.field("handovers", handovers);
  in.field("bridgecopies", static_cast<int>(bridgecopies.size()));
  in.field("enemybikerate", enemybikerate);
  in.field("enemyrate", enemyrate);
}

void Levelman::before_first_frame() {
  // Seeded only when absent, so the life saver count carries on from one ride to the next.
  if (!prefs().has_key(key::lifesaverspawner)) {
    prefs().set_int(key::lifesaverspawner, seed::lifesaverspawner);
  }
  // One bridge copy per tile at most is kept, so this never grows during the ride.
  bridgecopies.reserve(tile.size());
}

void Levelman::every_step() {
  if (!playermain) return;
  float z = playermain->placement().position().z;
  if (!(z > nexttiledis)) return;
  // Moves by one tile length, not to z, so after a longer jump the following steps hand over one
  // tile each until the road catches up. It must come before CreateTile, which places by it: at
  // first 0 becomes 50 and the tile goes to z 150.
  nexttiledis += kTileLength;
  if (enemybikerate > kLowestBikeRate && z > enemyratedis) {
    --enemybikerate;
    // The gap widens with each drop: starting from 8, the rate falls at the first hand-over past
    // 0, 300, 900, 1800 and 3000, then stays at 3.
    enemyratedis += static_cast<float>((8 - enemybikerate) * 300);
    log::info(kLog, LogLine("enemybike rate= ", enemybikerate));
  }
  CreateTile();
}

void Levelman::CreateTile() {
  if (tileindex < 0 || tileindex >= static_cast<int>(tile.size()) || !tile[tileindex]) {
    log::error(kLog, LogLine("road tile ", tileindex, " is missing; hand-over skipped"));
    // The turn still passes on, so a missing entry leaves one gap and the next hand-over tries
    // another tile.
    tileindex = tileindex >= 3 ? 0 : tileindex + 1;
    return;
  }
  ++handovers;
  newtile = tile[tileindex];
  newtile->placement().set_position({0, 0, nexttiledis + kTileLead});
  // Runs 1 to 10 and then 0, which makes an item due at every eleventh hand-over.
  itemsrate = itemsrate == kItemsCycle ? 0 : itemsrate + 1;
  int spawner = prefs().get_int(key::lifesaverspawner);
  bool lifesaver_wrapped = spawner == kLifesaverCycle;
  prefs().set_int(key::lifesaverspawner, lifesaver_wrapped ? 0 : spawner + 1);

  World& w = world();
  bool furnished = newtile->compare_tag(tag::tile);
  bool got_enemy = false;
  if (furnished) {
    // If the roll is even, a rate of 7 gives an enemy one time in six, a rate of 3 one time in
    // two.
    float r = random().range_float(1, static_cast<float>(enemybikerate));
    w.send_message(*newtile, msg::CreateObstacle);
    w.send_message(*newtile, msg::CreateBuilding);
    if (r <= 2) {
      got_enemy = true;
      log::info(kLog, LogLine("create enemyenemyrate = ", enemyrate));
      // Coins from the tile's earlier turn may still be shown; got_enemy then keeps FurnishExtras
      // from bringing them back.
      w.send_message(*newtile, msg::DestroyCollectable);
      w.send_message(*newtile, msg::CreateEnemy);
    } else {
      w.send_message(*newtile, msg::DestroyEnemy);
    }
  } else {
    CreateBridge();
  }
  FurnishExtras(furnished, got_enemy, lifesaver_wrapped);
  tileindex = tileindex == 3 ? 0 : tileindex + 1;
}

void Levelman::FurnishExtras(bool furnished, bool got_enemy, bool lifesaver_wrapped) {
  World& w = world();
  if (furnished) {
    if (!got_enemy) w.send_message(*newtile, msg::CreateCollectable);
    // Bridge tiles count as hand-overs too, so a fifth one that falls on a bridge shows no gifts.
    w.send_message(*newtile, handovers % kGiftEvery == 0 ? msg::CreateGift : msg::DestroyGift);
  }
  if (itemsrate == 0) CreateItem();
  if (lifesaver_wrapped) CreateLivesaver();
}

void Levelman::CreateBridge() {
  if (!newtile) return;
  if (!bridge) {
    log::warning(kLog, "no bridge template; the tile stays bare");
    return;
  }
  Placement& t = newtile->placement();
  // One copy per tile is kept: the copy an earlier turn left on this tile is laid again as a
  // fresh copy would be (its parts never change), rather than a new copy made (and the old
  // one dropped) at every turn of the river.
  SceneObject* copy = nullptr;
  for (BridgeCopy& b : bridgecopies) {
    if (b.tile == newtile && b.copy) copy = b.copy.get();
  }
  std::erase_if(bridgecopies, [&](const BridgeCopy& b) { return !b.copy; });
  if (copy != nullptr) {
    copy->placement().set_position(t.position());
    copy->placement().set_rotation(t.rotation());
  } else {
    copy = &world().instantiate(bridge, t.position(), t.rotation(), &t);
    bridgecopies.push_back({newtile, *copy});
  }
  copy->placement().translate({pick_offset(place), 0, 0});
}

void Levelman::CreateCollectable() {
  if (!newtile) return;
  if (collectables.empty()) {
    log::warning(kLog, "no collectable templates; no row placed");
    return;
  }
  float lane = pick_offset(place);
  Placement& t = newtile->placement();
  for (int j = 1; j <= 7; ++j) {
    int pick = random().rounded_pick(static_cast<int>(collectables.size()));
    const ObjectTemplate& tpl = collectables[static_cast<size_t>(pick)];
    if (!tpl) continue;
    SceneObject& copy = world().instantiate(tpl, t.position(), t.rotation(), &t);
    copy.placement().translate({0, 0, 3.0f * static_cast<float>(j) + 7});
    copy.placement().translate({lane, 0, 0});
  }
}

void Levelman::CreateItem() {
  if (!newtile || item.empty()) return;
  const Ref<SceneObject>& chosen = item[pick_index(item.size())];
  if (!chosen) return;
  chosen->set_active(true);
  chosen->placement().set_position({pick_offset(place), 0, newtile->placement().position().z + 30});
}

void Levelman::CreateLivesaver() {
  if (!newtile || !lifesaver) return;
  lifesaver->set_active(true);
  lifesaver->placement().set_position(
      {pick_offset(place), 0, newtile->placement().position().z + 35});
}

}  // namespace pa
