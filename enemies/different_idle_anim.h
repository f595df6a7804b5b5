// Varies the idle pose of a standing person: two seconds after it starts it
// picks one of three idles through the animator's "Translate".
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Animator;
}

class DifferentIdleAnim : public engine::Behaviour<DifferentIdleAnim> {
 public:
  engine::Ref<engine::Animator> anim;  // own animator when unset

  void start() override;

 private:
  engine::Routine pick();
};
