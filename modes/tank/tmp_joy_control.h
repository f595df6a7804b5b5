// Switches the vehicle between its four control schemes from a scene button
// and shows the active scheme's name.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class TmpJoyControl : public engine::Behaviour<TmpJoyControl> {
 public:
  // 0 keyboard, 1 two sticks, 2 touch, 3 one stick; kept across scene loads.
  static inline int selectionIndex = 0;
  static void resetStatics() { selectionIndex = 0; }

  engine::Ref<engine::GameObject> tank;
  engine::Ref<engine::GameObject> SingleJoystick, DoubleJoystick;
  engine::Ref<engine::Text> controlName;

  void OnClick();
  void setControl(int index);
  void setControl();

  static void register_methods(engine::MethodTable<TmpJoyControl>& m);
};
