/*
 * Takes the object's own mesh at the start, then follows the other filter's for as long as that
 * reference is set.
 */
#include "core/copy_mesh.h"

#include "engine/render/mesh.h"
#include "engine/scene/game_object.h"

void CopyMesh::start() {
  if (auto* own = game_object().get<engine::MeshFilter>()) mesh_ = own->shared_mesh();
}

void CopyMesh::update() {
  if (engine::MeshFilter* other = otherMesh.get()) mesh_ = other->shared_mesh();
}
