// A camera flight along way points: once `callFunction` is set (looked at
// every second) the camera object glides to each point's local position and
// turns to its local angles over the point's `waitTime`, then goes on to the
// next once the glide has reported its end (checked every 0.1 s).
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

// A stop of the flight; data only.
class WayPoint : public engine::Behaviour<WayPoint> {
 public:
  float waitTime = 0;  // seconds to fly to this point
};

class CameraMovement_new : public engine::Behaviour<CameraMovement_new> {
 public:
  std::vector<engine::Ref<engine::GameObject>> points;  // each with a WayPoint
  engine::Ref<engine::GameObject> CarCamera;            // the object that flies
  bool callFunction = false;
  bool isPointReached = false;

  void reachPoint() { isPointReached = true; }
  void lookAtTarget(engine::Vec3 angles, float time, bool isLocal, engine::GameObject& obj);

  void start() override;

 private:
  engine::Routine fly();
};
