#include "game/runner/menus/RideScoreLabel.h"

#include "engine/scene/inspector.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics.h"
#include "game/runner/hero/Playercntl.h"

namespace pa {

void RideScoreLabel::inspect(Inspector& in) const { in.field("prefix", prefix); }

void RideScoreLabel::refresh() {
  if (Text* t = object().get_component<Text>()) {
    std::string line = prefix;
    line += std::to_string(Playercntl::score);
    t->text = std::move(line);
  }
}

}  // namespace pa
