// A water mesh that waves while the camera is near: each physics step every
// rest vertex is lifted by a sum of cosines of its world x and z and time.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Mesh;
}

class WaterWave : public engine::Behaviour<WaterWave> {
 public:
  std::vector<engine::Vec3> defaultVertices;
  engine::Ref<engine::GameObject> relativeCamera;  // the "MainCamera" object when unset
  float distance = 40;

  // The lift of a world point at time t.
  static float Height(engine::Vec3 w, float t);
  void start() override;
  void fixed_update() override;

 private:
  std::shared_ptr<engine::Mesh> mesh_;
};
