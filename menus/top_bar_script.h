// The menu's top bar: cash, coins, experience level and energy. It follows
// the energy store's updates while it is enabled.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class AudioSource;
class Image;
class Text;
}  // namespace engine

class TopBarScript : public engine::Behaviour<TopBarScript> {
 public:
  // The last top bar that started.
  static inline engine::Ref<TopBarScript> Instance;

  engine::Ref<engine::Image> EnergyBar;
  engine::Ref<engine::Image> LevelupBar;
  engine::Ref<engine::Text> LevelupValue;
  engine::Ref<engine::Text> PlayerCash;
  engine::Ref<engine::Text> PlayerCoins;
  engine::Ref<engine::AudioSource> energyConsumedSound;

  void start() override;
  void on_enable() override;
  void on_disable() override;

  void UpdatePlayerCashInTopBar();
  void UpdatePlayerCoinsInTopBar();
  void UpdateLevelUpInTopBar();
  void SetEnergyInTopBar(float fraction);
  void setEnergyBar();
  void ReduceEnergyInTopBar();
  void OnEnergyPressed();

  static void register_methods(engine::MethodTable<TopBarScript>& m) {
    m.add("OnEnergyPressed", &TopBarScript::OnEnergyPressed);
    m.add("setEnergyBar", &TopBarScript::setEnergyBar);
    m.add("ReduceEnergyInTopBar", &TopBarScript::ReduceEnergyInTopBar);
  }

 private:
  engine::EventToken energyToken_ = 0;
};
