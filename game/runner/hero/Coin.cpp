/*
 * Seeds the stored coin value if there is none, then refreshes the text on steps where that value
 * has changed.
 */
#include "game/runner/hero/Coin.h"

#include "engine/prefs/preference_store.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/scene_object.h"
#include "game/common/vocabulary.h"

namespace pa {

void Coin::before_first_frame() {
  if (!prefs().has_key(key::coin)) prefs().set_int(key::coin, seed::coin);
}

void Coin::every_step() {
  int value = prefs().get_int(key::coin);
  if (value == shown) return;
  auto* text = object().get_component<TextMesh>();
  // With no text to write to, `shown` stays as it was, so the next step tries again.
  if (!text) return;
  text->text = "coin=" + std::to_string(value);
  shown = value;
}

}  // namespace pa
