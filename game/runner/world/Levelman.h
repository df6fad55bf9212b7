// The endless road: four tiles take turns; each time the hero passes the hand-over distance the
// rearmost tile moves to the front and is furnished anew, with enemies growing likelier as the
// ride goes on.
#pragma once

#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/scene/script.h"
#include "engine/scene/world.h"

namespace pa {

class Levelman : public Script {
 public:
  // Scene settings.
  Ref<SceneObject> playermain;               ///< the hero; only its world z is read
  std::vector<Ref<SceneObject>> tile;        ///< the road tiles; entries 0 to 3 take turns
  std::vector<float> place;                  ///< sideways lane offsets
  ObjectTemplate bridge;                     ///< copied onto tiles that are not tagged "tile"
  std::vector<ObjectTemplate> collectables;  ///< templates of a collectable row
  std::vector<Ref<SceneObject>> item;        ///< pooled pickup items
  Ref<SceneObject> lifesaver;                ///< the pooled life-saver pickup

  /// Upper bound of the enemy roll; only ever lowered, never below 3. Process-wide.
  static int enemybikerate;
  /// Reset by the hero at a fresh start; only logged. Process-wide.
  static int enemyrate;

  /// Every this many hand-overs a furnished tile shows its gifts.
  static constexpr int kGiftEvery = 5;
  /// `itemsrate` runs 0 to this, then 0 again.
  static constexpr int kItemsCycle = 10;
  /// "lifesaverspawner" runs 0 to this, then 0 again.
  static constexpr int kLifesaverCycle = 200;

  const OperationList& operations() const override;
  void inspect(Inspector& in) const override;
  void before_first_frame() override;
  void every_step() override;

  /// Moves the next tile to the front and has it furnished.
  void CreateTile();
  /// Copies the bridge onto the last tile moved, in a random lane.
  void CreateBridge();
  /// Places a row of seven collectable copies on the last tile moved, in one lane.
  void CreateCollectable();
  /// Shows a pooled item, or the life saver, 30 (35) ahead of the last tile moved.
  void CreateItem();
  void CreateLivesaver();

 private:
  /// The pooled furnishing that the road's own steps leave to the scene: coin rows, gifts,
  /// items and life savers, paced by the tile counters.
  void FurnishExtras(bool furnished, bool got_enemy, bool lifesaver_wrapped);

  Ref<SceneObject> newtile;
  float nexttiledis = 0;
  float enemyratedis = 0;
  int tileindex = 3;
  int itemsrate = 0;
  int handovers = 0;
  struct BridgeCopy {
    Ref<SceneObject> tile;
    Ref<SceneObject> copy;
  };
  std::vector<BridgeCopy> bridgecopies;
};

}  // namespace pa
