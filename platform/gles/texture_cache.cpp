#include "platform/gles/texture_cache.h"

#include <cstdint>

namespace pa::gles {
namespace {

void upload(GLuint id, const Texture& t) {
  glBindTexture(GL_TEXTURE_2D, id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width(), t.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
               t.pixels().data());
  bool nearest = t.filter == TextureFilter::nearest;
  GLint wrap = t.wrap == TextureWrap::clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT;
  // The minifying filter below reads the smaller levels, so they are rebuilt with each upload;
  // nearest textures sample level 0 alone.
  if (!nearest) glGenerateMipmap(GL_TEXTURE_2D);
  // Mipmaps keep a textured road calm in the distance; one level per pixel stays cheap.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  nearest ? GL_NEAREST : GL_LINEAR_MIPMAP_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, nearest ? GL_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace

TextureCache::TextureCache() {
  glGenTextures(1, &white_);
  upload(white_, Texture(1, 1));
}

TextureCache::~TextureCache() {
  for (auto& [key, e] : entries_) glDeleteTextures(1, &e.id);
  glDeleteTextures(1, &white_);
}

TextureCache::Entry& TextureCache::entry(const TexturePtr& texture) {
  Entry& e = entries_[texture->id()];
  if (e.id == 0) {
    glGenTextures(1, &e.id);
    e.source = texture;
  }
  if (e.version != texture->version()) {
    upload(e.id, *texture);
    e.ramp = find_ramp(*texture);
    e.version = texture->version();
  }
  return e;
}

GLuint TextureCache::get(const TexturePtr& texture) { return texture ? entry(texture).id : white_; }

const TextureRamp* TextureCache::ramp(const TexturePtr& texture) {
  static const TextureRamp white{Color::white(), Color::white()};
  if (!texture) return &white;
  const Entry& e = entry(texture);
  return e.ramp ? &*e.ramp : nullptr;
}

void TextureCache::collect() {
  std::erase_if(entries_, [](auto& item) {
    if (!item.second.source.expired()) return false;
    // The entry holds the only copy of this GL name, so it is deleted before the erase drops it.
    glDeleteTextures(1, &item.second.id);
    return true;
  });
}

}  // namespace pa::gles
