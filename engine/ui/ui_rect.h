// Anchored rectangles: where a UI element sits relative to its parent's rectangle.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace pa {

/// The anchoring of a rectangle. Anchors are fractions of the parent rectangle; position and
/// size are in canvas units, so they scale with the screen.
struct UiLayout {
  Vec2 anchor_min{0.5f, 0.5f};
  Vec2 anchor_max{0.5f, 0.5f};
  /// The rectangle's own reference point, as a fraction of its size.
  Vec2 pivot{0.5f, 0.5f};
  /// Offset of the pivot from the anchor point (the anchors' pivot-weighted point).
  Vec2 anchored_position{0, 0};
  /// Size added to the anchors' span (the full size when both anchors coincide).
  Vec2 size_delta{100, 100};

  /// Fills the parent, inset by `margin` on every side.
  static UiLayout stretch(float margin = 0);
  /// A fixed size at an anchor point of the parent (e.g. (0.5, 0) bottom centre), pivot there
  /// too, offset by `position`.
  static UiLayout at(Vec2 anchor, Vec2 size, Vec2 position = {});
};

/// The rectangle of a UI element. Parented to the nearest ancestor's UiRect, or to the screen
/// when the canvas is nearer (objects without a UiRect in between are skipped). The object's
/// local position (x, y) moves the laid-out rectangle by that many canvas units, so moves and
/// tweens of the placement move the element and everything laid out inside it.
class UiRect : public Component {
 public:
  UiRect() = default;
  explicit UiRect(UiLayout layout) : layout(layout) {}

  UiLayout layout;

  /// The rectangle in screen pixels for the current screen.
  Rect screen_rect() const;
  /// The rectangle in canvas units, relative to the parent rectangle's lower left corner.
  Rect local_rect() const;
  /// Whether a screen point lies inside (edges included).
  bool contains(Vec2 screen_px) const { return screen_rect().contains(screen_px); }

  void inspect(Inspector& in) const override;
};

}  // namespace pa
