// Marks level geometry for the navigation bake: the solid colliders on this
// object and its children (down to another source) are baked. Floors are
// walkable; walls and obstacles are marked with walkable false, so they only
// cut holes in the mesh.
#pragma once

#include "engine/scene/component.h"

namespace engine {

class NavMeshSource : public Behaviour<NavMeshSource> {
 public:
  NavMeshSource() = default;
  explicit NavMeshSource(bool is_walkable) : walkable(is_walkable) {}
  bool walkable = true;
};

}  // namespace engine
