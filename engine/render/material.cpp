// Material properties by name.
#include "engine/render/material.h"

#include "engine/core/log.h"

namespace pa {
namespace {
constexpr std::string_view kColor = "_Color";
constexpr std::string_view kMainTex = "_MainTex";
}  // namespace

void Material::set_color(std::string_view property, Color c) {
  // The main colour lives in its own member and never enters the map, so access by name and
  // through color() reach the same value.
  if (property == kColor) {
    color_ = c;
    return;
  }
  // The map's transparent comparator lets this search run on the view; a std::string is built only
  // when the property is new.
  auto it = colors_.find(property);
  if (it == colors_.end()) {
    colors_.emplace(std::string(property), c);
  } else {
    it->second = c;
  }
}

Color Material::get_color(std::string_view property) const {
  if (property == kColor) return color_;
  auto it = colors_.find(property);
  if (it != colors_.end()) return it->second;
  log::warning("render", "material has no colour \"" + std::string(property) + "\"");
  return Color::black();
}

bool Material::has_color(std::string_view property) const {
  return property == kColor || colors_.find(property) != colors_.end();
}

void Material::set_texture(std::string_view property, TexturePtr t) {
  if (property == kMainTex) {
    main_texture_ = std::move(t);
    return;
  }
  auto it = textures_.find(property);
  if (it == textures_.end()) {
    textures_.emplace(std::string(property), std::move(t));
  } else {
    it->second = std::move(t);
  }
}

TexturePtr Material::get_texture(std::string_view property) const {
  // A null result can mean either that the property was never set or that null was stored.
  if (property == kMainTex) return main_texture_;
  auto it = textures_.find(property);
  return it == textures_.end() ? nullptr : it->second;
}

// No float name is reserved, so all of them go to the map.
void Material::set_float(std::string_view property, float v) {
  auto it = floats_.find(property);
  if (it == floats_.end()) {
    floats_.emplace(std::string(property), v);
  } else {
    it->second = v;
  }
}

float Material::get_float(std::string_view property) const {
  auto it = floats_.find(property);
  // Unlike get_color(), a missing property is not logged, so 0 may be a stored value or an absent
  // one.
  return it == floats_.end() ? 0.0f : it->second;
}

}  // namespace pa
