// The default, offline ads provider: house advertisements for the app's other games. A load
// completes after a short delay (or fails, when the setting "ads.force_load_failure" is on);
// a shown advertisement is a full-screen panel of our own that the player closes once its
// close button unlocks.
#pragma once

#include <memory>
#include <vector>

#include "engine/ads/interstitial.h"
#include "engine/scene/handle.h"

namespace pa {

class SceneObject;

struct HouseAdTiming {
  float load_seconds = 1.0f;   ///< real time until a load completes
  float close_seconds = 2.0f;  ///< real time before the close button unlocks
};

class HouseInterstitial : public Interstitial {
 public:
  /// `screen_taken` is shared by every interstitial of one provider: one ad on screen at a time.
  HouseInterstitial(HouseAdTiming timing, std::shared_ptr<bool> screen_taken)
      : timing_(timing), screen_taken_(std::move(screen_taken)) {}
  ~HouseInterstitial() override;
  void load(const AdRequest& request) override;
  /// Loaded and free to show: while another advertisement covers the screen, none is ready.
  bool is_loaded() const override { return state_ == State::loaded && !*screen_taken_; }
  void show() override;
  /// The player pressed close (reported by the panel).
  void request_close() { close_requested_ = true; }
  bool showing() const { return state_ == State::showing; }
  /// Advances timers and raises due events.
  void update(float dt);

 private:
  enum class State { idle, loading, loaded, showing, closed };
  void build_panel();
  void remove_panel();
  HouseAdTiming timing_;
  std::shared_ptr<bool> screen_taken_;
  State state_ = State::idle;
  float timer_ = 0;
  bool fail_load_ = false;
  bool opened_ = false;
  bool close_requested_ = false;
  Ref<SceneObject> panel_;
};

class HouseAdsProvider : public AdsProvider {
 public:
  explicit HouseAdsProvider(HouseAdTiming timing = {}) : timing_(timing) {}
  std::shared_ptr<Interstitial> create_interstitial(std::string_view ad_unit_id) override;
  void update(float unscaled_dt) override;
  bool covering_screen() const override { return *screen_taken_; }

 private:
  HouseAdTiming timing_;
  std::shared_ptr<bool> screen_taken_ = std::make_shared<bool>(false);
  std::vector<std::shared_ptr<HouseInterstitial>> live_;
  std::vector<std::shared_ptr<HouseInterstitial>> walk_;
};

}  // namespace pa
