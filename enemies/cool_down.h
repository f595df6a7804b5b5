// The alert heat meter: a trigger sphere that follows the hero. While an
// alerted guard stands inside it the heat climbs by PerSecInc every second;
// at HeatLimit the hero takes a fatal hit. With nobody left inside the heat
// holds for HeatDownTime seconds and then falls by PerSecDec each second.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class GameObject;
class AudioSource;
class Image;
class Text;
class SphereCollider;
}  // namespace engine
class CoolDownEnemyScript;

class CoolDown : public engine::Behaviour<CoolDown> {
 public:
  engine::Ref<engine::GameObject> BGBar;
  engine::Ref<engine::GameObject> RedScreen;
  engine::Ref<engine::AudioSource> siren;  // not used
  engine::Ref<engine::Text> CoolDownMessage;
  engine::Ref<engine::Text> BustedMessage;
  std::vector<engine::Ref<engine::Image>> HeatBlocks;
  std::vector<engine::Ref<engine::Image>> CoolBlocks;
  // The hero; his health component takes the final hit.
  engine::Ref<engine::GameObject> player;
  float HeatLimit = 100;
  float CurrentHeatLevel = 0;
  float PerSecInc = 20;
  float HeatDownTime = 2;
  float PerSecDec = 20;
  float DetectionRange = 5;
  engine::Ref<engine::SphereCollider> col;  // own sphere when unset
  bool isHeatingUp = false;
  bool isPlayerDied = false;
  std::vector<int> AlertEnemiesIDs;
  std::vector<engine::Ref<CoolDownEnemyScript>> AlertEnemies;  // same order as the ids
  bool isTempDownWorking = false;

  // One more alerted guard inside; starts heating when it is not running.
  void TempUp_fn();
  void TempUp(float amount);
  void TempDown(float amount);

  void start() override;
  void on_trigger_enter(engine::Collider& other) override;
  void on_trigger_exit(engine::Collider& other) override;

 private:
  engine::Routine heatingLoop();
  engine::Routine coolingLoop();
  engine::Routine deadEnemiesLoop();
  void drawBar(bool rising);
  // The fatal hit lands only while the level is still being played.
  bool levelRunning() const;
};
