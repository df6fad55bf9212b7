// The listener: where spatial sounds are heard from (usually on the main camera).
#pragma once

#include "engine/scene/component.h"

namespace pa {

class AudioSystem;

/// The first active listener (in creation order) is the one that counts.
class AudioListener : public Component {
 public:
 protected:
  void on_attach() override;
  void on_detach() override;

 private:
  AudioSystem* system_ = nullptr;
};

}  // namespace pa
