#include "game/tiltball/Ghostrun.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/levels/level_manager.h"
#include "engine/prefs/preference_store.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/inspector_ref.h"
#include "engine/scene/world.h"
#include "game/common/vocabulary.h"
#include "game/tiltball/Game_man.h"

namespace pa {
namespace {
constexpr std::string_view kLog = "Ghostrun";
}  // namespace

bool ghost_wanted() {
  return !prefs().has_key(key::tiltballghost) || prefs().get_int(key::tiltballghost) != 0;
}

void set_ghost_wanted(bool wanted) { prefs().set_int(key::tiltballghost, wanted ? 1 : 0); }

void Ghostrun::inspect(Inspector& in) const {
  in.field("ball", ball);
  in.field("recorded", writer_.steps());
  in.field("kept_steps", kept_steps_);
  in.field("playing", playing_);
}

void Ghostrun::before_first_frame() {
  level_ = levels().current_level_name();
  const auto file = std::find_if(files.begin(), files.end(),
                                 [&](const LevelText& f) { return f.level == level_; });
  known_ = file != files.end();
  hash_ = known_ ? file->hash : 0;
  writer_.clear();
  roll_ = 0;
  kept_ = false;
  kept_steps_ = 0;
  playing_ = false;
  shown_ = 0;
  if (look) look->object().set_active(false);
  if (!known_) return;
  const std::string& kept = levels().profile().get_string(level_, profile::ghost);
  if (kept.empty()) return;
  std::string why;
  if (reader_.load(kept, hash_, why) != GhostReader::Fault::none) {
    log::warning(kLog, "ghost of level " + log::quoted(level_) + " dropped: " + why);
    return;
  }
  kept_steps_ = reader_.steps();
  GhostPose first;
  playing_ = ghost_wanted() && reader_.next(first);
  if (playing_) show(first);
}

void Ghostrun::every_step() {
  if (!known_) return;
  if (!Game_man::runfinished) {
    record();
  } else if (!kept_) {
    kept_ = true;
    keep_run();
  }
  if (!playing_) return;
  // The pose the ball had after this step in the kept run, as the ball takes this step.
  GhostPose pose;
  if (reader_.next(pose)) {
    show(pose);
  } else {
    playing_ = false;  // the kept run has ended: the ghost fades where it finished
  }
}

void Ghostrun::record() {
  if (!ball || writer_.full()) return;
  const Placement& at = ball->placement();
  roll_ = roll_about_depth(at.rotation(), roll_);
  if (!writer_.add({at.position(), roll_})) {
    log::info(kLog, "the run on level " + log::quoted(level_) + " is too long to keep as a ghost");
  }
}

void Ghostrun::keep_run() {
  if (writer_.full() || writer_.steps() == 0) return;
  if (kept_steps_ > 0 && writer_.steps() >= kept_steps_) return;
  const std::string text = writer_.text(hash_);
  levels().profile().set_string(level_, profile::ghost, text);
  log::info(kLog, "ghost of level " + log::quoted(level_) +
                      " kept: " + std::to_string(writer_.steps()) + " steps in " +
                      std::to_string(text.size()) + " bytes");
}

void Ghostrun::show(const GhostPose& pose) {
  placement().set_position(pose.position);
  placement().set_rotation(Quat::angle_axis(pose.roll, Vec3::up()));
}

void Ghostrun::every_frame() {
  if (!look) return;
  const float target = playing_ ? 1.0f : 0.0f;
  if (shown_ == target) return;
  const float step = fade_time > 0 ? world().time().delta_time() / fade_time : 1.0f;
  shown_ = playing_ ? std::min(1.0f, shown_ + step) : std::max(0.0f, shown_ - step);
  Material& m = look->material();
  m.set_color(m.color().with_alpha(alpha * shown_));
  look->object().set_active(shown_ > 0);
}

}  // namespace pa
