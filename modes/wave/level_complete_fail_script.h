// The wave result screen, shown by the HUD when the level ends. Won: the
// medal by the stopwatch's time against the level's enemies, the kill
// counts and the continue button; lost: the fail text and retry. Its
// sections settle one after another and its buttons slide in; every third
// result of a player who has not rated the game brings up the rate-us pop-up.
#pragma once

#include <vector>

#include "core/constants.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class AudioSource;
class GameObject;
class TextMesh;
}  // namespace engine
class HudScript;
class PlayerScript_old;

class LevelCompleteFailScript : public engine::Behaviour<LevelCompleteFailScript> {
 public:
  static inline engine::Event<> OnContinuePressed;

  engine::Ref<engine::GameObject> rateUs;
  engine::Ref<HudScript> hud;
  engine::Ref<PlayerScript_old> player;
  engine::Ref<engine::AudioSource> failSound, completeSound;
  engine::Ref<engine::GameObject> spawnManager;
  engine::Ref<engine::TextMesh> CashText, CoinsText, PlayerHealthText;
  std::vector<engine::Ref<engine::TextMesh>> PlaneKillCount;  // Plane1KillCount to Plane6KillCount
  engine::Ref<engine::GameObject> WinText, FailText, btnRetry, btnContinue, MedalsRoot, GoldMedal,
      SilverMedal, BrawnsMedal;
  Constants::Medals MEDAL = Constants::Medals::BRONZE;
  float tweenTime = 0.5f;
  int counter = 0;
  engine::Ref<engine::GameObject> medalParent, LevelSelectionPanel, OtherRoot;
  std::vector<engine::Ref<engine::GameObject>> DestroySections, DestroyText;
  engine::Ref<engine::GameObject> Home_Btn, Continue_Btn, Retry_Button;

  void on_enable() override;

  // GOLD up to half of the enemies' time allowance, SILVER up to 0.8 of it.
  static Constants::Medals calculateMedals(float levelTime);

  void OnRetry();
  void OnHome();
  void onLevelSelection();
  void OnNext();
  void animateText(engine::TextMesh* label, float value);
  void ShowMopub();

  static void register_methods(engine::MethodTable<LevelCompleteFailScript>& m) {
    m.add("OnRetry", &LevelCompleteFailScript::OnRetry);
    m.add("OnHome", &LevelCompleteFailScript::OnHome);
    m.add("onLevelSelection", &LevelCompleteFailScript::onLevelSelection);
    m.add("OnNext", &LevelCompleteFailScript::OnNext);
    m.add("ShowMopub", &LevelCompleteFailScript::ShowMopub);
  }

 private:
  void animateStats();
  void animDone();
  void setValues();
  void slideButtonsOut();
  void moveMedalsOut();
};
