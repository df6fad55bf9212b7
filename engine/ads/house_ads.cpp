#include "engine/ads/house_ads.h"

#include <algorithm>
#include <string>

#include "engine/app/settings.h"
#include "engine/scene/static_state.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_builder.h"

namespace pa {
namespace {

// Which card comes next; reset with the other process-wide state so runs repeat exactly.
size_t g_card_turn = 0;
const static_state::Initial initial_turn{g_card_turn};

/// The next card of a game other than the one playing (the first card when there is no other);
/// `cards` holds at least one.
const HouseCard& next_card(const HouseCards& cards, std::string_view playing) {
  for (size_t tries = 0; tries < cards.size(); ++tries) {
    const HouseCard& c = cards[g_card_turn++ % cards.size()];
    if (c.scene != playing) return c;
  }
  return cards.front();
}

// The card's close button, and the shade beside the card, land here and tell its advertisement.
class HouseAdPanel : public Script {
 public:
  const OperationList& operations() const override {
    static const OperationList table = {op("Close", &HouseAdPanel::Close)};
    return table;
  }
  void Close() {
    if (owner) owner->request_close();
  }
  // As on a phone, the back key closes the advertisement. The card stays whole on screen
  // however the window turns, and is laid out afresh for a screen on its side or upright.
  void every_frame() override {
    const Screen& screen = world().screen();
    if (Canvas* canvas = object().get_component<Canvas>()) fit_to_screen(*canvas, screen);
    if (world().input().key_down(Key::Escape)) Close();
    if (owner && (screen.width > screen.height) != landscape) owner->turn();
  }
  HouseInterstitial* owner = nullptr;  ///< cleared by the advertisement before it goes
  bool landscape = false;              ///< the card's layout
};

}  // namespace

HouseInterstitial::~HouseInterstitial() {
  if (state_ == State::showing || state_ == State::waiting) {
    network_->screen_taken = false;
    network_->covering = false;
  }
  remove_panel();
}

void HouseInterstitial::load(const AdRequest&) {
  state_ = State::loading;
  timer_ = timing_.load_seconds;
  fail_load_ = settings::get_flag("ads.force_load_failure", false);
}

std::string_view HouseInterstitial::load_failure() const {
  if (fail_load_) return "house ads are switched off by the setting ads.force_load_failure";
  if (cards_->empty()) return "no house ads: the app handed in no games to advertise";
  return {};
}

void HouseInterstitial::show() {
  if (state_ != State::loaded || network_->screen_taken) return;
  network_->screen_taken = true;
  state_ = State::waiting;
  close_requested_ = false;
}

void HouseInterstitial::open() {
  // The owner took the cards away since the load: there is nothing to show.
  if (cards_->empty()) {
    finish_close();
    return;
  }
  state_ = State::showing;
  network_->covering = true;
  card_ = next_card(*cards_, world().scene_name());
  build_panel();
  opening.emit();
}

void HouseInterstitial::turn() {
  remove_panel();
  build_panel();
}

void HouseInterstitial::finish_close() {
  remove_panel();
  network_->screen_taken = false;
  network_->covering = false;
  network_->next_fill = network_->clock + timing_.fill_interval;
  state_ = State::closed;
  closed.emit();
}

void HouseInterstitial::update(float dt) {
  switch (state_) {
    case State::loading:
      timer_ -= dt;
      // The network fills no card before its interval since the last one has passed.
      if (timer_ > 0 || network_->clock < network_->next_fill) return;
      if (const std::string_view failure = load_failure(); !failure.empty()) {
        state_ = State::idle;
        failed_to_load.emit(failure);
      } else {
        state_ = State::loaded;
        loaded.emit();
      }
      return;
    case State::waiting:
      if (network_->clock >= network_->hold_until) open();
      return;
    case State::showing:
      // A panel destroyed from outside (e.g. the world closing) counts as closed too.
      if (close_requested_ || !panel_) finish_close();
      return;
    default:
      return;
  }
}

namespace {

/// Where the parts of a card sit: one layout for portrait screens, one for landscape ones.
struct CardLayout {
  Vec2 reference, card;
  UiLayout art, title, tagline, blurb, close;
};

CardLayout card_layout(const Screen& screen) {
  if (screen.width > screen.height) {
    // The game's picture on the left, words and the close button on the right.
    return {.reference = {1280, 720},
            .card = {1120, 600},
            .art = UiLayout::at({0, 0.5f}, {480, 300}, {40, 40}),
            .title = UiLayout::at({1, 1}, {540, 90}, {-40, -44}),
            .tagline = UiLayout::at({1, 1}, {540, 44}, {-40, -136}),
            .blurb = UiLayout::at({1, 1}, {540, 220}, {-40, -190}),
            .close = UiLayout::at({1, 0}, {300, 104}, {-160, 40})};
  }
  return {.reference = {720, 1280},
          .card = {600, 880},
          .art = UiLayout::at({0.5f, 1}, {520, 325}, {0, -40}),
          .title = UiLayout::at({0.5f, 1}, {520, 90}, {0, -375}),
          .tagline = UiLayout::at({0.5f, 1}, {520, 44}, {0, -465}),
          .blurb = UiLayout::at({0.5f, 1}, {520, 200}, {0, -515}),
          .close = UiLayout::at({0.5f, 0}, {300, 104}, {0, 40})};
}

Color darker(Color c) { return {c.r * 0.7f, c.g * 0.7f, c.b * 0.7f, 1}; }

}  // namespace

void HouseInterstitial::build_panel() {
  World& w = world();
  const HouseCard& card = card_;
  const CardLayout layout = card_layout(w.screen());
  w.begin_build();
  SceneObject& root = ui_build::canvas(w, "HouseAd", 1000);
  Canvas& canvas = *root.get_component<Canvas>();
  canvas.reference_resolution = layout.reference;
  fit_to_screen(canvas, w.screen());
  root.set_keep_across_loads(true);
  auto& script = root.add_component<HouseAdPanel>();
  script.owner = this;
  script.landscape = w.screen().width > w.screen().height;
  // A tap beside the card closes it; the shade takes it, so it never reaches the game below.
  SceneObject& shade =
      ui_build::panel(root, "Shade", UiLayout::stretch(), Color{0.02f, 0.03f, 0.08f, 0.88f});
  shade.add_component<Button>().add_on_click(root, "Close");
  SceneObject& body = ui_build::panel(
      root, "Card", UiLayout::at({0.5f, 0.5f}, layout.card), Color::rgb8(250, 246, 236),
      {.corner_radius = 36, .border_width = 6, .border_color = card.color});
  SceneObject& art = ui_build::panel(body, "Art", layout.art, card.color, {.corner_radius = 26});
  if (card.picture.valid()) {
    SceneObject& picture = ui_build::panel(art, "Picture", UiLayout::stretch(8), Color::white(),
                                           {.corner_radius = 20});
    Image& image = *picture.get_component<Image>();
    image.sprite = card.picture;
    image.preserve_aspect = true;
  }
  ui_build::label(body, "Title", layout.title, card.title, 64, darker(card.color)).bold = true;
  ui_build::label(body, "Tagline", layout.tagline, "Also in Pocket Arcade", 30,
                  Color::rgb8(120, 110, 100));
  ui_build::label(body, "Blurb", layout.blurb, card.blurb, 32, Color::rgb8(40, 40, 50));
  ui_build::button(body, layout.close, "Close", root, "Close", card.color);
  w.end_build();
  panel_ = &root;
}

void HouseInterstitial::remove_panel() {
  SceneObject* panel = panel_.get();
  panel_.reset();
  if (!panel || !World::exists()) return;
  if (auto* script = panel->get_component<HouseAdPanel>()) script->owner = nullptr;
  panel->world().destroy(*panel);
}

std::shared_ptr<Interstitial> HouseAdsProvider::create_interstitial(std::string_view) {
  live_.push_back(std::make_shared<HouseInterstitial>(timing_, network_, cards_));
  return live_.back();
}

void HouseAdsProvider::hold_cards(float seconds) {
  network_->hold_until = std::max(network_->hold_until, network_->clock + seconds);
}

void HouseAdsProvider::update(float unscaled_dt) {
  network_->clock += unscaled_dt;
  // Handlers may drop their interstitial or ask for new ones: walk a copy that keeps them alive.
  walk_.assign(live_.begin(), live_.end());
  for (auto& ad : walk_) ad->update(unscaled_dt);
  walk_.clear();
  std::erase_if(live_, [](const auto& ad) { return ad.use_count() == 1 && !ad->showing(); });
}

}  // namespace pa
