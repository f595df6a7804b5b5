/*
 * Keeps a renderer's material slots beside a parallel list of flags telling which slots it owns.
 * The shared setters clear the flags, the owning setters set them, and the owning getters clone an
 * unowned slot just before handing it out. Both lists must keep the same length, because one slot
 * number indexes either.
 */
#include "engine/render/renderer.h"

#include "engine/render/render_system.h"
#include "engine/scene/world.h"

namespace engine {

// A copy (a template's clone) points at the same materials but owns none of
// them, so its first `material()` makes its own copy.
Renderer::Renderer(const Renderer& o)
    : Behaviour<Renderer>(o),
      sorting_layer_name(o.sorting_layer_name),
      sorting_order(o.sorting_order),
      cast_shadows(o.cast_shadows),
      receive_shadows(o.receive_shadows),
      materials_(o.materials_),
      owned_(o.materials_.size(), false) {}

void Renderer::awake() {
  world().service<RenderSystem>().add(*this);
}

MaterialRef Renderer::shared_material() const {
  return materials_.empty() ? nullptr : materials_[0];
}

void Renderer::set_shared_material(MaterialRef m) {
  if (materials_.empty()) {
    materials_.push_back(std::move(m));
    owned_.push_back(false);
  } else {
    materials_[0] = std::move(m);
    owned_[0] = false;
  }
}

void Renderer::set_shared_materials(std::vector<MaterialRef> m) {
  materials_ = std::move(m);
  owned_.assign(materials_.size(), false);
}

// Needs i below the slot count. A null slot gives null and is left as it is.
MaterialRef Renderer::instance_at(std::size_t i) {
  if (!materials_[i]) return nullptr;
  if (!owned_[i]) {
    // The clone replaces the slot, so shared_material() returns this copy from then on.
    materials_[i] = materials_[i]->clone(materials_[i]->name + " (Instance)");
    owned_[i] = true;
  }
  return materials_[i];
}

MaterialRef Renderer::material() {
  return materials_.empty() ? nullptr : instance_at(0);
}

void Renderer::set_material(MaterialRef m) {
  set_shared_material(std::move(m));
  // Must follow the call, which makes slot 0 if there was none and clears its flag.
  owned_[0] = true;
}

const std::vector<MaterialRef>& Renderer::materials() {
  for (std::size_t i = 0; i < materials_.size(); ++i) instance_at(i);
  return materials_;
}

void Renderer::set_materials(std::vector<MaterialRef> m) {
  materials_ = std::move(m);
  owned_.assign(materials_.size(), true);
}

}  // namespace engine
