#include "game/bubbles/BubbleHud.h"

#include <string>

#include "engine/scene/scene_object.h"

namespace pa {

void BubbleHud::every_frame() {
  if (!manager) return;
  if (score) score->text = std::to_string(manager->score());
  if (level) level->text = std::to_string(manager->level());
  if (shots) {
    const int left = manager->shotsBeforeDrop();
    shots->text = std::to_string(left);
    // The ceiling starts its warning shake with two parkings to go.
    shots->color = left <= 2 ? warningColor : shotsColor;
  }
  if (nextLabel) nextLabel->set_active(manager->next() != nullptr);
  const BubbleManager::LevelOutcome outcome = manager->outcome();
  if (outcome == _shown) return;
  _shown = outcome;
  if (banner) banner->set_active(outcome != BubbleManager::LevelOutcome::None);
  if (outcome == BubbleManager::LevelOutcome::None) return;
  const bool cleared = outcome == BubbleManager::LevelOutcome::Cleared;
  if (bannerText) bannerText->text = cleared ? "CLEARED!" : "TRY AGAIN";
  // The level number has already moved on to the board that comes next.
  if (bannerDetail) {
    bannerDetail->text = (cleared ? "On to level " : "Level ") + std::to_string(manager->level()) +
                         (cleared ? "" : " once more");
  }
}

}  // namespace pa
