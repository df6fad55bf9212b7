/*
 * Mirrors a GlyphAtlas in one GL_R8 texture: the constructor allocates it without contents, and
 * sync uploads the changed rows, then tells the atlas so. Construction, sync and destruction all
 * need the GL context current.
 */
#include "platform/gles/atlas_texture.h"

namespace pa::gles {

AtlasTexture::AtlasTexture() {
  glGenTextures(1, &id_);
  glBindTexture(GL_TEXTURE_2D, id_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, GlyphAtlas::kSize, GlyphAtlas::kSize, 0, GL_RED,
               GL_UNSIGNED_BYTE, nullptr);
  // The default minifying filter expects mipmaps; without them the texture would be incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

AtlasTexture::~AtlasTexture() { glDeleteTextures(1, &id_); }

void AtlasTexture::sync(GlyphAtlas& atlas) {
  // The range is half open: 10 and 14 upload the four rows 10 to 13.
  int first = atlas.dirty_first(), last = atlas.dirty_last();
  if (first >= last) return;
  glBindTexture(GL_TEXTURE_2D, id_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, GlyphAtlas::kSize, last - first, GL_RED,
                  GL_UNSIGNED_BYTE,
                  &atlas.pixels()[static_cast<size_t>(first) * GlyphAtlas::kSize]);
  atlas.mark_uploaded();
}

}  // namespace pa::gles
