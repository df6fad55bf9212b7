#include "game/shell/Hubnav.h"

#include "engine/levels/level_manager.h"
#include "engine/scene/world.h"
#include "game/common/Backclose.h"
#include "game/common/vocabulary.h"

namespace pa {
namespace {

void open_scene(std::string_view name) {
  // A game left from a paused state must not start frozen.
  world().time().set_time_scale(1);
  world().load_scene(name);
}

}  // namespace

const OperationList& Hubnav::operations() const {
  static const OperationList table = {
      op("Playrunner", &Hubnav::Playrunner), op("Playtiltball", &Hubnav::Playtiltball),
      op("Playbubbles", &Hubnav::Playbubbles), op("Backtohub", &Hubnav::Backtohub)};
  return table;
}

void Hubnav::every_frame() {
  // A dialog over the game closes on the back key instead.
  if (back_key_to_hub && world().input().key_down(Key::Escape) && !Backclose::took_back_key())
    Backtohub();
}

void Hubnav::Playrunner() { open_scene(scene::varnak1); }
void Hubnav::Playtiltball() {
  // The level game opens on its level select screen, which the level package loads.
  world().time().set_time_scale(1);
  levels().load_level(scene::levelselecter);
}
void Hubnav::Playbubbles() { open_scene(scene::bubbles); }
void Hubnav::Backtohub() { open_scene(scene::hub); }

}  // namespace pa
