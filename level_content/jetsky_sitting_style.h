// A rider seated on a jet ski: his animator holds the sitting pose.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Animator;
}

class jetsky_sitting_style : public engine::Behaviour<jetsky_sitting_style> {
 public:
  engine::Ref<engine::Animator> anim;  // own animator, taken at start

  void start() override;
};
