// A point of the luggage belt (the object tagged "luggageOnCoveyer"): the bag
// riding on it, if the belt put one there.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class CheckConveyerBeltIsEnpty : public engine::Behaviour<CheckConveyerBeltIsEnpty> {
 public:
  engine::Ref<engine::GameObject> child;
  bool isEmpty = true;
};
