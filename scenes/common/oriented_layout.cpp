#include "scenes/common/oriented_layout.h"

#include "engine/scene/world.h"
#include "engine/ui/graphics.h"

namespace pa {

void OrientedLayout::follow_screen(bool first) {
  const Screen& screen = world().screen();
  const bool landscape_screen = screen.width > screen.height;
  if (!first && landscape_screen == landscape_now_) return;
  landscape_now_ = landscape_screen;
  if (auto* rect = object().get_component<UiRect>()) {
    rect->layout = landscape_screen ? landscape : portrait;
  }
  const float size = landscape_screen ? landscape_font_size : portrait_font_size;
  if (Text* t = text.get(); t && size > 0) t->font_size = size;
}

OrientedLayout& lay_out_landscape(SceneObject& element, UiLayout landscape) {
  auto& oriented = element.add_component<OrientedLayout>();
  if (auto* rect = element.get_component<UiRect>()) oriented.portrait = rect->layout;
  oriented.landscape = landscape;
  return oriented;
}

OrientedLayout& lay_out_landscape(SceneObject& element, UiLayout landscape,
                                  float landscape_font_size) {
  OrientedLayout& oriented = lay_out_landscape(element, landscape);
  Text* text = element.get_component<Text>();
  if (!text) {
    Placement* label = element.placement().find_child("Label");
    text = label ? label->object().get_component<Text>() : nullptr;
  }
  if (!text) return oriented;
  oriented.text = text;
  oriented.portrait_font_size = text->font_size;
  oriented.landscape_font_size = landscape_font_size;
  return oriented;
}

}  // namespace pa
