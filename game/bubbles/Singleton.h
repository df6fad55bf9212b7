// A script of which one copy serves the whole game: found among the loaded objects, or created
// on an object of its own that survives scene loads. T names itself with `kTypeName`.
#pragma once

#include <mutex>
#include <string>

#include "engine/core/log.h"
#include "engine/scene/handle.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/script.h"
#include "engine/scene/world.h"

namespace pa {

template <class T>
class Singleton : public Script {
 public:
  /// The one T, found or created; nullptr once a T has been destroyed (the game is ending).
  static T* Instance();
  /// Forgets the instance and the quitting mark (tests and fresh runs).
  static void ResetStatics() {
    _instance.reset();
    applicationIsQuitting = false;
  }

 protected:
  void on_destroy() override { applicationIsQuitting = true; }

 private:
  static inline Ref<T> _instance;
  static inline std::mutex _lock;
  static inline bool applicationIsQuitting = false;
};

template <class T>
T* Singleton<T>::Instance() {
  const std::string type_name = T::kTypeName;
  if (applicationIsQuitting) {
    log::warning("Singleton", "[Singleton] Instance '" + type_name +
                                  "' already destroyed on application quit. Won't create "
                                  "again - returning null.");
    return nullptr;
  }
  std::lock_guard<std::mutex> hold(_lock);
  if (T* existing = _instance.get()) return existing;
  World& current = pa::world();
  const auto found = current.find_all<T>();
  if (!found.empty()) _instance = found.front();
  if (found.size() > 1) {
    log::error("Singleton",
               "[Singleton] Something went really wrong  - there should never be more than 1 "
               "singleton! Reopenning the scene might fix it.");
    return _instance.get();
  }
  if (found.empty()) {
    SceneObject& holder = current.create_object("(singleton) " + type_name);
    _instance = holder.add_component<T>();
    holder.set_keep_across_loads(true);
    log::info("Singleton", "[Singleton] An instance of " + type_name +
                               " is needed in the scene, so '" + holder.name() +
                               "' was created to survive scene loads.");
  } else {
    log::info("Singleton",
              "[Singleton] Using instance already created: " + found.front()->object().name());
  }
  return _instance.get();
}

}  // namespace pa
