// The arrow above the hero. It points along the navigation mesh to the hint
// to collect next and, once the hints are done, to the escape checkpoint,
// which it keeps hidden until then (and, on a guard-key level, until the key
// is held). Its colour follows the share of the way still to go.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class GameObject;
class NavMeshAgent;
class Renderer;
class Transform;
}  // namespace engine
class HintsSerialActivation;

class NewGuidingArrow : public engine::Behaviour<NewGuidingArrow> {
 public:
  engine::Ref<engine::GameObject> targetObj;
  engine::Ref<engine::GameObject> CurrentHint;
  engine::Ref<engine::NavMeshAgent> agent;
  bool HintsCompleted = false;
  engine::Ref<HintsSerialActivation> HintsPos;
  engine::Ref<engine::Renderer> arrowSprite;
  bool startGuiding = false;
  float startingDistance = 0;
  float remainingDistance = 0;
  engine::Color ArrowColor = engine::Color::white();
  engine::Ref<engine::GameObject> player;

  void start() override;
  void update() override;
  // The first argument is not read: the stored remainingDistance is.
  void ChangeColor(float remaining, float total);

  static void register_methods(engine::MethodTable<NewGuidingArrow>& m) {
    m.add("DisableArrow", &NewGuidingArrow::DisableArrow);
  }

 private:
  void DisableArrow();
};
