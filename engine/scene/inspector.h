// The inspector: scripts show their fields (named as in the code) to state dumps and the
// debug overlay through `inspect(Inspector&)`.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/scene/handle.h"

namespace pa {

class SceneObject;
class Component;

class Inspector {
 public:
  virtual ~Inspector() = default;
  virtual void field(std::string_view name, bool v) = 0;
  virtual void field(std::string_view name, int v) = 0;
  virtual void field(std::string_view name, float v) = 0;
  virtual void field(std::string_view name, double v) = 0;
  virtual void field(std::string_view name, std::string_view v) = 0;
  virtual void field(std::string_view name, Vec2 v) = 0;
  virtual void field(std::string_view name, Vec3 v) = 0;
  virtual void field(std::string_view name, Color v) = 0;
  /// A reference, shown as the target object's path or null.
  virtual void field(std::string_view name, const SceneObject* target) = 0;
  void field(std::string_view name, const std::string& v) { field(name, std::string_view(v)); }
  void field(std::string_view name, const char* v) { field(name, std::string_view(v)); }
  void field(std::string_view name, int64_t v) { field(name, static_cast<double>(v)); }
  template <class T>
  void field(std::string_view name, const Ref<T>& ref);
  /// Opens a nested group (e.g. a list or a struct); close with end_group().
  virtual void begin_group(std::string_view name) = 0;
  virtual void end_group() = 0;
};

}  // namespace pa
