/*
 * start keeps a copy of the rest vertices, and each step rebuilds the mesh from that copy, so the
 * lifts do not add up over time.
 */
#include "combat/water_wave.h"

#include <cmath>

#include "engine/render/mesh.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

float WaterWave::Height(engine::Vec3 w, float t) {
  // The four amplitudes add up to 0.06, the most a point can move either way; at the origin and t
  // = 0 the lift is 0.02.
  return 0.03f * std::cos(0.3f * w.x + 3 * t) - 0.01f * std::cos(1.5f * w.z + 3 * t) +
         0.01f * std::cos(0.5f * w.x + 5 * t) - 0.01f * std::cos(0.6f * w.z + 5 * t);
}

void WaterWave::start() {
  if (auto* filter = game_object().get<engine::MeshFilter>()) mesh_ = filter->mesh();
  if (mesh_) defaultVertices = mesh_->vertices;
}

void WaterWave::fixed_update() {
  if (!relativeCamera) relativeCamera = world().find_with_tag("MainCamera");
  engine::GameObject* cam = relativeCamera.get();
  if (!cam || !mesh_) return;
  // From this distance on the mesh is left frozen in its last shape, which saves the work per
  // vertex.
  if (engine::distance(transform().position(), cam->transform().position()) >= distance) return;
  const float t = static_cast<float>(world().time().time());
  std::vector<engine::Vec3>& out = mesh_->vertices;
  out.resize(defaultVertices.size());
  const engine::Transform& tr = transform();
  for (std::size_t i = 0; i < defaultVertices.size(); ++i) {
    const engine::Vec3 w = tr.transform_point(defaultVertices[i]);
    // The lift is added in world space and converted back, so it stays vertical when the object is
    // turned or scaled.
    out[i] = tr.inverse_transform_point(w + engine::Vec3(0, Height(w, t), 0));
  }
  // Normals and bounds depend on the vertices, so they are renewed after the loop.
  mesh_->recalculate_normals();
  mesh_->recalculate_bounds();
}
