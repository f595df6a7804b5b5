// A list of patrol points carried on a placement marker of a level.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class GameObject;
}

class PetrolPositions : public engine::Behaviour<PetrolPositions> {
 public:
  std::vector<engine::Ref<engine::GameObject>> PetrolPositionsList;
};
