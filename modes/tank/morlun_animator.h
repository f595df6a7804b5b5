// An arrow chase: the arrows appear one after another, `ArrowsPerSecond` a
// second, and all hide together once the last has shown; then it starts again.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class GameObject;
}

class MorlunAnimator : public engine::Behaviour<MorlunAnimator> {
 public:
  std::vector<engine::Ref<engine::GameObject>> Arrows;
  int ArrowsPerSecond = 2;

  void on_enable() override;
  void on_disable() override;

 private:
  engine::Routine chase();
  void showAll(bool shown);
  engine::RoutineHandle routine_;
};
