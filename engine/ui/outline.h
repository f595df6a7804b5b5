// The outline drawn around a text or image.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class Outline : public Behaviour<Outline> {
 public:
  Color effect_color = {0, 0, 0, 0.5f};
  Vec2 effect_distance = {1, -1};
};

}  // namespace engine
