// The blood pool that spreads under a dead guard. It starts invisible; the
// kill hub calls spillBloodHandler once the guard is down.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class GameObject;
}

class bloodSpillScript : public engine::Behaviour<bloodSpillScript> {
 public:
  engine::Ref<engine::GameObject> bloodSpill;  // the pool that grows

  // After 1 s, grows the pool to a random size (0.7..1.1 per axis) over 3..6 s.
  // Called again, it restarts from the current size with a new target.
  void spillBloodHandler();

  void start() override;

  static void register_methods(engine::MethodTable<bloodSpillScript>& m) {
    m.add("spillBloodHandler", &bloodSpillScript::spillBloodHandler);
  }

 private:
  engine::Routine spread();
};
