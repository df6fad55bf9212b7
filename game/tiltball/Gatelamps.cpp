#include "game/tiltball/Gatelamps.h"

#include <algorithm>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/inspector.h"
#include "game/tiltball/Ringscount.h"

namespace pa {

void Gatelamps::inspect(Inspector& in) const { in.field("lit", lit_); }

void Gatelamps::every_frame() {
  const int total = static_cast<int>(lamps.size());
  const int lit = std::clamp(total - Ringscount::countrings, 0, total);
  if (lit == lit_) return;
  lit_ = lit;
  for (int i = 0; i < total; ++i) {
    auto* lamp = lamps[static_cast<size_t>(i)].get();
    if (!lamp) continue;
    const bool shining = i < lit;
    lamp->material().set_color(shining ? on : off);
    lamp->material().emission = shining ? on * 0.8f : Color::clear();
  }
}

}  // namespace pa
