#include "game/shell/Addscript.h"

#include <string>

#include "engine/ads/ads_service.h"
#include "engine/core/log.h"
#include "engine/core/saturating.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/inspector.h"
#include "engine/scene/static_state.h"
#include "engine/scene/world.h"
#include "game/common/game_catalogue.h"
#include "game/common/vocabulary.h"

namespace pa {

int Addscript::intershownum = 1;

namespace {
const static_state::Initial initial{Addscript::intershownum};
constexpr std::string_view kLog = "Addscript";
}  // namespace

const OperationList& Addscript::operations() const {
  static const OperationList table = {
      op(msg::Showads, &Addscript::Showads), op(msg::Showadsnow, &Addscript::Showadsnow),
      op("banneron", &Addscript::banneron), op("banneroff", &Addscript::banneroff)};
  return table;
}

void Addscript::inspect(Inspector& in) const {
  in.field("intershownum", intershownum);
  in.field("loaded", interstitial && interstitial->is_loaded());
  in.field("loading", loading);
}

void Addscript::on_create() {
  // The shell hands the games' catalogue to the house advertisements, which know no games.
  ads().set_house_cards(cards.empty() ? house_cards() : cards);
  object().set_keep_across_loads(true);
  // The first ads object stays for the app's life; a copy from a later scene removes itself.
  if (world().find_all<Addscript>().size() > 1) world().destroy_now(object());
}

void Addscript::before_first_frame() {
  RequestInterstitial();
  if (!prefs().has_key(key::playednum)) prefs().set_int(key::playednum, 1);
}

void Addscript::RequestInterstitial() {
  AdsService& service = ads();
  interstitial = service.provider().create_interstitial(service.ad_unit_id());
  loading = true;
  // Handlers may outlive this script (the provider keeps the interstitial): reach it by Ref.
  Ref<Addscript> self(this);
  interstitial->loaded.subscribe([self] {
    log::info(kLog, "HandleInterstitialLoaded event received.");
    if (self) self->loading = false;
  });
  interstitial->failed_to_load.subscribe([self](std::string_view message) {
    log::info(kLog, "HandleInterstitialFailedToLoad event received with message: " +
                        std::string(message));
    if (self) self->loading = false;
  });
  interstitial->opening.subscribe(
      [] { log::info(kLog, "HandleInterstitialOpened event received"); });
  interstitial->closed.subscribe([self] {
    log::info(kLog, "HandleInterstitialClosed event received");
    if (self) self->RequestInterstitial();
  });
  interstitial->left_application.subscribe(
      [] { log::info(kLog, "HandleInterstitialLeftApplication event received"); });
  interstitial->load(AdRequest{});
}

bool Addscript::ShowInterstitial() {
  if (interstitial && interstitial->is_loaded()) {
    interstitial->show();
    return true;
  }
  log::info(kLog, "Interstitial is not ready yet.");
  // Nothing loaded and nothing on the way (a failed load): ask again, so one failure does not
  // end advertising for the rest of the app's life.
  if (!loading) RequestInterstitial();
  return false;
}

void Addscript::Showads() {
  int n = prefs().get_int(key::playednum);
  if (n == intershownum) {
    prefs().set_int(key::playednum, 1);
    if (ShowInterstitial()) log::info(kLog, "interstitial ad shown");
    return;
  }
  if (prefs().get_int(key::playednum) == 1) RequestInterstitial();
  prefs().set_int(key::playednum, saturating_add(prefs().get_int(key::playednum), 1));
}

void Addscript::Showadsnow() {
  if (ShowInterstitial()) log::info(kLog, "interstitial ad shown");
}

void Addscript::banneron() {}

void Addscript::banneroff() { log::info(kLog, "banner ad closed"); }

}  // namespace pa
