#include "game/common/Backclose.h"

#include "engine/scene/static_state.h"
#include "engine/scene/world.h"

namespace pa {

int64_t Backclose::closed_on_frame_ = -1;

namespace {
const static_state::Initial initial{Backclose::closed_on_frame_};
}  // namespace

const OperationList& Backclose::operations() const {
  static const OperationList table = {op("Closedialog", &Backclose::Closedialog)};
  return table;
}

void Backclose::every_frame() {
  if (!world().input().key_down(Key::Escape)) return;
  closed_on_frame_ = world().time().frame_count();
  Closedialog();
}

void Backclose::Closedialog() { object().set_active(false); }

bool Backclose::took_back_key() {
  World& w = World::current();
  if (closed_on_frame_ == w.time().frame_count()) return true;
  for (const Backclose* dialog : w.find_all<Backclose>())
    if (dialog->active_and_enabled()) return true;
  return false;
}

const OperationList& Dialogopener::operations() const {
  static const OperationList table = {op("Opendialog", &Dialogopener::Opendialog)};
  return table;
}

void Dialogopener::Opendialog() {
  if (SceneObject* d = dialog.get()) d->set_active(true);
}

}  // namespace pa
