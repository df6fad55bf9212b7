// The default, offline ads provider: house advertisements for the app's other games. A load
// completes after a short delay (or fails, when the setting "ads.force_load_failure" is on);
// a shown advertisement is a full-screen panel of our own that the player closes once its
// close button unlocks.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ads/interstitial.h"
#include "engine/core/math.h"
#include "engine/scene/handle.h"

namespace pa {

class SceneObject;

/// One game a house advertisement can show. The engine knows no games: the app hands the cards
/// in (AdsService::set_house_cards), from the games' catalogue.
struct HouseCard {
  std::string scene;  ///< the game's scene: not advertised while it is the one playing
  std::string title;
  std::string blurb;
  Color color;
};
using HouseCards = std::vector<HouseCard>;

struct HouseAdTiming {
  float load_seconds = 1.0f;   ///< real time until a load completes
  float close_seconds = 2.0f;  ///< real time before the close button unlocks
};

class HouseInterstitial : public Interstitial {
 public:
  /// `screen_taken` is shared by every interstitial of one provider: one ad on screen at a time.
  HouseInterstitial(HouseAdTiming timing, std::shared_ptr<bool> screen_taken,
                    std::shared_ptr<const HouseCards> cards)
      : timing_(timing), screen_taken_(std::move(screen_taken)), cards_(std::move(cards)) {}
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
  /// Why the load under way fails, or empty when it succeeds.
  std::string_view load_failure() const;
  void build_panel();
  void remove_panel();
  HouseAdTiming timing_;
  std::shared_ptr<bool> screen_taken_;
  std::shared_ptr<const HouseCards> cards_;
  State state_ = State::idle;
  float timer_ = 0;
  bool fail_load_ = false;
  bool opened_ = false;
  bool close_requested_ = false;
  Ref<SceneObject> panel_;
};

class HouseAdsProvider : public AdsProvider {
 public:
  /// Shows the games of `cards` (read when each advertisement loads and shows, so the owner may
  /// fill them in later); with none, every load fails.
  explicit HouseAdsProvider(HouseAdTiming timing = {}, std::shared_ptr<const HouseCards> cards = {})
      : timing_(timing), cards_(cards ? std::move(cards) : std::make_shared<HouseCards>()) {}
  std::shared_ptr<Interstitial> create_interstitial(std::string_view ad_unit_id) override;
  void update(float unscaled_dt) override;
  bool covering_screen() const override { return *screen_taken_; }

 private:
  HouseAdTiming timing_;
  std::shared_ptr<const HouseCards> cards_;
  std::shared_ptr<bool> screen_taken_ = std::make_shared<bool>(false);
  std::vector<std::shared_ptr<HouseInterstitial>> live_;
  std::vector<std::shared_ptr<HouseInterstitial>> walk_;
};

}  // namespace pa
