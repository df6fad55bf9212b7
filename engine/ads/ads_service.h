// The ads service: holds the provider (house ads by default) and drives it every frame.
#pragma once

#include <memory>
#include <string>

#include "engine/ads/house_ads.h"
#include "engine/ads/interstitial.h"
#include "engine/scene/service.h"

namespace pa {

class AdsService : public Service {
 public:
  static constexpr ServiceOrder kOrder = ServiceOrder::ads;
  /// Starts with the offline house-ads provider.
  AdsService();
  ~AdsService() override;
  void set_provider(std::unique_ptr<AdsProvider> provider);
  /// The games the house advertisements show (the default provider reads them as it goes).
  void set_house_cards(HouseCards cards) { *house_cards_ = std::move(cards); }
  const HouseCards& house_cards() const { return *house_cards_; }
  AdsProvider& provider() { return *provider_; }
  /// The ad unit identifier, the setting "ads.unit_id".
  std::string ad_unit_id() const;
  void on_frame(float scaled_dt, float unscaled_dt) override;
  /// A hold on cards ends with the scene that asked for it.
  void on_scene_unload() override;
  /// No card covers the screen for `seconds` of real time; one due meanwhile shows after, or
  /// as the next scene starts.
  void hold_cards(float seconds) { provider_->hold_cards(seconds); }
  /// An advertisement covers the screen now.
  bool ad_on_screen() const { return provider_->covering_screen(); }

 private:
  std::shared_ptr<HouseCards> house_cards_ = std::make_shared<HouseCards>();
  std::unique_ptr<AdsProvider> provider_;
};

/// The current world's ads service.
AdsService& ads();

}  // namespace pa
