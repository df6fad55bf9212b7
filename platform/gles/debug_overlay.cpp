#include "platform/gles/debug_overlay.h"

#include <algorithm>
#include <cstdio>

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "platform/gles/inspector_lines.h"
#include "platform/gles/object_picking.h"
#include "platform/gles/painter.h"

namespace pa::gles {

std::vector<std::string> DebugOverlay::lines(World& world, Vec2 pointer_px, const FrameStats& stats,
                                             const RenderScale& scale) const {
  std::vector<std::string> out;
  char buffer[160];
  const float mean = pace_.recent_mean_ms(kRateFrames);
  std::snprintf(buffer, sizeof buffer, "%.1f fps   %.2f ms", mean > 0 ? 1000 / mean : 0.0f, mean);
  out.emplace_back(buffer);
  std::snprintf(buffer, sizeof buffer, "pace %zu frames: p50 %.1f  p95 %.1f  worst %.1f ms",
                pace_.frames(), pace_.percentile_ms(0.5f), pace_.percentile_ms(0.95f),
                pace_.worst_ms());
  out.emplace_back(buffer);
  std::snprintf(buffer, sizeof buffer, "scene %.2f %s  %dx%d%s", scale.scale(),
                scale.adapting() ? "adapting" : "pinned", stats.scene_width, stats.scene_height,
                stats.scene_hidden ? "  (hidden by the UI)" : "");
  out.emplace_back(buffer);
  std::snprintf(buffer, sizeof buffer, "%d draw calls   %d meshes   %d quads   %zu objects",
                stats.draw_calls, stats.instances, stats.quads, world.object_count());
  out.emplace_back(buffer);
  std::snprintf(buffer, sizeof buffer, "   pointer %.0f, %.0f", pointer_px.x, pointer_px.y);
  out.push_back("scene " + world.scene_name() + "   time scale " +
                short_number(world.time().time_scale()) + buffer);

  SceneObject* picked = pick_object(world, pointer_px);
  if (picked == nullptr) {
    out.emplace_back("(nothing under the pointer)");
  } else {
    out.push_back(picked->path() + "  [" + picked->tag() + "]");
    InspectorLines inspector(out, 2);
    inspector.field("position", picked->placement().position());
    for (const auto& c : picked->components()) {
      if (c->destroyed()) continue;
      out.push_back("  " + std::string(c->type_name()) + (c->enabled() ? "" : " (disabled)"));
      InspectorLines fields(out, 4);
      c->inspect(fields);
    }
  }
  if (out.size() > kMaxLines) {
    out.resize(kMaxLines);
    out.back() = "  ...";
  }
  for (std::string& l : out) {
    if (l.size() > kMaxLineLength) l = l.substr(0, kMaxLineLength - 3) + "...";
  }
  return out;
}

void DebugOverlay::paint(Painter& painter, const std::vector<std::string>& lines,
                         int height) const {
  if (lines.empty()) return;
  TextStyle style;
  // A 720 pixel tall screen gives 15 pixel lines; 1280 would give 26.7 and is held to 22.
  style.line_height = std::clamp(static_cast<float>(height) / 48.0f, 12.0f, 22.0f);
  std::string text;
  for (const std::string& l : lines) text += l + '\n';
  // Without the final newline no blank line is added to the measured block.
  text.pop_back();
  const TextBlock& block = painter.layout(text, style);
  float margin = style.line_height * 0.6f;
  // Here y grows upwards: the panel is two margins taller than the text, so subtracting three
  // leaves one margin above it.
  Rect panel{margin, static_cast<float>(height) - block.size.y - 3 * margin,
             block.size.x + 2 * margin, block.size.y + 2 * margin};
  painter.fill(panel, Color{0.05f, 0.06f, 0.08f, 0.78f}, margin);
  painter.glyphs(block, {panel.x + margin, panel.y + margin}, Color{0.85f, 1.0f, 0.85f, 1});
}

}  // namespace pa::gles
