// The principal who ends up with a waste basket over his head: the basket
// sits on his `parent`'s "BasketPos", and once blinded he calls for help
// over and over.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace engine {
class Animator;
class AudioSource;
}  // namespace engine

class PrincipleBasketOnHead : public engine::Behaviour<PrincipleBasketOnHead> {
 public:
  engine::Ref<engine::Animator> anim;
  engine::Ref<engine::GameObject> parent;
  engine::Ref<engine::AudioSource> helpSFX;

  // A second, then his cry for help again and again, a random 0.9-1.9 s
  // apart. Run by whoever blinded him.
  engine::Routine PlayHelpWithDelay();
};
