// A dialog the back key closes, and the button that opens it. While one is open, and in the frame
// one closed on it, the back key means nothing else, so closing a dialog never also leaves the
// game.
#pragma once

#include <cstdint>

#include "engine/scene/scene_object.h"
#include "engine/scene/script.h"

namespace pa {

class Backclose : public Script {
 public:
  const OperationList& operations() const override;
  void every_frame() override;

  /// Hides the dialog (bound to its close button too).
  void Closedialog();

  /// Whether a dialog takes this frame's back key: one is open or closed on it this frame.
  static bool took_back_key();

  /// The frame a dialog last closed on the back key.
  static int64_t closed_on_frame_;
};

/// Opens a dialog from a button on another object (a dialog's own scripts sleep while it is
/// hidden).
class Dialogopener : public Script {
 public:
  Ref<SceneObject> dialog;

  const OperationList& operations() const override;
  void Opendialog();
};

}  // namespace pa
