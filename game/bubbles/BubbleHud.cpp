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
}

}  // namespace pa
