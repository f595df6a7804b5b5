// The vault: the hero's touch jams his stick and plays "openVault", the vault
// animates open 4 s later, and the follow camera turns half round to watch.
// While the camera looks on he is held where he touched the vault. The door
// event swings the vault door and gives him his stick back; only on the bank
// level (which no played level is) the countdown and the alarm light start.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Animator;
class AudioSource;
class Collider;
class GameObject;
class Light;
}  // namespace engine
class HudScript;

class OpenVault : public engine::Behaviour<OpenVault> {
 public:
  engine::Ref<engine::Animator> playerAnimator, vaultAnimator;
  engine::Ref<engine::GameObject> vault;
  engine::Ref<engine::Collider> collider;
  engine::Ref<engine::GameObject> CAM;
  bool lookAtVault = true;
  engine::Ref<HudScript> HUD;
  engine::Ref<engine::GameObject> timer;
  engine::Ref<engine::Light> light;
  engine::Ref<engine::AudioSource> bankAlerm;
  engine::Ref<engine::GameObject> player;

  void update() override;
  void on_collision_enter(const engine::Collision& c) override;

  void OpenDoorEvent();
  void MovePlayerToPlaceBomb();
  void PlayerOpenVault();
  void PlayAnim();

  static void register_methods(engine::MethodTable<OpenVault>& m);

 private:
  engine::Vec3 heldAt_;  // the hero's local position when he touched the vault
  engine::Routine turnCamera();
  engine::Routine openDoor();
  engine::Routine alertLight();
  void jam(bool on);
};
