/*
 * Keeps the listener registered with its world's AudioSystem from attach to detach, so the system
 * holds no stale pointer.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio_system.h"
#include "engine/scene/world.h"

namespace pa {

void AudioListener::on_attach() {
  system_ = &world().ensure_service<AudioSystem>();
  system_->add_listener(*this);
}

void AudioListener::on_detach() {
  if (system_) system_->remove_listener(*this);
  system_ = nullptr;
}

}  // namespace pa
