// Editor drawing of a skeleton: a line from each bone to each of its
// children, all the way down, coloured by depth in turn from `colors`.
#pragma once

#include <vector>

#include "core/gizmo_shapes.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

class DebugSkeleton : public engine::Behaviour<DebugSkeleton> {
 public:
  std::vector<engine::Color> colors{engine::Color::red()};

  std::vector<GizmoLine> gizmo_lines() const;
};
