#include "game/runner/menus/Continueoffer.h"

#include <string>

#include "engine/prefs/preference_store.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics.h"
#include "game/common/vocabulary.h"

namespace pa {
namespace {
constexpr int kMostShown = 999;
}  // namespace

void Continueoffer::on_enable() {
  const int left = prefs().get_int(key::totallifesaver);
  Placement* caption = placement().find_child("Label");
  Text* text = caption ? caption->object().get_component<Text>() : nullptr;
  if (!text) return;
  if (left <= 0) {
    text->text = "CONTINUE  (NONE LEFT)";
    return;
  }
  // A hoard past three digits would run the caption onto a second line.
  std::string line = "CONTINUE  (";
  line += left > kMostShown ? std::to_string(kMostShown) + "+" : std::to_string(left);
  line += " LEFT)";
  text->text = std::move(line);
}

}  // namespace pa
