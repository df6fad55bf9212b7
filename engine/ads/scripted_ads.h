// An ads provider for tests: loads finish and ads close when the test says so.
#pragma once

#include <string>
#include <vector>

#include "engine/ads/interstitial.h"

namespace pa {

class ScriptedInterstitial : public Interstitial {
 public:
  explicit ScriptedInterstitial(std::string unit) : unit_id(std::move(unit)) {}
  void load(const AdRequest&) override { ++loads; }
  bool is_loaded() const override { return ready; }
  void show() override;

  std::string unit_id;
  int loads = 0;
  int shows = 0;
  bool ready = false;
  bool showing = false;
};

class ScriptedAdsProvider : public AdsProvider {
 public:
  std::shared_ptr<Interstitial> create_interstitial(std::string_view ad_unit_id) override;
  void update(float) override {}
  bool covering_screen() const override;

  /// The newest interstitial, or nullptr before the first.
  ScriptedInterstitial* latest() const { return created.empty() ? nullptr : created.back().get(); }
  /// Finishes the newest load: `loaded`, or `failed_to_load` with `message`.
  void finish_load(bool success, std::string_view message = "no fill");
  /// The player closes the newest shown advertisement.
  void close();

  std::vector<std::shared_ptr<ScriptedInterstitial>> created;
};

}  // namespace pa
