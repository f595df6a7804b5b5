// Renderers: whether an object is drawn, with which materials, in which
// sorting layer. `shared_material` is the material the renderer points at
// (edits reach every renderer sharing it); `material` gives this renderer its
// own copy on first ask and edits only that, as the game expects when it
// tints one guard.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace engine {

class Mesh;

class Renderer : public Behaviour<Renderer> {
 public:
  Renderer() = default;
  Renderer(const Renderer& o);

  std::string sorting_layer_name = "Default";
  int sorting_order = 0;
  bool cast_shadows = true;
  bool receive_shadows = true;

  MaterialRef shared_material() const;
  void set_shared_material(MaterialRef m);
  const std::vector<MaterialRef>& shared_materials() const { return materials_; }
  void set_shared_materials(std::vector<MaterialRef> m);

  // This renderer's own copy of its first material (made on first ask).
  MaterialRef material();
  // Assigning makes the given material this renderer's own.
  void set_material(MaterialRef m);
  // Own copies of every material slot.
  const std::vector<MaterialRef>& materials();
  void set_materials(std::vector<MaterialRef> m);

  // Set by the render pass: the main camera saw the object this frame.
  bool is_visible() const { return visible_; }

  void awake() override;

 private:
  friend class RenderSystem;
  MaterialRef instance_at(std::size_t i);
  std::vector<MaterialRef> materials_;
  std::vector<bool> owned_;  // slot holds this renderer's own copy
  bool visible_ = false;
  std::size_t seen_components_ = 0;
  bool will_render_listener_ = false;
};

class MeshRenderer : public Behaviour<MeshRenderer, Renderer> {};

// A deforming mesh drawn with bones; the game swaps its materials (skins).
class SkinnedMeshRenderer : public Behaviour<SkinnedMeshRenderer, Renderer> {
 public:
  std::shared_ptr<Mesh> shared_mesh;
  bool update_when_offscreen = false;
};

}  // namespace engine
