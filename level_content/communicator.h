// On a person the hero lifts and carries on his arm: the scene's animation
// events stand him up with her and then fix her to his wrist.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

class Communicator : public engine::Behaviour<Communicator> {
 public:
  engine::Ref<engine::GameObject> Player, Wrist, Girl;
  float TimeToLift = 1;
  bool true_false = false;
  // Her pose under the wrist: [0] local position, [1] local Euler angles.
  std::vector<engine::Vec3> PosRotSiz;

  void start() override;
  void PickMeUP();
  void MakeMeChild();
  // The lift's hold: `true_false` clears `TimeToLift` seconds after it starts.
  engine::Routine TimerToStop();

  static void register_methods(engine::MethodTable<Communicator>& m) {
    m.add("PickMeUP", &Communicator::PickMeUP);
    m.add("MakeMeChild", &Communicator::MakeMeChild);
    m.add("TimerToStop", &Communicator::TimerToStop);
  }
};
