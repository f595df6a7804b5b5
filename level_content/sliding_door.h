// A door that slides one unit along its local z for the hero or a guard
// standing in its volume, and back when the hero leaves. On the card level
// it stays shut for everyone until the hero carries the laser card.
#pragma once

#include "engine/scene/component.h"

class SlidingDoor : public engine::Behaviour<SlidingDoor> {
 public:
  float time_ = 1;
  float endZ = 0, ActualZ = 0;
  bool isAlreadyEntered = false;
  bool canopen = true;

  void start() override;
  void on_trigger_stay(engine::Collider& other) override;
  void on_trigger_exit(engine::Collider& other) override;

  void dooropened() { isAlreadyEntered = true; }
  void doorclosed() { canopen = true; }

  static void register_methods(engine::MethodTable<SlidingDoor>& m) {
    m.add("dooropened", &SlidingDoor::dooropened);
    m.add("doorclosed", &SlidingDoor::doorclosed);
  }

 private:
  void slideTo(float z, const char* whenDone);
};
