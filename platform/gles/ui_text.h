// How the UI's texts are laid out on screen, shared by the painter and by whoever needs to know
// where their letters land (the screen tests check that no two texts run into each other).
// Free of GL: it needs the fonts only.
#pragma once

#include <vector>

#include "engine/ui/graphics.h"
#include "engine/ui/ui_system.h"
#include "platform/gles/font.h"
#include "platform/gles/glyph_atlas.h"
#include "platform/gles/text_layout.h"

namespace pa::gles {

/// Canvas units a raised button stands above its shadow; a held one sinks by three quarters.
inline constexpr float kButtonLift = 4;

/// The style a text item is laid out with.
TextStyle ui_text_style(const Text& text, const UiDrawItem& item);
/// The rectangle its block is placed in by its alignment (lower while its button is held).
Rect ui_text_area(const Text& text, const UiDrawItem& item);

/// Where the letters of UI texts land: a box round the glyphs of each line, in screen pixels,
/// laid out as the painter lays them out (turned with their item).
class UiTextInk {
 public:
  /// The boxes of the text's lines that hold ink, valid until the next call.
  const std::vector<Rect>& lines(const Text& text, const UiDrawItem& item);

 private:
  FontLibrary fonts_;
  GlyphAtlas atlas_;
  TextLayout layout_;
  std::vector<Rect> lines_;
};

}  // namespace pa::gles
