#include "platform/gles/inspector_lines.h"

#include <cstdio>

#include "engine/scene/scene_object.h"

namespace pa::gles {

std::string short_number(double v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.4g", v);
  return buffer;
}

void InspectorLines::line(std::string_view name, const std::string& value) {
  std::string text(static_cast<size_t>(indent_), ' ');
  text += name.empty() ? "-" : std::string(name);
  if (!value.empty()) text += ": " + value;
  out_.push_back(std::move(text));
}

void InspectorLines::field(std::string_view n, bool v) { line(n, v ? "true" : "false"); }
void InspectorLines::field(std::string_view n, int v) { line(n, std::to_string(v)); }
void InspectorLines::field(std::string_view n, float v) { line(n, short_number(v)); }
void InspectorLines::field(std::string_view n, double v) { line(n, short_number(v)); }
void InspectorLines::field(std::string_view n, std::string_view v) {
  line(n, "\"" + std::string(v) + "\"");
}
void InspectorLines::field(std::string_view n, Vec2 v) {
  line(n, "(" + short_number(v.x) + ", " + short_number(v.y) + ")");
}
void InspectorLines::field(std::string_view n, Vec3 v) {
  line(n, "(" + short_number(v.x) + ", " + short_number(v.y) + ", " + short_number(v.z) + ")");
}
void InspectorLines::field(std::string_view n, Color v) {
  line(n, "rgba(" + short_number(v.r) + ", " + short_number(v.g) + ", " + short_number(v.b) + ", " +
              short_number(v.a) + ")");
}
void InspectorLines::field(std::string_view n, const SceneObject* target) {
  line(n, target ? target->path() : "null");
}

void InspectorLines::begin_group(std::string_view name) {
  line(name, "");
  indent_ += 2;
}

void InspectorLines::end_group() { indent_ = indent_ >= 2 ? indent_ - 2 : 0; }

}  // namespace pa::gles
