// A character walked to its idle spot by someone else (a bribed guard, a
// bystander coming up to talk): on arrival it stands still and, a second
// later, the conversation panel tagged "Conversations" slides in.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class MoveToIdlePosition : public engine::Behaviour<MoveToIdlePosition> {
 public:
  static constexpr float kArrived = 1;  // remaining path, in metres

  bool flag = true;  // cleared once, on arrival
  engine::Ref<engine::GameObject> obj;

  void start() override;
  void update() override;
  void EnableConversation();

  static void register_methods(engine::MethodTable<MoveToIdlePosition>& m) {
    m.add("EnableConversation", &MoveToIdlePosition::EnableConversation);
  }
};
