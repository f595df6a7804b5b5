// Prison levels show a random number of the scene's hidden inmates: at start
// the controller draws how many (one to all but one, or all of them for a
// cinematic) and wakes that many, each picking its pose and locking its cell.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class GameObject;
}

class InmateController : public engine::Behaviour<InmateController> {
 public:
  std::vector<engine::Ref<engine::GameObject>> prisoners;  // hidden in the scene
  int enabledInmates = 0;
  bool isCinematics = false;

  void start() override;
};
