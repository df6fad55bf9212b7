// One road tile's furnishing: a fixed set of obstacles, an enemy, coins, gifts and roadside
// buildings that are shown, hidden and placed each time the road moves the tile to the front.
#pragma once

#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/scene/script.h"

namespace pa {

class Tileman : public Script {
 public:
  // Scene settings.
  std::vector<Ref<SceneObject>> obstacles;       ///< "obstacle1" ones go to a lane
  std::vector<float> place;                      ///< lane offsets for obstacles and coins
  std::vector<Ref<SceneObject>> enemys;          ///< entry 0 is the tile's enemy
  std::vector<float> enemyplace;                 ///< offsets for melee enemies and gifts
  std::vector<Ref<SceneObject>> collectables;    ///< entries 0 to 7 are used
  std::vector<Ref<SceneObject>> gifts;           ///< 0 to 2 placed, 0 to 4 hidden
  std::vector<Ref<SceneObject>> building_left;   ///< variants, one shown
  std::vector<Ref<SceneObject>> building_right;  ///< variants, one shown

  static constexpr int kCollectables = 8;
  static constexpr int kGiftsPlaced = 3;
  static constexpr int kGiftsHidden = 5;

  const OperationList& operations() const override;
  void inspect(Inspector& in) const override;
  void before_first_frame() override;

  /// Shows one obstacle, a lane obstacle in a random lane.
  void CreateObstacle();
  /// Shows one building variant on each side.
  void CreateBuilding();
  /// Shows the tile's enemy 20 ahead, born anew, at its side offset; or hides it.
  void CreateEnemy();
  void DestroyEnemy();
  /// Shows the eight coins in one lane, or hides them.
  void CreateCollectable();
  void DestroyCollectable();
  /// Shows three gifts at enemy places, or hides all five.
  void CreateGift();
  void DestroyGift();

 private:
  float TileZ() const;
  Ref<SceneObject> curobs;
};

}  // namespace pa
