/*
 * Drives an ad's life by hand for a test. finish_load and close act on the newest interstitial
 * created, and set its flags before emitting the matching signal, so a handler already sees the
 * new state.
 */
#include "engine/ads/scripted_ads.h"

namespace pa {

void ScriptedInterstitial::show() {
  // A show uses up the load: a second one does nothing until finish_load succeeds again.
  if (!ready) return;
  ready = false;
  showing = true;
  ++shows;
}

std::shared_ptr<Interstitial> ScriptedAdsProvider::create_interstitial(std::string_view unit) {
  created.push_back(std::make_shared<ScriptedInterstitial>(std::string(unit)));
  return created.back();
}

void ScriptedAdsProvider::finish_load(bool success, std::string_view message) {
  auto ad = created.empty() ? nullptr : created.back();  // kept alive while handlers run
  if (!ad) return;
  if (success) {
    ad->ready = true;
    ad->loaded.emit();
  } else {
    ad->failed_to_load.emit(message);
  }
}

void ScriptedAdsProvider::close() {
  auto ad = created.empty() ? nullptr : created.back();
  if (!ad || !ad->showing) return;
  ad->showing = false;
  ad->closed.emit();
}

bool ScriptedAdsProvider::covering_screen() const {
  for (const auto& ad : created) {
    if (ad->showing) return true;
  }
  return false;
}

}  // namespace pa
