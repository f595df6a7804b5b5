// The older 3D menu, the road to the riot and survival modes. Play runs the
// first tutorial levels in order and then opens the mode screen; escape and
// riot levels are chosen on button screens, survival starts straight away. It
// keeps a simple view state instead of a back stack: Back from the levels or
// the store returns to the start view, and Back on the start view asks the
// application to quit. It shows the balances, the experience level and the
// energy, and offers the energy refill for coins, the level-up and rate-us
// panels, the store and the leaderboard.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

namespace engine {
class Animator;
class AudioSource;
class ScreenFader;
class TextMesh;
}  // namespace engine
class AnimateTweenUsingPositionArray;
class EnergyBar;
class LevelButtonsInitializer;
class NewStoreScript;
class TopBarManipulator;

class MainMenu : public engine::Behaviour<MainMenu> {
 public:
  enum View { START = 0, STORE = 1, LEVELS = 2, MODES = 3 };
  enum LevelType { SERIAL = 0, RANDOM = 1, SPECIAL = 2 };

  // Coins a refill costs; the balance must be above one less.
  static constexpr int kRefillCoins = 23;

  engine::Ref<engine::GameObject> waitingBG, ModeObj, door, player, StoreScreen, PlayButton;
  engine::Ref<TopBarManipulator> TopBar;
  engine::Ref<engine::ScreenFader> fadeOverlay;
  engine::Ref<NewStoreScript> store;
  engine::Ref<AnimateTweenUsingPositionArray> BackButton, Energy, LevelsMain, LevelScreen,
      RiotLevelScreen, RateUs, LevelUp;
  engine::Ref<engine::GameObject> energyFillButton, WeaponLockingItem;
  engine::Ref<engine::TextMesh> coinCurrency, cashCurrency, energyFillText, levelNumber,
      levelUpScreenVal, energyTime;
  engine::Ref<engine::GameObject> levelBar;
  engine::Ref<LevelButtonsInitializer> levels;
  engine::Ref<engine::AudioSource> energyRefillSound, levelUpSound;
  engine::Ref<EnergyBar> mEnergyBar;
  engine::Ref<engine::Animator> playerAnim;

  View currentView = START;
  LevelType selectedLevelType = SERIAL;
  bool isEnergyView = false;
  bool isIAPView = false;
  bool ignoreInput = false;
  bool isAttacking = false;

  void start() override;
  void on_enable() override;

  void OnPlayButtonPressed();
  void loadGameplayScene();
  void onStorePressed();
  void OnBackButtonPressed();
  void OnEnergyPressed();
  void OnEnergyRefillPressed();
  void OnEnergyRefillCanceled();
  void ShowLevelUpScreen(int level);
  void OnLevelUpContinuePressed();
  void RateUsYES();
  void RateUsNO();
  void RateUsLATER();
  void OnLeaderboardPressed();
  void animatemode();
  void enterPlayer();
  void ItemSelected();
  void SelectionAnimationEnded() { ignoreInput = false; }
  void OnAttackStart();
  void OnAttackEnd();
  void SetIgnoreInput(bool ignore) { ignoreInput = ignore; }
  bool IsStartScreen() const { return currentView == START; }
  // The saved "PlayerCoins" and "PlayerCash" in decimal.
  void reloadCash();
  void setDefaultLevels();
  void SetTopBarForRestScreens() {}
  void OnMoreGamePressed() {}
  void showInterstitial() {}
  void loadInterstitial() {}

  engine::Routine loadLevelAfterDelay();
  engine::Routine attack();
  engine::Routine showEnergyEvery10s();
  engine::Routine hideWaitingBg();

  static const char* view_name(View v);
  static void register_methods(engine::MethodTable<MainMenu>& m);

 private:
  void showEnergy();
  void pushAttacking(bool on);
  static void logDesign(const std::string& text);
};
