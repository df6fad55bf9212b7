#include "game/runner/hero/hero_preferences.h"

#include <string_view>

#include "engine/prefs/preference_store.h"
#include "game/common/vocabulary.h"

namespace pa {

void seed_hero_preferences(PreferenceStore& store, int score, int coin) {
  auto seed_int = [&store](std::string_view k, int v) {
    if (!store.has_key(k)) store.set_int(k, v);
  };
  seed_int(key::hiscore, score);
  seed_int(key::totalcoin, coin);
  seed_int(key::totallifesaver, seed::totallifesaver);
  seed_int(key::shieldtime, seed::shieldtime);
  seed_int(key::healvalue, seed::healvalue);
  seed_int(key::armourkey, seed::armourkey);
  seed_int(key::power1, seed::power1);
  seed_int(key::power2, seed::power2);
  if (!store.has_key(key::soundvol)) store.set_float(key::soundvol, seed::soundvol);
}

}  // namespace pa
