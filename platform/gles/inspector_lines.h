// The inspector as text: one "name: value" line per field, groups indented.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/inspector.h"

namespace pa::gles {

class InspectorLines : public Inspector {
 public:
  /// Lines go to `out`, each prefixed by `indent` spaces plus two per open group.
  InspectorLines(std::vector<std::string>& out, int indent) : out_(out), indent_(indent) {}

  void field(std::string_view name, bool v) override;
  void field(std::string_view name, int v) override;
  void field(std::string_view name, float v) override;
  void field(std::string_view name, double v) override;
  void field(std::string_view name, std::string_view v) override;
  void field(std::string_view name, Vec2 v) override;
  void field(std::string_view name, Vec3 v) override;
  void field(std::string_view name, Color v) override;
  void field(std::string_view name, const SceneObject* target) override;
  using Inspector::field;
  void begin_group(std::string_view name) override;
  void end_group() override;

 private:
  void line(std::string_view name, const std::string& value);
  std::vector<std::string>& out_;
  int indent_;
};

/// A float in short form ("12.5", "0.333").
std::string short_number(double v);

}  // namespace pa::gles
