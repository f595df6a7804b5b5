// Textures and materials as state the game reads and edits. Both are shared
// objects: renderers point at shared materials, and a renderer's own
// instance is a copy made on first ask (see Renderer::material).
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/math.h"

namespace engine {

struct Texture {
  std::string name;
  int width = 0, height = 0;
  float mip_map_bias = 0;
};
using TextureRef = std::shared_ptr<Texture>;

inline TextureRef make_texture(std::string name, int width = 0, int height = 0) {
  return std::make_shared<Texture>(Texture{std::move(name), width, height, 0});
}

class Material;
using MaterialRef = std::shared_ptr<Material>;

class Material {
 public:
  static constexpr const char* kMainTexture = "_MainTex";
  static constexpr const char* kMainColor = "_Color";

  explicit Material(std::string name = "Material", std::string shader = "Standard")
      : name(std::move(name)), shader(std::move(shader)) {}
  static MaterialRef create(std::string name, std::string shader = "Standard") {
    return std::make_shared<Material>(std::move(name), std::move(shader));
  }
  // A copy with its own properties (textures stay shared), as a renderer's instance.
  MaterialRef clone(std::string new_name) const;

  std::string name;
  std::string shader;
  int render_queue = 2000;

  // The main texture and colour are the "_MainTex" and "_Color" properties.
  TextureRef main_texture() const { return texture(kMainTexture); }
  void set_main_texture(TextureRef t) { set_texture(kMainTexture, std::move(t)); }
  Color color() const { return get_color(kMainColor); }
  void set_color(Color c) { set_color(kMainColor, c); }
  Vec2 main_texture_offset() const { return texture_offset(kMainTexture); }
  void set_main_texture_offset(Vec2 o) { set_texture_offset(kMainTexture, o); }

  // A colour never set reads white, as the default material's tint.
  Color get_color(const std::string& property) const;
  void set_color(const std::string& property, Color c) { colors_[property] = c; }
  bool has_color(const std::string& property) const { return colors_.count(property) != 0; }
  TextureRef texture(const std::string& property) const;
  void set_texture(const std::string& property, TextureRef t) {
    textures_[property] = std::move(t);
  }
  Vec2 texture_offset(const std::string& property) const;
  void set_texture_offset(const std::string& property, Vec2 o) { offsets_[property] = o; }
  Vec2 texture_scale(const std::string& property) const;
  void set_texture_scale(const std::string& property, Vec2 s) { scales_[property] = s; }
  float get_float(const std::string& property, float fallback = 0) const;
  void set_float(const std::string& property, float v) { floats_[property] = v; }

 private:
  std::map<std::string, Color> colors_;
  std::map<std::string, TextureRef> textures_;
  std::map<std::string, Vec2> offsets_;
  std::map<std::string, Vec2> scales_;
  std::map<std::string, float> floats_;
};

}  // namespace engine
