// A door the hero breaks with the hammer in his hand ("HammerProp"): a
// wooden door ("HammerDoor") splinters on each hit and swings open through
// its animator at the last; a glass door ("GlassDoor") cracks twice before
// its last hit and then is gone. Broken, it no longer stops anyone.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Animator;
class GameObject;
class ParticleSystem;
}  // namespace engine

class DoorBreakwithHammerhit : public engine::Behaviour<DoorBreakwithHammerhit> {
 public:
  engine::ClipRef audi;
  int HitCount = 3;
  engine::Ref<engine::ParticleSystem> WoodenDoorBreakEffect;
  engine::Ref<engine::GameObject> CrackedEffect1, CrackedEffect2;
  int Count = 0;
  engine::Ref<engine::Animator> DoorAnim;

  void start() override;
  void on_trigger_enter(engine::Collider& other) override;
};
