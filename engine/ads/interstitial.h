// The ads interface the shell relies on: interstitial objects with load / is-loaded / show and
// five events. Providers deliver events from the frame (AdsService::on_frame), never from
// inside a call, so a handler may drop the interstitial that raised it.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace pa {

/// A default ad request with no options.
struct AdRequest {};

/// An event with handlers called in subscription order.
template <class... Args>
class AdEvent {
 public:
  void subscribe(std::function<void(Args...)> handler) { handlers_.push_back(std::move(handler)); }
  void emit(Args... args) const {
    for (const auto& h : handlers_) h(args...);
  }

 private:
  std::vector<std::function<void(Args...)>> handlers_;
};

class Interstitial {
 public:
  virtual ~Interstitial() = default;
  AdEvent<> loaded;
  AdEvent<std::string_view> failed_to_load;  ///< carries the network's message
  AdEvent<> opening;
  AdEvent<> closed;
  AdEvent<> left_application;

  /// Starts loading; the outcome arrives as `loaded` or `failed_to_load`.
  virtual void load(const AdRequest& request) = 0;
  virtual bool is_loaded() const = 0;
  /// Shows the loaded advertisement full-screen; ignored when nothing is loaded.
  virtual void show() = 0;
};

class AdsProvider {
 public:
  virtual ~AdsProvider() = default;
  /// A new interstitial for the ad unit; the provider keeps it alive while it raises events.
  virtual std::shared_ptr<Interstitial> create_interstitial(std::string_view ad_unit_id) = 0;
  /// Advances loads and shown advertisements on real time; raises the due events.
  virtual void update(float unscaled_dt) = 0;
  /// An advertisement covers the screen now: the game behind it cannot be seen or touched.
  virtual bool covering_screen() const { return false; }
  /// The game asks that no advertisement cover the screen for `seconds` of real time (an
  /// animation it wants seen); one due meanwhile shows after. Providers may ignore it.
  virtual void hold_cards(float seconds) { (void)seconds; }
  /// Ends a hold early (the screen that asked for it has gone).
  virtual void release_cards() {}
};

}  // namespace pa
