// The energy pop-up: how long the refill takes, and a full bar for a watched
// rewarded video. Its panel is the menu controller's Energy slot.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class AudioSource;
class GameObject;
class Text;
enum class AdResult;
}  // namespace engine

class GetMoreEnergyScript : public engine::Behaviour<GetMoreEnergyScript> {
 public:
  static inline const char* const kRewardedPlacement = "rewardedVideo";

  engine::Ref<engine::AudioSource> energyRefillSound;
  engine::Ref<engine::Text> energyTime;
  engine::Ref<engine::Text> energyFillText;
  engine::Ref<engine::GameObject> energyFillButton;

  void start() override;
  void UpdateEnergyStats();
  void OnEnergyRefillPressed();
  void ShowRewardedAd();
  void HandleShowResult(engine::AdResult result);
  void OnCancel();

  static void register_methods(engine::MethodTable<GetMoreEnergyScript>& m) {
    m.add("UpdateEnergyStats", &GetMoreEnergyScript::UpdateEnergyStats);
    m.add("OnEnergyRefillPressed", &GetMoreEnergyScript::OnEnergyRefillPressed);
    m.add("OnCancel", &GetMoreEnergyScript::OnCancel);
  }
};
