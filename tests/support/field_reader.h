// Reads a script's inspected fields by name, as state dumps show them.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/inspector.h"
#include "engine/scene/scene_object.h"

namespace pa::testing {

// Captures a component's inspected fields once, at construction, so a test can look them up by
// name. The component's inspect calls back into the field overloads, which sort values into
// number, text and vector maps for the getters. Later changes to the component need a new reader,
// and an unknown name or the wrong getter throws std::out_of_range. Groups are ignored, so a name
// repeated across groups keeps its last value.
class FieldReader : public Inspector {
 public:
  explicit FieldReader(const Component& c) { c.inspect(*this); }
  double number(std::string_view name) const { return numbers_.at(std::string(name)); }
  const std::string& text(std::string_view name) const { return texts_.at(std::string(name)); }
  Vec3 vector(std::string_view name) const { return vectors_.at(std::string(name)); }

  // Booleans read back through number() as 1 or 0.
  void field(std::string_view n, bool v) override { numbers_[std::string(n)] = v; }
  void field(std::string_view n, int v) override { numbers_[std::string(n)] = v; }
  void field(std::string_view n, float v) override { numbers_[std::string(n)] = v; }
  void field(std::string_view n, double v) override { numbers_[std::string(n)] = v; }
  void field(std::string_view n, std::string_view v) override { texts_[std::string(n)] = v; }
  void field(std::string_view n, Vec2 v) override { vectors_[std::string(n)] = {v.x, v.y, 0}; }
  void field(std::string_view n, Vec3 v) override { vectors_[std::string(n)] = v; }
  void field(std::string_view, Color) override {}
  void field(std::string_view n, const SceneObject* t) override {
    texts_[std::string(n)] = t ? t->path() : "null";
  }
  void begin_group(std::string_view) override {}
  void end_group() override {}

 private:
  std::map<std::string, double> numbers_;
  std::map<std::string, std::string> texts_;
  std::map<std::string, Vec3> vectors_;
};

}  // namespace pa::testing
