// The melee hit box of a hand, leg or hand-held weapon, of the hero or of a
// guard. The attack animation events open the window (enableCollider and
// canHit) and close it again; the box starts closed after its first frame.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

class WeaponCollisionCheck : public engine::Behaviour<WeaponCollisionCheck> {
 public:
  float totalHitDamage = 10;
  float hitDamage = 10;
  // A collider of the wielder; the box never hits its own wielder.
  engine::Ref<engine::Collider> self;
  bool canHit = false;
  engine::Ref<engine::GameObject> bloodSplat;  // a template
  bool isPlayer = false;     // the hero's weapon (hits guards) or a guard's (hits the hero)
  bool enemyAttack = false;  // a guard's weapon hurts the hero only while set
  bool isDownAnnim = false;  // down-defence: a guard's weapon also hurts others
  std::vector<engine::Ref<engine::Collider>> SelfColliders;
  bool soundLock = false;

  void setEnemyAttack(bool on) { enemyAttack = on; }
  void SetIsPlayer(bool on) { isPlayer = on; }
  void SetIsDownAnim(bool on) { isDownAnnim = on; }
  void enableCollider();
  void disableCollider();
  // The chase music (tagged "BgMusic2") on or off.
  static void BgMusic2Enabler(bool enable);
  void UnlockSound() { soundLock = false; }

  void start() override;
  void on_collision_enter(const engine::Collision& collision) override;
  void on_trigger_enter(engine::Collider& other) override;

  static void register_methods(engine::MethodTable<WeaponCollisionCheck>& m);

 private:
  engine::Routine closeAfterFirstFrame();
};
