// Textures that are one colour, or a straight blend from their first row (or column) to their
// last. Sampled bilinearly, such a texture shows across a quad just what the colours at the
// quad's corners show, blended by the rasteriser; drawn that way it costs no texture lookup,
// which in a software renderer is most of the cost of a large textured quad.
#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace pa::gles {

struct TextureRamp {
  Color first, last;     ///< the first and the last row (or column)
  bool vertical = true;  ///< along the rows, bottom to top; else along the columns
  int texels = 1;        ///< rows (or columns) in the blend

  /// The colour bilinear sampling shows at texture coordinate `s` along the blend, the edge
  /// texels held beyond their centres, as a clamped texture does.
  Color at(float s) const;
};

/// The blend `texture` is, if it is one (a texture of one colour is one, either way); none for a
/// nearest-filtered texture whose rows differ, which shows in steps.
std::optional<TextureRamp> find_ramp(const Texture& texture);

}  // namespace pa::gles
