// The pooled projectile. A straight flight covers `shootDistance` and leaves
// an Explosion; a homing flight turns onto its target once it has counted 10
// units and lasts until its target is gone (destroyed or switched off) or it
// strikes something. Either flight strikes the first solid thing in its way:
// a thing with a health component on the other side is hurt by `damage`;
// any other thing is sent "setDamage" with it (the wave's units and gunner).
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class GameObject;
}

class Bullet : public engine::Behaviour<Bullet> {
 public:
  bool isPlayerBullet = false;
  engine::Ref<engine::GameObject> explosionPrefab;
  float shootDistance = 30;
  float shootSpeed = 40;
  float damage = 10;
  float BULLET_Z = 5;
  float X_SPEED = 15;
  float Y_SPEED = 10;
  engine::Ref<engine::GameObject> target;
  float tolerance = 0;
  float travelledDistance = 0;
  float lastAngle = 0;
  // Half-width of the swept path that strikes things.
  float hitRadius = 0.5f;

  void onSpawn(bool isPlayer, float damageAmount);
  void fire();
  void startFollowShot(engine::GameObject* followTarget, float speed, float followTolerance);
  float getBulletDamage() const { return damage; }

  void on_disable() override;

 private:
  engine::Routine straightFlight();
  engine::Routine followFlight();
  // Moves the bullet by `step` along its forward; true when it struck something.
  bool advance(float step);
  void explode();
  void stopFlights();
  engine::RoutineHandle flight_;
};
