// An enemy ship's gun: for as long as the wave player lives it fires at him
// at its fire rate, each shot a muzzle flash that shrinks away over a second,
// its sound and a hit.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine
class PlayerScript_old;

class ShipFireScript : public engine::Behaviour<ShipFireScript> {
 public:
  engine::Ref<engine::GameObject> Muzzle;
  float fireRate = 1;
  int damage = 0;
  engine::Ref<engine::AudioSource> fireSound;
  engine::Ref<PlayerScript_old> player;
  engine::Vec3 MuzzleScale{1, 1, 1};

  void awake() override;
  void startFiring();
  void stopFiring();
  void animateMuzzle();
  void onMuzzleComplete();

  static void register_methods(engine::MethodTable<ShipFireScript>& m) {
    m.add("startFiring", &ShipFireScript::startFiring);
    m.add("stopFiring", &ShipFireScript::stopFiring);
    m.add("animateMuzzle", &ShipFireScript::animateMuzzle);
    m.add("onMuzzleComplete", &ShipFireScript::onMuzzleComplete);
    m.add("fireRoutine", &ShipFireScript::fireRoutine);
  }

 private:
  engine::Routine fireRoutine();
};
