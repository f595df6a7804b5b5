// The hero's pick-up collector: a trigger volume that, when it touches an
// object carrying a Bonus, grants it once through the HUD, refills health
// from its FruitEnergy, pulses the cash panel and flies the amount to the
// cash counter.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Collider;
class GameObject;
class Image;
class Text;
}  // namespace engine
class HealthController;
class HudScript;

class BonusPickup : public engine::Behaviour<BonusPickup> {
 public:
  engine::ClipRef CollectSound;
  engine::Ref<HealthController> playerHealth;
  engine::Ref<engine::Image> healthBar;
  engine::Ref<engine::Text> energyAdded;
  engine::Ref<engine::GameObject> energyTarget;
  float upTime = 60;
  engine::Ref<HudScript> hud;
  engine::Ref<engine::GameObject> cashPanel;
  bool Temp_Lock = false;
  float heightOff = 0, widthOff = 0;

  void start() override;
  // While Temp_Lock is set the flying amount is pulled toward a point beside
  // the counter every physics step.
  void fixed_update() override;
  void on_trigger_enter(engine::Collider& other) override;

  // With isValueFromCoin 1 the amount is the pick-up's own value and the grant
  // goes through the pick-up; otherwise val is granted to the HUD as cash.
  void giveCash(engine::GameObject* hit, int val, int isValueFromCoin);
  // Health up by the pick-up's energy, capped at 100; a fallen hero stays down.
  void RefillEnergy(engine::GameObject* hit);
  void playSound(const engine::ClipRef& clip);
  void HideCashTextStopTweet();
  void HideCashText();

  static void register_methods(engine::MethodTable<BonusPickup>& m) {
    m.add("HideCashTextStopTweet", &BonusPickup::HideCashTextStopTweet);
    m.add("HideCashText", &BonusPickup::HideCashText);
    m.add("CashPanelScaleUpDown", &BonusPickup::CashPanelScaleUpDown);
  }

 private:
  engine::Routine CashPanelScaleUpDown();
  void hideText(float y);
};
