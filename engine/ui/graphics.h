// UI graphics: images and text labels drawn in their object's UiRect.
#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "engine/render/text_anchor.h"
#include "engine/scene/component.h"

namespace pa {

class UiRect;
class Canvas;

/// Something drawn on a canvas. Raycast targets take pointer input and block what lies below.
class UiGraphic : public Component {
 public:
  Color color = Color::white();
  bool raycast_target = true;

  /// The UiRect on the same object; null when it has none (then nothing is drawn).
  UiRect* rect() const;
  /// Enabled, on an active object, with a rect, on a drawing canvas.
  bool visible() const;
};

/// Rounded corners and a border drawn around an image, in canvas units.
struct PanelStyle {
  float corner_radius = 0;
  float border_width = 0;
  Color border_color = Color::black();
};

/// A rectangle of plain colour, or a sprite stretched over the rect, tinted by `color`.
class Image : public UiGraphic {
 public:
  Image() = default;
  explicit Image(Color c) { color = c; }

  /// Drawn when valid; else the rect is filled with `color`.
  Sprite sprite;
  /// Keep the sprite's aspect, fitted inside the rect.
  bool preserve_aspect = false;
  PanelStyle panel;

  void inspect(Inspector& in) const override;
};

/// A text label within its rect, wrapped at the rect's width.
class Text : public UiGraphic {
 public:
  /// Labels let touches through to what lies below unless told otherwise.
  Text() { raycast_target = false; }
  explicit Text(std::string text) : Text() { this->text = std::move(text); }

  /// May hold '\n' line breaks.
  std::string text;
  /// Height of a line in canvas units.
  float font_size = 32;
  TextAnchor alignment = TextAnchor::middle_center;
  bool bold = false;
  /// Wrap words at the rect's width (else lines run over).
  bool wrap = true;
  float line_spacing = 1;

  void inspect(Inspector& in) const override;
};

}  // namespace pa
