#include "game/bubbles/BurstPoints.h"

#include <algorithm>
#include <charconv>

#include "engine/scene/inspector_ref.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace pa {
namespace {

constexpr float kPopTime = 0.14f;   // seconds the label grows past its size and settles
constexpr float kFadeFrom = 0.55f;  // share of its life after which it fades

float pop_scale(float age) {
  if (age < kPopTime) return 0.6f + 0.7f * age / kPopTime;            // grows past its size
  return 1 + 0.3f * std::max(0.0f, 1 - (age - kPopTime) / kPopTime);  // and settles
}

/// Calls `f` on each copy under the label (its outline).
template <class F>
void each_outline(TextMesh& label, F f) {
  const Placement& p = label.placement();
  for (int i = 0; i < p.child_count(); ++i) {
    if (auto* copy = p.child(i)->object().get_component<TextMesh>()) f(*copy);
  }
}

/// A label and its outline show `text`; an empty one draws nothing. Short texts live in the
/// strings themselves, so this never touches the heap.
void set_text(TextMesh& label, std::string_view text) {
  label.text.assign(text);
  each_outline(label, [&](TextMesh& copy) { copy.text.assign(text); });
}

}  // namespace

void BurstPoints::inspect(Inspector& in) const {
  in.field("manager", manager);
  in.field("rise", rise);
  in.field("lifetime", lifetime);
  in.field("last_score", last_score_);
}

void BurstPoints::before_first_frame() {
  shown_.assign(labels.size(), Shown{});
  for (const Ref<TextMesh>& label : labels) {
    if (label) set_text(*label, {});
  }
  if (manager) last_score_ = manager->score();
}

void BurstPoints::note_leaving(Vec3 at, bool burst) {
  leaving_sum_ = leaving_sum_ + at;
  ++leaving_;
  if (burst) {
    burst_sum_ = burst_sum_ + at;
    ++bursts_;
  }
}

void BurstPoints::after_every_frame() {
  if (manager) {
    const int score = manager->score();
    // Points come with bubbles leaving the board; bubbles leaving without points (a level
    // dealt anew) show none.
    if (score > last_score_ && leaving_ > 0) {
      const Vec3 at = bursts_ > 0 ? burst_sum_ * (1.0f / static_cast<float>(bursts_))
                                  : leaving_sum_ * (1.0f / static_cast<float>(leaving_));
      show(score - last_score_, at);
    }
    last_score_ = score;
  }
  burst_sum_ = leaving_sum_ = {};
  bursts_ = leaving_ = 0;
  const float dt = world().time().delta_time();
  for (size_t i = 0; i < shown_.size(); ++i) {
    if (shown_[i].age < 0) continue;
    shown_[i].age += dt;
    if (shown_[i].age >= lifetime) {
      shown_[i].age = -1;
      if (labels[i]) set_text(*labels[i], {});
      continue;
    }
    place(i);
  }
}

void BurstPoints::show(int points, Vec3 at) {
  if (shown_.empty()) return;
  size_t i = 0;
  while (i < shown_.size() && shown_[i].age >= 0) ++i;
  if (i == shown_.size()) i = next_;  // every label is up: the oldest goes
  next_ = (i + 1) % shown_.size();
  TextMesh* label = labels[i].get();
  if (!label) return;
  char text[16] = "+";
  const auto end = std::to_chars(text + 1, text + sizeof text - 1, points).ptr;
  set_text(*label, std::string_view(text, static_cast<size_t>(end - text)));
  // In front of the board, and low enough to end its rise under the ceiling.
  const float highest = manager ? manager->boundRect().top() - 24 - rise : at.y;
  shown_[i] = {{at.x, std::min(at.y, highest), label->placement().position().z}, 0};
  label->object().set_active(true);
  place(i);
}

void BurstPoints::place(size_t i) {
  TextMesh& label = *labels[i];
  const float t = std::clamp(shown_[i].age / lifetime, 0.0f, 1.0f);
  const float eased = 1 - (1 - t) * (1 - t);
  label.placement().set_position(shown_[i].from + Vec3{0, rise * eased, 0});
  const float scale = pop_scale(shown_[i].age);
  label.placement().set_local_scale({scale, scale, 1});
  const float alpha = t < kFadeFrom ? 1 : 1 - (t - kFadeFrom) / (1 - kFadeFrom);
  label.color.a = alpha;
  each_outline(label, [&](TextMesh& copy) { copy.color.a = alpha; });
}

}  // namespace pa
