// The stored values the runner starts from: the best score, the coin purse, the life savers,
// the shield time, heal and armour values, the two power stocks and the volume, each written
// only where the store has no value yet.
#pragma once

namespace pa {

class PreferenceStore;

/// Seeds the best score and the purse with the ride's `score` and `coin`, the rest with their
/// starting values.
void seed_hero_preferences(PreferenceStore& store, int score, int coin);

}  // namespace pa
