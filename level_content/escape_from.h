// An ending on the goal counter: at `hintTarget` hints the hero drives off.
// The escape camera shows the car spinning its wheels, then easing toward
// `carTarget` (a fifth of the way each second, so it never overshoots);
// 1.5 s after the start the HUD declares the win.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

class EscapeFrom : public engine::Behaviour<EscapeFrom> {
 public:
  engine::Ref<engine::GameObject> car, carTarget;
  std::vector<engine::Ref<engine::GameObject>> wheels;
  bool isAllowToMove = false;
  bool burnOut = false;
  engine::Ref<engine::GameObject> Cam, EscapeCam, player;
  engine::Ref<engine::AudioSource> carSound;
  int hintTarget = 0;

  void update() override;
  void DelayMove() { isAllowToMove = true; }
  void ShowVictory();

  static void register_methods(engine::MethodTable<EscapeFrom>& m) {
    m.add("DelayMove", &EscapeFrom::DelayMove);
    m.add("ShowVictory", &EscapeFrom::ShowVictory);
  }

 private:
  void driveOff();
};
