#include "game/tiltball/Ringtrig.h"

#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "game/common/log_line.h"
#include "game/tiltball/Ringscount.h"

namespace pa {
namespace {
constexpr std::string_view kLog = "Ringtrig";
}  // namespace

void Ringtrig::on_trigger_entry(Collider&) {
  log::info(kLog, "Ring crossed");
  auto* renderer = object().get_component<MeshRenderer>();
  if (!renderer) return;
  // The ring's own material holds its state: magenta once passed.
  if (renderer->material().color() == kPassed) return;
  renderer->material().set_color(kPassed);
  if (sparkeffect) world().instantiate(sparkeffect, placement().position(), placement().rotation());
  --Ringscount::countrings;
  log::info(kLog, LogLine("Ring left", Ringscount::countrings));
}

}  // namespace pa
