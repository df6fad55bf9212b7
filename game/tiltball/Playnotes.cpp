#include "game/tiltball/Playnotes.h"

#include "engine/ui/graphics.h"
#include "game/tiltball/Game_man.h"

namespace pa {

void Coinstotal::every_frame() {
  if (!label || shown_ == Game_man::totalcoins) return;
  shown_ = Game_man::totalcoins;
  label->text = "/ " + std::to_string(shown_);
}

void Continuenote::on_enable() {
  if (!label) return;
  label->text = Game_man::checkpointcrossed ? "CONTINUE rolls on from the last checkpoint"
                                            : "CONTINUE rolls on from the level's start";
}

}  // namespace pa
