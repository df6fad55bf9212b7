// The glyph atlas on the GPU: a single-channel texture kept in step with the atlas's pixels.
#pragma once

#include <GLES3/gl3.h>

#include "platform/gles/glyph_atlas.h"

namespace pa::gles {

class AtlasTexture {
 public:
  AtlasTexture();
  ~AtlasTexture();
  AtlasTexture(const AtlasTexture&) = delete;
  AtlasTexture& operator=(const AtlasTexture&) = delete;

  /// Uploads the rows baked since the last call.
  void sync(GlyphAtlas& atlas);
  GLuint id() const { return id_; }

 private:
  GLuint id_ = 0;
};

}  // namespace pa::gles
