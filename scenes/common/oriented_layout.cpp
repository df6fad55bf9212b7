/*
 * Swaps an element's whole layout between two stored ones as the screen changes shape; a square
 * screen counts as portrait.
 */
#include "scenes/common/oriented_layout.h"

#include "engine/scene/world.h"

namespace pa {

void OrientedLayout::follow_screen(bool first) {
  const Screen& screen = world().screen();
  const bool landscape_screen = screen.width > screen.height;
  // The layout is written only on enable and on a turn, so changes made to the rectangle in
  // between last until the next one.
  if (!first && landscape_screen == landscape_now_) return;
  landscape_now_ = landscape_screen;
  if (auto* rect = object().get_component<UiRect>()) {
    rect->layout = landscape_screen ? landscape : portrait;
  }
}

OrientedLayout& lay_out_landscape(SceneObject& element, UiLayout landscape) {
  auto& oriented = element.add_component<OrientedLayout>();
  if (auto* rect = element.get_component<UiRect>()) oriented.portrait = rect->layout;
  oriented.landscape = landscape;
  return oriented;
}

}  // namespace pa
