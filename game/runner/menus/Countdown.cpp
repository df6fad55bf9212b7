#include "game/runner/menus/Countdown.h"

#include <cmath>
#include <string>

#include "engine/ads/ads_service.h"
#include "engine/scene/inspector.h"
#include "engine/scene/world.h"
#include "engine/ui/graphics.h"
#include "game/common/log_line.h"
#include "game/common/panel_steps.h"

namespace pa {

const OperationList& Countdown::operations() const {
  static const OperationList table = {op("Startcount", &Countdown::Startcount)};
  return table;
}

void Countdown::inspect(Inspector& in) const {
  in.field("remaining", remaining);
  in.field("running", running);
}

void Countdown::on_enable() {
  if (start_on_enable) restart();
}

void Countdown::Startcount() {
  for (auto& o : hide_on_start) hide(o);
  for (auto& o : show_on_start) show(o);
  if (object().active_self() && object().active_in_hierarchy()) {
    restart();
  } else {
    object().set_active(true);  // on_enable starts it
    if (!start_on_enable) restart();
  }
}

void Countdown::restart() {
  remaining = static_cast<float>(seconds);
  running = true;
  display(seconds);
}

void Countdown::display(int left) {
  Text* t = label.get();
  if (!t) return;
  const LogLine line(prefix, left);
  if (t->text != std::string_view(line)) t->text.assign(std::string_view(line));
}

void Countdown::every_frame() {
  // The player cannot see the count behind an advertisement: it waits until the ad closes.
  if (!running || ads().ad_on_screen()) return;
  remaining -= world().time().unscaled_delta_time();
  if (remaining > 0) {
    display(static_cast<int>(std::ceil(remaining)));
    return;
  }
  running = false;
  for (const UiBinding& b : on_done) b.invoke("Countdown");
}

}  // namespace pa
