/*
 * Looks up material properties by name in one map per value type, so one name can hold a colour
 * and a float side by side. The getters use find, not operator[], so reading an unset property
 * adds no entry that has_color would then report.
 */
#include "engine/render/material.h"

namespace engine {

MaterialRef Material::clone(std::string new_name) const {
  auto m = std::make_shared<Material>(*this);
  m->name = std::move(new_name);
  return m;
}

Color Material::get_color(const std::string& property) const {
  auto it = colors_.find(property);
  return it == colors_.end() ? Color::white() : it->second;
}

TextureRef Material::texture(const std::string& property) const {
  auto it = textures_.find(property);
  return it == textures_.end() ? nullptr : it->second;
}

Vec2 Material::texture_offset(const std::string& property) const {
  auto it = offsets_.find(property);
  return it == offsets_.end() ? Vec2{} : it->second;
}

Vec2 Material::texture_scale(const std::string& property) const {
  auto it = scales_.find(property);
  // Unset scale is 1, the neutral factor, where an unset offset is 0.
  return it == scales_.end() ? Vec2{1, 1} : it->second;
}

float Material::get_float(const std::string& property, float fallback) const {
  auto it = floats_.find(property);
  return it == floats_.end() ? fallback : it->second;
}

}  // namespace engine
