#include "game/tiltball/Wintrig.h"

#include "engine/core/log.h"
#include "engine/levels/level_manager.h"
#include "engine/scene/inspector.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/static_state.h"

namespace pa {

bool Wintrig::opengate = false;

namespace {
const static_state::Initial initial{Wintrig::opengate};
constexpr std::string_view kLog = "Wintrig";
constexpr int kGateChild = 1;
}  // namespace

void Wintrig::inspect(Inspector& in) const {
  in.field("opengate", opengate);
  in.field("ftime", ftime);
}

void Wintrig::before_first_frame() { opengate = false; }

void Wintrig::every_frame() {
  if (!opengate || !ftime) return;
  if (Placement* gate = placement().child(kGateChild)) gate->object().set_active(false);
  ftime = false;
}

void Wintrig::on_trigger_entry(Collider&) {
  log::info(kLog, "you win");
  LevelManager& lm = levels();
  const std::string& level = lm.current_level_name();
  if (lm.profile().is_completed(level)) {
    log::info(kLog, "already completed");
    return;
  }
  lm.profile().set_completed(level, true);
  log::info(kLog, "complete for first time");
}

}  // namespace pa
