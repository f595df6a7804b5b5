// The conversation panel: a bystander's message types itself out over 5 s
// while the move stick is held off; its button lets the hero walk off and
// gives him the stick back once he is clear.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace engine {
class GameObject;
class Text;
class TextMesh;
}  // namespace engine

class conversationscript : public engine::Behaviour<conversationscript> {
 public:
  static constexpr float kTypingTime = 5;   // the whole message, however long
  static constexpr float kWalkOffX = 140;   // the hero's local X once he has walked off
  static constexpr float kWalkOffTime = 2;  // seconds
  static constexpr float kWalkOffPace = 3;  // his animator's "Translate" meanwhile

  engine::Ref<engine::TextMesh> textmesh;
  engine::Ref<engine::Text> Message;  // what is typed
  engine::Ref<engine::GameObject> Joystick;
  engine::Ref<engine::GameObject> player;  // tagged "PlayerPosition", found at start

  void start() override;
  // Types `Message` into the 3D text, one more character per step.
  engine::Routine AnimateConversation();
  // The panel's button.
  void ResumeGame();
  // The walk-off has ended.
  void enablePlayerMovement();

  static void register_methods(engine::MethodTable<conversationscript>& m) {
    m.add("ResumeGame", &conversationscript::ResumeGame);
  }

 private:
  void moveStick(bool on);
};
