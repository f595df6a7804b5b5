// Editor drawing of a path: from the second entry on, a white sphere of
// radius 0.2 at each entry and a white line back to the one before.
#pragma once

#include <vector>

#include "core/gizmo_shapes.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class PathGizmo : public engine::Behaviour<PathGizmo> {
 public:
  static constexpr float kRadius = 0.2f;
  std::vector<engine::Ref<engine::GameObject>> path;

  std::vector<GizmoLine> gizmo_lines() const;
  std::vector<GizmoSphere> gizmo_spheres() const;
};
