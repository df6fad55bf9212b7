// 3D text: a text drawn in the world.
#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/render/text_anchor.h"
#include "engine/scene/component.h"

namespace pa {

/// 3D text drawn in the object's xy plane, facing -z.
class TextMesh : public Component {
 public:
  TextMesh() = default;
  explicit TextMesh(std::string text) : text(std::move(text)) {}

  /// May hold '\n' line breaks.
  std::string text;
  Color color = Color::white();
  /// World units per font unit: a line is character_size * font_size / 10 units tall.
  float character_size = 1;
  int font_size = 10;
  /// Which point of the text block sits at the object's position.
  TextAnchor anchor = TextAnchor::middle_center;
  /// How lines line up within the block.
  TextAlign alignment = TextAlign::center;
  float line_spacing = 1;
  bool bold = false;

  /// Height of one line in world units (before the object's scale).
  float line_height() const { return character_size * static_cast<float>(font_size) / 10.0f; }
  bool visible() const { return active_and_enabled() && !text.empty(); }
  void inspect(Inspector& in) const override;

 protected:
  void on_attach() override;
  void on_detach() override;
};

}  // namespace pa
