// Gathering the level geometry a scene marked for the bake.
#include <utility>

#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/world.h"

namespace engine {

NavGeometry NavMesh::collect(World& world) {
  NavGeometry out;
  std::vector<Vec3> verts;
  std::vector<int> tris;
  for (Collider* c : world.find_objects_of_type<Collider>()) {
    if (!c->enabled() || c->is_trigger || c->attached_rigidbody()) continue;
    // The nearest source up the tree decides, so a walkable level root can
    // hold walls marked as not walkable; a source switched off leaves out
    // what it covers.
    NavMeshSource* source = c->game_object().get_in_parent<NavMeshSource>();
    // Not is_active_and_enabled(): builders bake before the scene's enables run.
    if (!source || !source->enabled() || !source->game_object().active_in_hierarchy()) continue;
    verts.clear();
    tris.clear();
    c->append_world_triangles(verts, tris);
    // Boxes, spheres and capsules are convex: face every triangle away from
    // the middle, whatever winding the shape was written with, so that floors
    // face up. Level meshes keep their own winding (front faces out).
    if (!dynamic_cast<MeshCollider*>(c)) {
      Vec3 middle = c->bounds().center;
      for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
        Vec3 a = verts[tris[i]], b = verts[tris[i + 1]], d = verts[tris[i + 2]];
        if (dot(cross(b - a, d - a), (a + b + d) / 3.0f - middle) < 0)
          std::swap(tris[i + 1], tris[i + 2]);
      }
    }
    out.add_mesh(verts, tris, source->walkable);
  }
  return out;
}

bool NavMesh::bake(World& world) {
  return bake_from(collect(world));
}

}  // namespace engine
