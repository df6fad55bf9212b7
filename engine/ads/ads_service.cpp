/*
 * Drives the current ads provider with each frame's unscaled time, so ad delays run on whatever
 * the game's time scale.
 */
#include "engine/ads/ads_service.h"

#include "engine/ads/house_ads.h"
#include "engine/app/settings.h"
#include "engine/scene/world.h"

namespace pa {

// The provider shares house_cards_, declared before provider_ and so already built here; cards set
// later still reach it.
AdsService::AdsService()
    : provider_(std::make_unique<HouseAdsProvider>(HouseAdTiming{}, house_cards_)) {}

AdsService::~AdsService() = default;

void AdsService::set_provider(std::unique_ptr<AdsProvider> provider) {
  provider_ = std::move(provider);
}

std::string AdsService::ad_unit_id() const {
  return settings::get("ads.unit_id", "pocket-arcade-house-interstitial");
}

void AdsService::on_frame(float, float unscaled_dt) { provider_->update(unscaled_dt); }

AdsService& ads() { return world().ensure_service<AdsService>(); }

}  // namespace pa
