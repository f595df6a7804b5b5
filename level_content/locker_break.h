// A locker the hero breaks open with the hammer or the rod: five hits use
// its strength up and the next contact of anything breaks it, spilling its
// gems once. Broken, it ignores every contact.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine
class HintsSerialActivation;

class LockerBreak : public engine::Behaviour<LockerBreak> {
 public:
  float Locker_Strenght = 5;
  engine::Ref<engine::GameObject> gems;  // a template
  engine::Ref<engine::AudioSource> lock_break_sound, lock_break_sound2;
  engine::Ref<HintsSerialActivation> hint_activation;

  bool broken() const { return broken_; }

  void start() override;
  void on_collision_enter(const engine::Collision& c) override;

 private:
  bool broken_ = false;
};
