/*
 * Turns inspected fields into text lines appended to a vector the caller owns and must keep alive.
 * Each field overload formats its value and passes it to line(), which adds the indentation.
 * Groups shift that indentation by two spaces, so every begin_group needs its end_group.
 */
#include "platform/gles/inspector_lines.h"

#include <cstdio>

#include "engine/scene/scene_object.h"

namespace pa::gles {

std::string short_number(double v) {
  char buffer[32];
  // Four significant digits without trailing zeros: 12.50 gives "12.5" and 123456 gives
  // "1.235e+05".
  std::snprintf(buffer, sizeof buffer, "%.4g", v);
  return buffer;
}

namespace {

// "name(1, 2, 3)". The texts here are appended piece by piece: GCC 12 raises a false -Wrestrict
// warning on "(" + std::string once asserts are compiled in.
std::string number_list(std::string_view name, std::initializer_list<double> values) {
  std::string out(name);
  out += '(';
  for (double v : values) {
    if (out.back() != '(') out += ", ";
    out += short_number(v);
  }
  out += ')';
  return out;
}

}  // namespace

void InspectorLines::line(std::string_view name, const std::string& value) {
  std::string text(static_cast<size_t>(indent_), ' ');
  // An empty value drops the colon, which is how group headings are written; a nameless entry
  // shows as a dash.
  text += name.empty() ? "-" : std::string(name);
  if (!value.empty()) text += ": " + value;
  out_.push_back(std::move(text));
}

void InspectorLines::field(std::string_view n, bool v) { line(n, v ? "true" : "false"); }
void InspectorLines::field(std::string_view n, int v) { line(n, std::to_string(v)); }
void InspectorLines::field(std::string_view n, float v) { line(n, short_number(v)); }
void InspectorLines::field(std::string_view n, double v) { line(n, short_number(v)); }
void InspectorLines::field(std::string_view n, std::string_view v) {
  std::string quoted;
  quoted.reserve(v.size() + 2);
  // The quotes keep an empty string visible, as line() would otherwise print it like a heading.
  quoted.append(1, '"').append(v).append(1, '"');
  line(n, quoted);
}
void InspectorLines::field(std::string_view n, Vec2 v) { line(n, number_list("", {v.x, v.y})); }
void InspectorLines::field(std::string_view n, Vec3 v) {
  line(n, number_list("", {v.x, v.y, v.z}));
}
void InspectorLines::field(std::string_view n, Color v) {
  line(n, number_list("rgba", {v.r, v.g, v.b, v.a}));
}
void InspectorLines::field(std::string_view n, const SceneObject* target) {
  line(n, target ? target->path() : "null");
}

void InspectorLines::begin_group(std::string_view name) {
  line(name, "");
  indent_ += 2;
}

// Stops at zero on a surplus call, because a negative indent would turn into a huge string length
// in line().
void InspectorLines::end_group() { indent_ = indent_ >= 2 ? indent_ - 2 : 0; }

}  // namespace pa::gles
