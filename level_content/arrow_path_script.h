// A painted path of arrows lit one after another, 0.1 s apart; when the last
// is lit all go dark together and the run starts again. The last arrow is lit
// and put out in the same step, so it never shows.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace engine {
class GameObject;
}

class ArrowPathScript : public engine::Behaviour<ArrowPathScript> {
 public:
  std::vector<engine::Ref<engine::GameObject>> arrows;

  void start() override;

 private:
  engine::Routine AnimateArrows();
};
