// Materials: how a mesh instance looks (colour, main texture, named properties).
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace pa {

enum class BlendMode { opaque, alpha, additive };

/// A material instance; every renderer owns its own, so colouring one leaves the others as they
/// are. The properties "_Color" and "_MainTex" are the main colour and texture.
class Material {
 public:
  Material() = default;
  explicit Material(Color color, TexturePtr main_texture = nullptr)
      : color_(color), main_texture_(std::move(main_texture)) {}

  Color color() const { return color_; }
  void set_color(Color c) { color_ = c; }
  const TexturePtr& main_texture() const { return main_texture_; }
  void set_main_texture(TexturePtr t) { main_texture_ = std::move(t); }

  /// Sets a colour property by name; "_Color" is the main colour.
  void set_color(std::string_view property, Color c);
  /// A colour property by name; black with a logged warning when the material has none.
  Color get_color(std::string_view property) const;
  bool has_color(std::string_view property) const;
  /// Sets a texture property by name; "_MainTex" is the main texture.
  void set_texture(std::string_view property, TexturePtr t);
  /// A texture property by name, or null.
  TexturePtr get_texture(std::string_view property) const;
  void set_float(std::string_view property, float v);
  /// A float property by name; 0 when the material has none.
  float get_float(std::string_view property) const;

  /// Scale and offset of the main texture's coordinates.
  Vec2 texture_scale{1, 1};
  Vec2 texture_offset{0, 0};
  /// Drawn without lighting (full colour).
  bool unlit = false;
  /// Adds `emission` to the lit colour (glows in the dark).
  Color emission = Color::clear();
  BlendMode blend = BlendMode::opaque;
  /// Drawn on both sides.
  bool double_sided = false;

 private:
  Color color_ = Color::white();
  TexturePtr main_texture_;
  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, TexturePtr, std::less<>> textures_;
  std::map<std::string, float, std::less<>> floats_;
};

}  // namespace pa
