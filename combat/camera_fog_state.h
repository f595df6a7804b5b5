// The fog and ambient light of one side of a water surface, and the list of
// water areas a scene may keep (nothing reads it).
#pragma once

#include <vector>

#include "engine/core/bounds.h"
#include "engine/core/math.h"

struct CameraFogState {
  engine::Color fogcolor{0.5f, 0.5f, 0.5f, 1};
  engine::Color ambientLight{0.2f, 0.2f, 0.2f, 1};
  float fogStartDistance = 0;
  float fogEndDistance = 300;
};

struct WaterArea {
  engine::Bounds bounds;
};

struct WaterAreas {
  std::vector<WaterArea> areas;
};
