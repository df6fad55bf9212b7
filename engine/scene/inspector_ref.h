// Inspector::field for references (needs the full SceneObject and Component types).
#pragma once

#include "engine/scene/inspector.h"
#include "engine/scene/scene_object.h"

namespace pa {

template <class T>
void Inspector::field(std::string_view name, const Ref<T>& ref) {
  const T* t = ref.get();
  if constexpr (std::is_base_of_v<SceneObject, T>) {
    field(name, static_cast<const SceneObject*>(t));
  } else {
    field(name, t ? &t->object() : static_cast<const SceneObject*>(nullptr));
  }
}

}  // namespace pa
