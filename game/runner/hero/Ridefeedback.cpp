/*
 * Answers the hero's event messages with a caption, a burst of particles or a screen flash. Popup
 * takes the next entry of a fixed list and restarts its age; every_frame then moves and fades the
 * entries by that age and hides them at the end. Prepare must have read the resting places before
 * an entry is used, so both call it first.
 */
#include "game/runner/hero/Ridefeedback.h"

#include <algorithm>
#include <cmath>

#include "engine/render/particle_system.h"
#include "engine/scene/inspector.h"
#include "engine/scene/inspector_ref.h"
#include "engine/scene/world.h"
#include "engine/ui/graphics.h"
#include "engine/ui/ui_rect.h"
#include "game/common/vocabulary.h"
#include "game/runner/hero/Playercntl.h"

namespace pa {
namespace {

constexpr Color kPoints = Color::rgb8(255, 220, 60);
constexpr Color kCoin = Color::rgb8(255, 190, 40);
constexpr Color kGood = Color::rgb8(120, 230, 140);
constexpr Color kShield = Color::rgb8(120, 220, 255);
constexpr Color kFly = Color::rgb8(250, 120, 200);

/// "+1000", "GIFT +2000": appended piece by piece, which also keeps GCC's overlap warning
/// about string concatenation quiet.
std::string plus(std::string_view what, int amount) {
  std::string caption(what);
  caption += '+';
  caption += std::to_string(amount);
  return caption;
}

// Null when the pop-up has no child named "Label" or that child has no text; callers test for it.
Text* label_of(SceneObject& popup) {
  Placement* label = popup.placement().find_child("Label");
  return label ? label->object().get_component<Text>() : nullptr;
}

}  // namespace

const OperationList& Ridefeedback::operations() const {
  static const OperationList table = {
      op(msg::KillEnemy, &Ridefeedback::KillEnemy),
      op(msg::OnGift, &Ridefeedback::OnGift),
      op(msg::OnCollect, &Ridefeedback::OnCollect),
      op(msg::OnArmour, &Ridefeedback::OnArmour),
      op(msg::OnShield, &Ridefeedback::OnShield),
      op(msg::OnLifesaver, &Ridefeedback::OnLifesaver),
      op(msg::OnFlyUP, &Ridefeedback::OnFlyUP),
      op(msg::Hitbyenemy, &Ridefeedback::Hitbyenemy),
  };
  return table;
}

void Ridefeedback::inspect(Inspector& in) const {
  in.field("popups", static_cast<int>(popups.size()));
  in.field("flash", flash);
  in.field("sparks", sparks);
  in.field("coincounter", coincounter);
  in.field("last_popup", last_);
}

void Ridefeedback::on_enable() {
  shown_.clear();
  // The coin count starts at 0 and only grows or resets to 0, so -1 matches no real count and
  // forces the counter to be written.
  coins_shown_ = -1;
}

// The pop-ups' resting places and strengths are read once they are all set.
void Ridefeedback::Prepare() {
  // Equal sizes mean the list has already been read; an empty list also returns here.
  if (shown_.size() == popups.size()) return;
  shown_.assign(popups.size(), Shown{});
  for (size_t i = 0; i < popups.size(); ++i) {
    SceneObject* p = popups[i].get();
    if (!p) continue;
    if (auto* rect = p->get_component<UiRect>()) shown_[i].start = rect->layout.anchored_position;
    if (auto* backing = p->get_component<Image>()) shown_[i].backing_alpha = backing->color.a;
    // Hidden only after its place and strength have been stored; every_frame works from these
    // stored values.
    p->set_active(false);
  }
}

void Ridefeedback::KillEnemy(int point) {
  Popup(plus("", point), kPoints);
  Burst(kPoints, 30);
}

void Ridefeedback::OnGift(int point) {
  Popup(plus("GIFT ", point), kPoints);
  Burst(Color::rgb8(255, 80, 80), 40);
}

void Ridefeedback::OnCollect() {
  Popup("+1 COIN", kCoin);
  Burst(kCoin, 12);
  ShowCoins();
}

void Ridefeedback::OnArmour(float health) {
  // Turns the health fraction back into a percentage: 0.25 shows "HEALTH +25". Rounding keeps a
  // float just under a whole number from losing a point.
  Popup(plus("HEALTH ", static_cast<int>(std::lround(health * 100))), kGood);
  Burst(kGood, 20);
}

void Ridefeedback::OnShield() {
  Popup("SHIELD UP", kShield);
  Burst(kShield, 20);
}

void Ridefeedback::OnLifesaver() {
  Popup("+1 LIFE SAVER", kGood);
  Burst(kGood, 20);
}

void Ridefeedback::OnFlyUP() {
  Popup("FLY!", kFly);
  Burst(kFly, 20);
}

void Ridefeedback::Hitbyenemy(bool) {
  if (Image* f = flash.get()) {
    // A new blow during a flash restarts it at full strength.
    flash_age_ = 0;
    f->object().set_active(true);
  }
}

void Ridefeedback::Popup(std::string caption, Color color) {
  Prepare();
  if (popups.empty()) return;
  // Takes the entries in turn: with three of them, the fourth caption reuses the first entry even
  // if it is still showing.
  const size_t i = next_++ % popups.size();
  SceneObject* p = popups[i].get();
  if (!p) return;
  // Copied before the caption is moved into the text below.
  last_ = caption;
  if (Text* t = label_of(*p)) {
    t->text = std::move(caption);
    t->color = color;
  }
  shown_[i].age = 0;
  p->set_active(true);
}

void Ridefeedback::Burst(Color color, int count) {
  SceneObject* s = sparks.get();
  auto* ps = s ? s->get_component<ParticleSystem>() : nullptr;
  if (!ps) return;
  // The colour is set before emitting so that this burst's particles start with it.
  ps->settings().start_color = color;
  ps->emit(count);
}

void Ridefeedback::ShowCoins() {
  Text* t = coincounter.get();
  // Rebuilds the text only when the count differs from the one on screen.
  if (!t || coins_shown_ == Playercntl::coin) return;
  coins_shown_ = Playercntl::coin;
  t->text = std::to_string(Playercntl::coin);
}

// Game time: a pause holds the pop-ups and the flash where they are.
void Ridefeedback::every_frame() {
  Prepare();
  const float dt = world().time().delta_time();
  for (size_t i = 0; i < shown_.size() && i < popups.size(); ++i) {
    Shown& s = shown_[i];
    SceneObject* p = popups[i].get();
    if (!p || s.age >= kPopupSeconds) continue;
    // Capped at the full time, so the last frame lands exactly on the end, hides the pop-up below
    // and is skipped from then on.
    s.age = std::min(kPopupSeconds, s.age + dt);
    const float t = s.age / kPopupSeconds;
    if (auto* rect = p->get_component<UiRect>()) {
      // Computed from the resting place rather than added up frame by frame, so a reused entry
      // starts from the same spot.
      rect->layout.anchored_position = s.start + Vec2{0, kPopupRise * t};
    }
    // Full strength for the first half, then fading out.
    const float alpha = std::clamp(2 - 2 * t, 0.0f, 1.0f);
    // Scales the backing's own strength: at three quarters of the time alpha is 2 - 1.5 = 0.5, so
    // a backing of 0.6 is drawn at 0.3.
    if (auto* backing = p->get_component<Image>()) backing->color.a = s.backing_alpha * alpha;
    if (Text* label = label_of(*p)) label->color.a = alpha;
    if (s.age >= kPopupSeconds) p->set_active(false);
  }
  if (Image* f = flash.get(); f && flash_age_ < kFlashSeconds) {
    flash_age_ = std::min(kFlashSeconds, flash_age_ + dt);
    // Fades in a straight line from kFlashAlpha to zero, so half the strength is left at half
    // time.
    f->color.a = kFlashAlpha * (1 - flash_age_ / kFlashSeconds);
    if (flash_age_ >= kFlashSeconds) f->object().set_active(false);
  }
  // Also checked each frame, because a fresh ride sets the count back to 0 without sending a
  // message.
  ShowCoins();
}

}  // namespace pa
