#include "game/common/panel_steps.h"

#include "engine/audio/sound_source.h"
#include "engine/scene/world.h"

namespace pa {

void show(const Ref<SceneObject>& panel) {
  if (SceneObject* p = panel.get()) p->set_active(true);
}

void hide(const Ref<SceneObject>& panel) {
  if (SceneObject* p = panel.get()) p->set_active(false);
}

void set_player_sound(const Ref<SceneObject>& player, bool on) {
  SceneObject* p = player.get();
  if (!p) return;
  SoundSource* source = p->get_component<SoundSource>();
  if (!source) return;
  source->set_enabled(on);
  if (on) source->play();
}

void send_to(const Ref<SceneObject>& target, std::string_view message) {
  if (SceneObject* t = target.get()) t->world().send_message(*t, message);
}

}  // namespace pa
