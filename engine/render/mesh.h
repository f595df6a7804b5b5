// Mesh data that components edit (water waves, flipped normals) and the
// filter that holds it. Like materials, `mesh()` gives the filter its own copy
// on first ask, so editing one water plane leaves the others alone.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/bounds.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class Mesh {
 public:
  std::string name = "Mesh";
  std::vector<Vec3> vertices;
  std::vector<Vec3> normals;
  std::vector<Vec2> uv;
  std::vector<int> triangles;  // three vertex indices per triangle, clockwise seen from the front
  Bounds bounds;

  // Area-weighted vertex normals from the triangles (vertices no triangle uses keep none).
  void recalculate_normals();
  void recalculate_bounds();
  // A flat grid of (cells+1)^2 vertices across size x size in the XZ plane, facing up.
  static std::shared_ptr<Mesh> make_plane(float size, int cells);
};

class MeshFilter : public Behaviour<MeshFilter> {
 public:
  MeshFilter() = default;
  MeshFilter(const MeshFilter& o);

  std::shared_ptr<Mesh> shared_mesh() const { return mesh_; }
  void set_shared_mesh(std::shared_ptr<Mesh> m) {
    mesh_ = std::move(m);
    owned_ = false;
  }
  // This filter's own copy (made on first ask).
  std::shared_ptr<Mesh> mesh();
  void set_mesh(std::shared_ptr<Mesh> m) {
    mesh_ = std::move(m);
    owned_ = true;
  }

 private:
  std::shared_ptr<Mesh> mesh_;
  bool owned_ = false;
};

}  // namespace engine
