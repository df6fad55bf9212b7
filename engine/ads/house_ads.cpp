#include "engine/ads/house_ads.h"

#include <algorithm>
#include <cmath>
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

/// The next card of a game other than the one playing (the first card when there is no other).
const HouseCard& next_card(const HouseCards& cards, std::string_view playing) {
  for (size_t tries = 0; tries < cards.size(); ++tries) {
    const HouseCard& c = cards[g_card_turn++ % cards.size()];
    if (c.scene != playing) return c;
  }
  return cards.front();
}

// The panel's close button lands here and tells its advertisement.
class HouseAdPanel : public Script {
 public:
  const OperationList& operations() const override {
    static const OperationList table = {op("Close", &HouseAdPanel::Close)};
    return table;
  }
  void Close() {
    if (owner) owner->request_close();
  }
  // As on a phone, the back key closes the advertisement once it may be closed. The card stays
  // whole on screen however the window turns.
  void every_frame() override {
    if (Canvas* canvas = object().get_component<Canvas>()) fit_to_screen(*canvas, world().screen());
    if (!world().input().key_down(Key::Escape)) return;
    Placement* close = placement().find_child("Card");
    close = close ? close->find_child("Close") : nullptr;
    Button* button = close ? close->object().get_component<Button>() : nullptr;
    if (button && button->interactable) Close();
  }
  HouseInterstitial* owner = nullptr;  ///< cleared by the advertisement before it goes
};

}  // namespace

HouseInterstitial::~HouseInterstitial() {
  if (state_ == State::showing) *screen_taken_ = false;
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
  if (state_ != State::loaded || *screen_taken_) return;
  *screen_taken_ = true;
  state_ = State::showing;
  timer_ = timing_.close_seconds;
  opened_ = false;
  close_requested_ = false;
  build_panel();
}

void HouseInterstitial::update(float dt) {
  switch (state_) {
    case State::loading:
      timer_ -= dt;
      if (timer_ > 0) return;
      if (const std::string_view failure = load_failure(); !failure.empty()) {
        state_ = State::idle;
        failed_to_load.emit(failure);
      } else {
        state_ = State::loaded;
        loaded.emit();
      }
      return;
    case State::showing: {
      if (!opened_) {
        opened_ = true;
        opening.emit();
      }
      timer_ = std::max(0.0f, timer_ - dt);
      SceneObject* panel = panel_.get();
      if (panel) {
        if (auto* close = panel->placement().find_child("Card")) {
          if (auto* b = close->find_child("Close")) {
            Button* button = b->object().get_component<Button>();
            button->interactable = timer_ <= 0;
            if (auto* l = b->find_child("Label")) {
              l->object().get_component<Text>()->text =
                  timer_ > 0 ? std::to_string(static_cast<int>(std::ceil(timer_))) : "Close";
            }
          }
        }
      }
      // A panel destroyed from outside (e.g. the world closing) counts as closed too.
      if (close_requested_ || !panel) {
        remove_panel();
        *screen_taken_ = false;
        state_ = State::closed;
        closed.emit();
      }
      return;
    }
    default:
      return;
  }
}

namespace {

/// Where the parts of a card sit: one layout for portrait screens, one for landscape ones.
struct CardLayout {
  Vec2 reference, card;
  UiLayout art, tagline, blurb, close;
};

CardLayout card_layout(const Screen& screen) {
  if (screen.width > screen.height) {
    // Art on the left, words and the close button on the right.
    return {.reference = {1280, 720},
            .card = {1080, 600},
            .art = UiLayout::at({0, 0.5f}, {460, 520}, {40, 0}),
            .tagline = UiLayout::at({1, 1}, {500, 60}, {-40, -60}),
            .blurb = UiLayout::at({1, 1}, {500, 240}, {-40, -130}),
            .close = UiLayout::at({1, 0}, {260, 90}, {-160, 40})};
  }
  return {.reference = {720, 1280},
          .card = {600, 860},
          .art = UiLayout::at({0.5f, 1}, {520, 360}, {0, -40}),
          .tagline = UiLayout::at({0.5f, 1}, {520, 60}, {0, -430}),
          .blurb = UiLayout::at({0.5f, 1}, {520, 200}, {0, -500}),
          .close = UiLayout::at({0.5f, 0}, {260, 90}, {0, 40})};
}

}  // namespace

void HouseInterstitial::build_panel() {
  World& w = world();
  const HouseCard& card = next_card(*cards_, w.scene_name());
  const CardLayout layout = card_layout(w.screen());
  w.begin_build();
  SceneObject& root = ui_build::canvas(w, "HouseAd", 1000);
  Canvas& canvas = *root.get_component<Canvas>();
  canvas.reference_resolution = layout.reference;
  fit_to_screen(canvas, w.screen());
  root.set_keep_across_loads(true);
  root.add_component<HouseAdPanel>().owner = this;
  ui_build::panel(root, "Shade", UiLayout::stretch(), Color{0.02f, 0.03f, 0.08f, 0.88f});
  SceneObject& body = ui_build::panel(
      root, "Card", UiLayout::at({0.5f, 0.5f}, layout.card), Color::rgb8(250, 246, 236),
      {.corner_radius = 36, .border_width = 6, .border_color = card.color});
  SceneObject& art = ui_build::panel(body, "Art", layout.art, card.color, {.corner_radius = 26});
  // A few bright discs make the art read as a game card, not a blank box.
  const Vec2 discs[] = {{-150, 60}, {-40, -50}, {90, 40}, {170, -70}};
  for (size_t i = 0; i < std::size(discs); ++i) {
    float size = 70 + 20.0f * static_cast<float>(i % 2);
    ui_build::panel(art, "Disc", UiLayout::at({0.5f, 0.5f}, {size, size}, discs[i]),
                    Color{1, 1, 1, 0.35f + 0.15f * static_cast<float>(i)},
                    {.corner_radius = size / 2});
  }
  ui_build::label(art, "Title", UiLayout::stretch(20), card.title, 84).bold = true;
  ui_build::label(body, "Tagline", layout.tagline, "Also in Pocket Arcade", 30,
                  Color::rgb8(120, 110, 100));
  ui_build::label(body, "Blurb", layout.blurb, card.blurb, 32, Color::rgb8(40, 40, 50));
  Button& close =
      ui_build::button(body, layout.close, std::to_string(static_cast<int>(timing_.close_seconds)),
                       root, "Close", card.color);
  close.interactable = false;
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
  live_.push_back(std::make_shared<HouseInterstitial>(timing_, screen_taken_, cards_));
  return live_.back();
}

void HouseAdsProvider::update(float unscaled_dt) {
  // Handlers may drop their interstitial or ask for new ones: walk a copy that keeps them alive.
  walk_.assign(live_.begin(), live_.end());
  for (auto& ad : walk_) ad->update(unscaled_dt);
  walk_.clear();
  std::erase_if(live_, [](const auto& ad) { return ad.use_count() == 1 && !ad->showing(); });
}

}  // namespace pa
