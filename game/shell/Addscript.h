// The app's interstitial advertisements: one ads object for the app's whole life keeps an
// interstitial loaded and shows it when a game asks ("Showads" counted, "Showadsnow" not).
#pragma once

#include <memory>

#include "engine/ads/house_ads.h"
#include "engine/ads/interstitial.h"
#include "engine/scene/script.h"

namespace pa {

class Addscript : public Script {
 public:
  /// The request counter value at which "Showads" shows an advertisement.
  static int intershownum;
  /// The games the house advertisements show (a scene setting, with their pictures); empty
  /// takes the games' catalogue without pictures.
  HouseCards cards;

  const OperationList& operations() const override;
  void inspect(Inspector& in) const override;
  void on_create() override;
  void before_first_frame() override;

  void Showads();
  void Showadsnow();
  void banneron();
  void banneroff();

 private:
  void RequestInterstitial();
  /// Shows the loaded advertisement; true when one was shown.
  bool ShowInterstitial();

  std::shared_ptr<Interstitial> interstitial;
  bool loading = false;
};

}  // namespace pa
