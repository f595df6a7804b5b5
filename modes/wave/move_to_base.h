// A unit that makes for the base: it sends its agent to `destination` when
// it starts, and when its trigger volume meets a collider tagged "Building"
// the level is lost through the earlier HUD, with the reason on its text.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class GameObject;
class NavMeshAgent;
class TextMesh;
}  // namespace engine
class HudScript_old;

class MoveToBase : public engine::Behaviour<MoveToBase> {
 public:
  engine::Ref<HudScript_old> hudscript;
  engine::Ref<engine::GameObject> destination;
  engine::Ref<engine::TextMesh> text;
  engine::Ref<engine::NavMeshAgent> agent;
  engine::Ref<engine::Component> playerHealthController;

  void start() override;
  void on_trigger_enter(engine::Collider& other) override;
};
