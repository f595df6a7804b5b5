// What the spinning props share: the axis they turn about and, on a first-aid
// bag, a scale pulse out to its start scale x `AnimationScale` and back over
// `AnimationSpeed` seconds, for ever from the start.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"
#include "level_content/prop_directions.h"

template <class T>
class SpinningProp : public engine::Behaviour<T> {
 public:
  using Directions = PropDirection;
  Directions Direction = Directions::UP;
  bool isFirstAidBag = false;
  float AnimationScale = 1.3f;
  float AnimationSpeed = 0.5f;

  void start() override {
    if (!isFirstAidBag) return;
    engine::GameObject& bag = this->game_object();
    engine::Tweens::scale(bag, bag.transform().local_scale() * AnimationScale, AnimationSpeed)
        .set_loop_ping_pong();
  }
};
