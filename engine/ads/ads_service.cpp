#include "engine/ads/ads_service.h"

#include <cstdlib>
#include <string>

#include "engine/ads/house_ads.h"
#include "engine/app/settings.h"
#include "engine/scene/world.h"

namespace pa {

namespace {

/// Two minutes between house cards unless the setting "ads.house_interval" says otherwise.
HouseAdTiming house_timing() {
  HouseAdTiming timing;
  const std::string interval = settings::get("ads.house_interval", "120");
  char* end = nullptr;
  const float seconds = std::strtof(interval.c_str(), &end);
  timing.fill_interval = end != interval.c_str() && seconds >= 0 ? seconds : 120;
  return timing;
}

}  // namespace

AdsService::AdsService()
    : provider_(std::make_unique<HouseAdsProvider>(house_timing(), house_cards_)) {}

AdsService::~AdsService() = default;

void AdsService::set_provider(std::unique_ptr<AdsProvider> provider) {
  provider_ = std::move(provider);
}

std::string AdsService::ad_unit_id() const {
  return settings::get("ads.unit_id", "pocket-arcade-house-interstitial");
}

void AdsService::on_frame(float, float unscaled_dt) { provider_->update(unscaled_dt); }

void AdsService::on_scene_unload() { provider_->release_cards(); }

AdsService& ads() { return world().ensure_service<AdsService>(); }

}  // namespace pa
