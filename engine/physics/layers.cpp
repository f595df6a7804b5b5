/*
 * Holds the layer names and the collision matrix, one 32-bit row per layer, where bit b of row a
 * says whether a meets b. A matrix change raises the version, which the physics sync compares with
 * the last it saw before it refilters its colliders and bodies. The static `Layers` helpers
 * forward to the current world's table.
 */
#include "engine/physics/layers.h"

#include "engine/physics/physics_world.h"
#include "engine/scene/world.h"

namespace engine {

namespace {
bool valid(int layer) {
  return layer >= 0 && layer < kLayerCount;
}
LayerTable& current() {
  return World::current().service<PhysicsWorld>().layers();
}
}  // namespace

LayerTable::LayerTable() {
  names_[0] = "Default";
  names_[1] = "TransparentFX";
  names_[2] = "Ignore Raycast";
  names_[4] = "Water";
  names_[5] = "UI";
  // At first each layer meets all 32, itself included.
  matrix_.fill(~0u);
}

const std::string& LayerTable::name(int layer) const {
  static const std::string kNone;
  return valid(layer) ? names_[layer] : kNone;
}

void LayerTable::set_name(int layer, std::string name) {
  if (valid(layer)) names_[layer] = std::move(name);
}

int LayerTable::index(std::string_view name) const {
  // Unnamed layers hold empty strings, so an empty name would match the first of them. Of two
  // layers with one name, the lower is found.
  if (name.empty()) return -1;
  for (int i = 0; i < kLayerCount; ++i)
    if (names_[i] == name) return i;
  return -1;
}

std::uint32_t LayerTable::mask(std::initializer_list<std::string_view> names) const {
  std::uint32_t m = 0;
  // "Default" and "Water" give bits 0 and 4, so the mask is 17.
  for (std::string_view n : names)
    if (int i = index(n); i >= 0) m |= 1u << i;
  return m;
}

bool LayerTable::collides(int a, int b) const {
  if (!valid(a) || !valid(b)) return false;
  return (matrix_[a] >> b) & 1u;
}

void LayerTable::set_collision(int a, int b, bool collide) {
  // Setting what already holds leaves the version alone and so spares a full refilter.
  if (!valid(a) || !valid(b) || collides(a, b) == collide) return;
  if (collide) {
    // Both rows are written to keep the matrix symmetric: for layers 2 and 5, row 2 takes bit 5
    // and row 5 takes bit 2.
    matrix_[a] |= 1u << b;
    matrix_[b] |= 1u << a;
  } else {
    matrix_[a] &= ~(1u << b);
    matrix_[b] &= ~(1u << a);
  }
  ++version_;
}

const std::string& Layers::name(int layer) {
  return current().name(layer);
}
void Layers::set_name(int layer, std::string name) {
  current().set_name(layer, std::move(name));
}
int Layers::index(std::string_view name) {
  return current().index(name);
}
std::uint32_t Layers::mask(std::initializer_list<std::string_view> names) {
  return current().mask(names);
}
void Layers::set_collision(int a, int b, bool collide) {
  current().set_collision(a, b, collide);
}
bool Layers::collides(int a, int b) {
  return current().collides(a, b);
}

}  // namespace engine
