// A crate the hero shoves or drags. It stands frozen as a trigger; the push
// button while he is inside lets it slide on the floor only and makes it
// solid so his body shoves it, the pull button drags it toward him with an
// impulse. Push wins when both are held. Two seconds later it freezes again.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class AudioSource;
}

class PushObjects : public engine::Behaviour<PushObjects> {
 public:
  float pull_thrust = 10;
  bool flag = true;
  engine::Ref<engine::AudioSource> pull_push_sound;

  static constexpr float kMoveSeconds = 2;

  void start() override;
  void on_trigger_stay(engine::Collider& other) override;
  void FreezeObject();

  static void register_methods(engine::MethodTable<PushObjects>& m) {
    m.add("FreezeObject", &PushObjects::FreezeObject);
  }

 private:
  void slide_only();
};
