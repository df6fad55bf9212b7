#include "game/tiltball/Finishcard.h"

#include <algorithm>
#include <string>

#include "engine/levels/level_manager.h"
#include "engine/scene/inspector.h"
#include "engine/scene/world.h"
#include "engine/ui/graphics.h"
#include "game/common/vocabulary.h"
#include "game/tiltball/Game_man.h"
#include "game/tiltball/medal_look.h"
#include "game/tiltball/run_time.h"

namespace pa {
namespace {

/// The graphics at and below `at`, leaving out those under `skip`.
void collect(Placement& at, const SceneObject* skip, std::vector<UiGraphic*>& out) {
  if (&at.object() == skip) return;
  for (const auto& c : at.object().components()) {
    if (auto* g = dynamic_cast<UiGraphic*>(c.get()); g && !g->destroyed()) out.push_back(g);
  }
  for (Placement* child : at.children()) collect(*child, skip, out);
}

}  // namespace

void Finishcard::inspect(Inspector& in) const { in.field("shown_for", shown_for_); }

void Finishcard::on_enable() {
  shown_for_ = 0;
  if (coinsline) {
    coinsline->text =
        std::to_string(Game_man::coinsearned) + " / " + std::to_string(Game_man::totalcoins);
  }
  const std::string medal =
      levels().profile().get_string(levels().current_level_name(), profile::medal);
  if (medalword) medalword->text = medal_caption(medal);
  if (medalbadge) medalbadge->color = medal_colour(medal);
  show_time();
  // The colours as built (the badge's as just set) are where the fade ends.
  faded_.clear();
  if (SceneObject* root = lines.get()) {
    std::vector<UiGraphic*> graphics;
    // The glow comes at rest and pulses on its own.
    collect(root->placement(), newbestglow.get(), graphics);
    for (UiGraphic* g : graphics) {
      const auto* image = dynamic_cast<Image*>(g);
      faded_.push_back({g, g->color, image ? image->panel.border_color : Color::clear()});
    }
  }
  set_fade(0);
}

void Finishcard::every_frame() {
  if (faded_.empty()) return;
  shown_for_ += world().time().delta_time();
  const float amount = fade_time > 0 ? (shown_for_ - rest_delay) / fade_time : 1;
  set_fade(std::clamp(amount, 0.0f, 1.0f));
  if (shown_for_ >= rest_delay + fade_time) {
    faded_.clear();  // at rest: nothing left to do but the glow of a new best
    if (newbestglow) newbestglow->set_active(Game_man::newbest);
  }
}

void Finishcard::show_time() {
  const bool best = Game_man::newbest;
  if (timeline) {
    timeline->text = run_time_caption(Game_man::runsteps);
    timeline->color = best ? best_colour : time_colour;
  }
  if (timecaption) timecaption->object().set_active(!best);
  if (newbestmark) newbestmark->set_active(best);
  if (newbestglow) newbestglow->set_active(false);
  if (bestline) {
    bestline->object().set_active(!best && Game_man::bestbefore > 0);
    bestline->text = "BEST " + run_time_caption(Game_man::bestbefore);
  }
}

void Finishcard::set_fade(float amount) {
  for (const Faded& f : faded_) {
    UiGraphic* g = f.graphic.get();
    if (!g) continue;
    g->color = f.color.with_alpha(f.color.a * amount);
    if (auto* image = dynamic_cast<Image*>(g)) {
      image->panel.border_color = f.border.with_alpha(f.border.a * amount);
    }
  }
}

}  // namespace pa
