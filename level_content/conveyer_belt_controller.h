// The luggage belt: from the scene's start it lays a point on the belt every
// `timer` seconds, `TOTAL_POINT` of them, and puts a bag on a point drawn
// from its bag kinds (always on level 10, else one time in two). The points
// ride along the belt on their own.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

class ConveyerBeltController : public engine::Behaviour<ConveyerBeltController> {
 public:
  static constexpr int kEveryPointLevel = 10;
  static constexpr int kKinds = 5;

  engine::Ref<engine::GameObject> luggageGrandDaddy;
  // Bag templates by kind; an empty entry is a kind the belt leaves empty.
  std::vector<engine::Ref<engine::GameObject>> luggageList;
  engine::Ref<engine::GameObject> luggagePintPos;
  engine::Ref<engine::GameObject> beltPoint;  // template tagged "luggageOnCoveyer"
  float timer = 0.5f;
  int TOTAL_POINT = 16;

  void start() override;

 private:
  engine::Routine fill();
  void putBag(engine::GameObject& point);
};
