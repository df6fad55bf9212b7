/*
 * Shows the owned stock when enabled and sells one unit at a time. A purchase raises the stock,
 * refreshes the label, takes the price from the purse and flushes the store; a purse that is too
 * small opens the shortage panel and hides the list, changing no stored value.
 */
#include "game/runner/hero/PowerAttackbuy.h"

#include "engine/audio/sound_source.h"
#include "engine/core/saturating.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/inspector.h"
#include "engine/scene/world.h"
#include "engine/ui/graphics.h"
#include "game/common/vocabulary.h"

namespace pa {

const OperationList& PowerAttackbuy::operations() const {
  static const OperationList table = {op("OnBuybut", &PowerAttackbuy::OnBuybut)};
  return table;
}

void PowerAttackbuy::inspect(Inspector& in) const {
  in.field("keyname", keyname);
  in.field("powerprice", powerprice);
}

void PowerAttackbuy::on_enable() { show_count(); }

void PowerAttackbuy::show_count() {
  SceneObject* label = attacknolebel.get();
  Text* text = label ? label->get_component<Text>() : nullptr;
  // A missing label only skips the display; the purchase itself still works.
  if (text) text->text = "x " + std::to_string(prefs().get_int(keyname));
}

void PowerAttackbuy::OnBuybut() {
  PreferenceStore& store = prefs();
  // A purse only equal to the price is not enough: the purchase needs more coins.
  if (store.get_int(key::totalcoin) <= powerprice) {
    if (SceneObject* c = coinshort.get()) c->set_active(true);
    if (SceneObject* s = scrolllist.get()) s->set_active(false);
    return;
  }
  store.set_int(keyname, saturating_add(store.get_int(keyname), 1));
  show_count();
  if (buysound) {
    if (SoundSource* source = object().get_component<SoundSource>())
      source->play_one_shot(buysound);
  }
  // With a price of 100, a purse of 101 ends at 1, so a purchase never empties it.
  store.set_int(key::totalcoin, saturating_add(store.get_int(key::totalcoin), -powerprice));
  store.flush();  // a purchase is saved at once, not with the next batch
}

}  // namespace pa
