// The key message of a level: when the hero walks into its trigger on its
// own level, before the first door was unlocked, it shows the message and the
// pointing hand and pulses the key icon, then hides them after 5 s.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Collider;
class GameObject;
class TextMesh;
}  // namespace engine

class keyPopup : public engine::Behaviour<keyPopup> {
 public:
  engine::Ref<engine::TextMesh> keymsg;
  engine::Ref<engine::GameObject> keyicon;
  bool firsttime = true;
  bool Destroyable = false;  // read by the door unlocking
  int msgLevel = 0;
  std::string msg;
  engine::Ref<engine::GameObject> HandAnim;

  void start() override;
  void on_trigger_enter(engine::Collider& other) override;
  void HideKeyAndGernadeMsg();

  static void register_methods(engine::MethodTable<keyPopup>& m) {
    m.add("HideKeyAndGernadeMsg", &keyPopup::HideKeyAndGernadeMsg);
  }

 private:
  bool messageShown() const;
};
