// The gun shop on the object tagged "Store": the guns of the scene's list with
// their stat bars and prices, Buy for cash or coins, Equip, and Play and Back.
// A gun is owned when `Constants::getIsGunUnLocked` says so (gun 2, or a saved
// purchase), so purchases outlive the scene and the process. It carries the
// store tutorial's hooks and an upgrade routine that no screen starts.
#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class AudioSource;
class GameObject;
class Image;
class Text;
}  // namespace engine
class AnimateTweenUsingPositionArray;
class GenericTimer;
class LoadGunData;
class MainMenuManager;
struct GunData;

class NewStoreScript : public engine::Behaviour<NewStoreScript> {
 public:
  // List positions by gun kind.
  enum GunIDForGunMoveCounter {
    Sniper1 = 0,
    Sniper2,
    Sniper3,
    Sniper4,
    Auto1,
    Auto2,
    Auto3,
    Auto4,
    Special1,
    Special2,
    Special3,
    Special4,
    Sniper5,
    Sniper6,
    Sniper7,
    Sniper8,
    Auto5,
    Auto6,
    Auto7,
    Auto8,
    Special5,
    Special6,
    Special7,
    Special8,
    Auto9,
    Sniper9,
    Sniper10,
    Sniper11,
    Sniper12
  };

  engine::Ref<LoadGunData> gundata;
  engine::Ref<engine::Text> txtPlayerCash, txtPlayerCoins;
  std::vector<engine::Ref<engine::Text>> GunNames;
  std::vector<engine::Ref<engine::GameObject>> Guns;
  engine::Ref<engine::Text> GunPrice;
  // The level-needed panel has child labels named "LvlNumber"; the buy button
  // has the currency icons "Gold" and "Cash".
  engine::Ref<engine::GameObject> LevelNeededGO, ButtonBuyGun, ButtonquipGun, EquippedTag;
  engine::Ref<engine::Image> DamageBar, StabilityBar, ZoomBar, ClipSizeBar;
  engine::Ref<AnimateTweenUsingPositionArray> MachineBottomBar, CategoryScreenUpgrdaesection,
      GunsModel, ButtonsCategorySection, LevelScreen, LevelScreen2;
  engine::Ref<engine::GameObject> SniperGunSection;
  engine::Ref<engine::AudioSource> gunBuySound;
  engine::Ref<MainMenuManager> MenuScript;

  int gunMoveCounter = 0;
  bool isFromAwake = true;
  int LatestLevel = 1;
  // The pending upgrade: 1 damage, 2 stability, 3 zoom, 4 clip size; gun index.
  int DelayedUpdateId = 0;
  int DelayedGunId = 0;
  // Set between the shop's opening and its closing through the back stack.
  bool isOpen = false;

  static inline bool isForceStoreFirstTime = true;
  static inline engine::Event<> OnStorePlayPressed, OnGunUpgraded, OnShieldUpgraded;
  static void reset_for_tests();

  void awake() override;
  void start() override;

  void OnMachineGun();
  void OnMachineGun(int gunNumber);
  void onSniperButton(int gunNumber);
  void OnBuyGun();
  void OnSelectGun();
  void onPlayPressed();
  void onBackPressed();
  void GunBuyTutorialComplete();
  void Sniper2Tutorial() { onSniperButton(2); }
  void ChangeGun();
  void ChangeGun(int gunNumber);
  void CheckGunStatus(int index);
  void UpdateGunsStats(int index);
  void BuyWeapon(int index);
  void updateAfterBuying(bool fromPurchase);
  void updateCashCoin();
  void PlayGunBuySound();
  std::string getGunSelectGAEventString() const;
  void StepCountDamage();
  void StepCountStability();
  void StepCountZoom();
  void StepCountClipSize();
  bool checkUpgradeAchievements(int index) const;
  engine::Routine waittimer(engine::Ref<GenericTimer> timer);
  engine::Routine ForceStore();
  void ToGunShop() {}
  void refreshItems() {}
  void refreshItemsForInit() {}

  // The record of gun `index`, or null past the list.
  const GunData* gun(int index) const;
  int gunCount() const;

  static void register_methods(engine::MethodTable<NewStoreScript>& m);

 private:
  // "OnMachineGun" by name: without a number it opens the shop, with one it
  // opens it on that gun (gun numbers start at 1, so 0 means none given).
  void OnMachineGunByName(int gunNumber);
  bool coinPriced(int index) const;
  void showBalances();
};
