// The default, offline ads provider: house advertisements for the app's other games. A load
// completes after a short delay (or fails, when the setting "ads.force_load_failure" is on), and
// no sooner than a while after the last card closed, so the player meets a card now and then,
// not at every pause; a shown advertisement is a full-screen card of our own, with the game's
// picture, that Close, the back key or a tap beside the card closes at once. While the game
// holds cards back (an animation it wants seen), a card due to show waits.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ads/interstitial.h"
#include "engine/core/math.h"
#include "engine/render/sprite.h"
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
  Sprite picture = {};  ///< the game at a glance; a plain card without one
};
using HouseCards = std::vector<HouseCard>;

struct HouseAdTiming {
  float load_seconds = 1.0f;  ///< real time until a load completes
  /// Real time from one card's close until the next can be loaded (0: at once).
  float fill_interval = 0;
};

/// What every interstitial of one provider shares: the screen (one card at a time), the
/// provider's clock and when the next card may load, and how long cards are held back.
struct HouseNetwork {
  bool screen_taken = false;  ///< a card shows or waits to show
  bool covering = false;      ///< a card is on screen
  float clock = 0;            ///< real seconds the provider has run
  float next_fill = 0;        ///< the clock before which no load completes
  float hold_until = 0;       ///< the clock before which a due card waits
};

class HouseInterstitial : public Interstitial {
 public:
  HouseInterstitial(HouseAdTiming timing, std::shared_ptr<HouseNetwork> network,
                    std::shared_ptr<const HouseCards> cards)
      : timing_(timing), network_(std::move(network)), cards_(std::move(cards)) {}
  ~HouseInterstitial() override;
  void load(const AdRequest& request) override;
  /// Loaded and free to show: while another advertisement shows, none is ready.
  bool is_loaded() const override { return state_ == State::loaded && !network_->screen_taken; }
  void show() override;
  /// The player pressed close (reported by the panel).
  void request_close() { close_requested_ = true; }
  /// The screen turned: the card is laid out afresh for it (reported by the panel).
  void turn();
  bool showing() const { return state_ == State::showing || state_ == State::waiting; }
  /// Advances timers and raises due events.
  void update(float dt);

 private:
  enum class State { idle, loading, loaded, waiting, showing, closed };
  /// Why the load under way fails, or empty when it succeeds.
  std::string_view load_failure() const;
  void build_panel();
  void remove_panel();
  void open();
  void finish_close();
  HouseAdTiming timing_;
  std::shared_ptr<HouseNetwork> network_;
  std::shared_ptr<const HouseCards> cards_;
  State state_ = State::idle;
  HouseCard card_;  ///< the game the card on screen shows
  float timer_ = 0;
  bool fail_load_ = false;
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
  bool covering_screen() const override { return network_->covering; }
  void hold_cards(float seconds) override;
  void release_cards() override { network_->hold_until = network_->clock; }

 private:
  HouseAdTiming timing_;
  std::shared_ptr<const HouseCards> cards_;
  std::shared_ptr<HouseNetwork> network_ = std::make_shared<HouseNetwork>();
  std::vector<std::shared_ptr<HouseInterstitial>> live_;
  std::vector<std::shared_ptr<HouseInterstitial>> walk_;
};

}  // namespace pa
