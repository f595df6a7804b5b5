/*
 * Computes a mesh's normals and bounds from its vertices and triangles, builds a flat grid, and
 * gives a filter its private mesh copy. Normals and bounds are stored results: code that moves
 * vertices has to recalculate them, as make_plane does once its lists are complete.
 */
#include "engine/render/mesh.h"

#include <algorithm>

namespace engine {

void Mesh::recalculate_normals() {
  normals.assign(vertices.size(), Vec3{});
  std::size_t n = vertices.size();
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
    if (a < 0 || b < 0 || c < 0 || std::size_t(a) >= n || std::size_t(b) >= n ||
        std::size_t(c) >= n)
      continue;
    // Left-handed with clockwise winding: (b-a) x (c-a) points out of the front.
    Vec3 face = cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
    // The cross product's length is twice the triangle's area, so adding it unnormalized is what
    // makes large faces weigh more.
    normals[a] += face;
    normals[b] += face;
    normals[c] += face;
  }
  for (Vec3& v : normals)
    if (v.sqr_length() > 0) v = v.normalized();
}

void Mesh::recalculate_bounds() {
  if (vertices.empty()) {
    bounds = {};
    return;
  }
  Vec3 lo = vertices[0], hi = vertices[0];
  for (const Vec3& v : vertices) {
    lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
    hi = {std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
  }
  bounds = {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

std::shared_ptr<Mesh> Mesh::make_plane(float size, int cells) {
  auto m = std::make_shared<Mesh>();
  m->name = "Plane";
  cells = std::max(cells, 1);
  float step = size / static_cast<float>(cells);
  float half = size * 0.5f;
  for (int z = 0; z <= cells; ++z)
    for (int x = 0; x <= cells; ++x) {
      m->vertices.push_back({-half + step * x, 0, -half + step * z});
      m->uv.push_back({static_cast<float>(x) / cells, static_cast<float>(z) / cells});
    }
  int row = cells + 1;
  for (int z = 0; z < cells; ++z)
    for (int x = 0; x < cells; ++x) {
      int i = z * row + x;
      // With one cell, row is 2 and the triangles are 0,2,1 and 1,2,3, clockwise from above, so
      // the normals come out as +Y.
      m->triangles.insert(m->triangles.end(), {i, i + row, i + 1, i + 1, i + row, i + row + 1});
    }
  m->recalculate_normals();
  m->recalculate_bounds();
  return m;
}

// Leaves owned_ false: the copied filter shares the mesh, even one the source owns, until its own
// mesh() call duplicates it.
MeshFilter::MeshFilter(const MeshFilter& o) : Behaviour<MeshFilter>(o), mesh_(o.mesh_) {}

std::shared_ptr<Mesh> MeshFilter::mesh() {
  if (mesh_ && !owned_) {
    auto copy = std::make_shared<Mesh>(*mesh_);
    copy->name = mesh_->name + " Instance";
    mesh_ = std::move(copy);
    owned_ = true;
  }
  return mesh_;
}

}  // namespace engine
