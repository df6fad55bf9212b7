#include "game/tiltball/Ringslabel.h"

#include <algorithm>
#include <string_view>

#include "engine/scene/inspector.h"
#include "engine/scene/world.h"
#include "engine/ui/graphics.h"
#include "game/common/log_line.h"
#include "game/tiltball/Ringscount.h"

namespace pa {

void Ringslabel::inspect(Inspector& in) const { in.field("shown", shown_); }

void Ringslabel::every_frame() {
  if (!label) return;
  if (!looked_) {
    // The level's root is active by the first frame; the inactive ones' counters do not count.
    looked_ = true;
    if (!world().find_first<Ringscount>()) {
      object().set_active(false);
      return;
    }
  }
  // A count below zero (more passes than rings) keeps the gate shut; it shows as none left.
  const int left = Ringscount::countrings;
  if (left == shown_) return;
  shown_ = left;
  if (left == 0) {
    label->text.assign("GATE OPEN");
  } else {
    const LogLine text(std::max(left, 0), " left");
    label->text.assign(std::string_view(text));
  }
}

}  // namespace pa
