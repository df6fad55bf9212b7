// GL textures for the engine's textures, uploaded on first use and again when their pixels
// change; released once the engine texture is gone.
#pragma once

#include <GLES3/gl3.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/render/texture.h"
#include "platform/gles/texture_ramp.h"

namespace pa::gles {

class TextureCache {
 public:
  TextureCache();
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  /// The GL texture for `texture`; a 1×1 white one for null.
  GLuint get(const TexturePtr& texture);
  /// The blend of colours `texture` is (uploaded like `get`), or null if it is a picture; null
  /// stands for white.
  const TextureRamp* ramp(const TexturePtr& texture);
  GLuint white() const { return white_; }
  /// Frees the GL textures whose engine textures no longer exist.
  void collect();
  size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    std::weak_ptr<const Texture> source;
    GLuint id = 0;
    uint64_t version = 0;
    std::optional<TextureRamp> ramp;
  };
  /// `texture`'s entry, its upload and its ramp as its pixels are now.
  Entry& entry(const TexturePtr& texture);
  std::unordered_map<uint64_t, Entry> entries_;
  GLuint white_ = 0;
};

}  // namespace pa::gles
