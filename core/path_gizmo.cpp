/*
 * Builds line and sphere lists from the entries' current positions on each call, leaving the path
 * unchanged.
 */
#include "core/path_gizmo.h"

#include "engine/scene/game_object.h"

std::vector<GizmoLine> PathGizmo::gizmo_lines() const {
  std::vector<GizmoLine> out;
  // Starting at 1 keeps i - 1 in range; a null entry drops both lines touching it.
  for (std::size_t i = 1; i < path.size(); ++i)
    if (path[i] && path[i - 1])
      out.push_back({path[i - 1]->transform().position(), path[i]->transform().position(),
                     engine::Color::white()});
  return out;
}

std::vector<GizmoSphere> PathGizmo::gizmo_spheres() const {
  std::vector<GizmoSphere> out;
  for (std::size_t i = 1; i < path.size(); ++i)
    if (path[i]) out.push_back({path[i]->transform().position(), kRadius, engine::Color::white()});
  return out;
}
