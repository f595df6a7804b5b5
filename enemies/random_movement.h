// Moves its object along the child points of `source`, one tween per point
// (pausing `delay` before each after the first), or along one smooth path
// through them. A finished walk that does not loop tells the helicopter on
// `copter` to start firing.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class GameObject;
}

class RandomMovement : public engine::Behaviour<RandomMovement> {
 public:
  engine::Ref<engine::GameObject> source;  // its children, in order, are the points
  float time = 3;
  float delay = 1;
  bool loop = false;
  int i = 0;  // the next point
  std::string EaseType = "linear";
  bool startFromFirstPoint = true;  // skip point 0 at the first start
  bool useSourceAsPath = false;
  bool isOnPath = false;
  float currentPathPercentage = 0;
  std::vector<engine::Ref<engine::GameObject>> path;
  int pathSize = 0;
  // The wave mode's helicopter: told by name to start firing at the end.
  engine::Ref<engine::GameObject> copter;
  bool isFirstTime = false, started = false, rotateWithPath = false;  // not used
  float rotationOffset = 0, rotationTolerance = 180, lastAngle = 0;   // not used

  // The completion message of every point move: the next point.
  void Move();
  void calculateStartingRotation() {}

  void start() override;
  void update() override;

  static void register_methods(engine::MethodTable<RandomMovement>& m);

 private:
  engine::Routine points();
};
