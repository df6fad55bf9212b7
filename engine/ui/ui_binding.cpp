// Calling a control's bound operation by name.
#include "engine/ui/ui_binding.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace pa {
namespace {

// Controls pass their value (a slider's float) to operations that take one; an operation
// bound with no argument reads the control itself, so it is called without.
bool takes_no_argument(const SceneObject& target, std::string_view operation) {
  for (const auto& c : target.components()) {
    auto* s = dynamic_cast<const Script*>(c.get());
    if (!s || s->destroyed()) continue;
    if (const OperationEntry* op = s->find_operation(operation)) return op->kind == ArgKind::none;
  }
  return false;
}

}  // namespace

void UiBinding::invoke(std::string_view control, const Value& arg) const {
  SceneObject* t = target.get();
  if (!t) {
    log::warning("ui", std::string(control) + ": the target of \"" + operation + "\" is gone");
    return;
  }
  bool plain = std::holds_alternative<std::monostate>(arg) || takes_no_argument(*t, operation);
  t->world().send_message(*t, operation, plain ? Value{} : arg);
}

}  // namespace pa
