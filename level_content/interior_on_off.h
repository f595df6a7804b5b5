// The interiors the movement tutorial may switch; both operations walk the
// list and leave every interior as it is, so the tutorial's call is harmless.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class GameObject;
}

class InteriorOnOff : public engine::Behaviour<InteriorOnOff> {
 public:
  std::vector<engine::Ref<engine::GameObject>> allInteriors;

  // Answers how many interiors were walked.
  int InteriorOn();
  int InteriorOff();

  static void register_methods(engine::MethodTable<InteriorOnOff>& m);
};
