// What the editor's debug drawing of a development component would show:
// lines and spheres in world space. There is no editor here, so tests read
// the shapes instead of a screen.
#pragma once

#include "engine/core/math.h"

struct GizmoLine {
  engine::Vec3 from, to;
  engine::Color color;
};

struct GizmoSphere {
  engine::Vec3 centre;
  float radius = 0;
  engine::Color color;
};
