// The analytics sink. The callers build the colon-separated texts; every
// text goes to the engine's analytics recorder, where tests and the command
// can read it, and nowhere else.
#pragma once

#include <string>

#include "core/singelton_base.h"

// Holds the shared words for event texts and four log calls that differ in the kind they record.
// The calls keep no state of their own, so they can come in any order; they do need a current
// world, because the recorder is looked up there.
class GAManager : public SingeltonBase<GAManager> {
 public:
  static constexpr const char* kSingletonObjectName = "GAManager";

  // Segments of the event texts.
  static inline const std::string CheckPoint = "CheckPoint";
  // Static inline gives the program one copy of these strings, however many sources include the
  // header.
  static inline const std::string Mission = "Mission";
  static inline const std::string MissionComplete = "MissionComplete";
  static inline const std::string MissionFail = "MissionFail";
  static inline const std::string MissionStart = "MissionStart";
  // The recorded text is "Castle", not the constant's name.
  static inline const std::string Env = "Castle";
  static inline const std::string SplashStart = "SplashStart";
  static inline const std::string CineMatics = "CineMatics";
  static inline const std::string LoadingStart = "";
  static inline const std::string LoadingEnd = "";
  static inline const std::string MainMenuScreen = "MainMenuScreen";
  static inline const std::string PlayButtonMainMenu = "PlayButtonMainMenu";
  static inline const std::string Store = "Store";
  static inline const std::string LevelScreen = "LevelScreen";
  static inline const std::string MissionScreen = "MissionScreen";
  static inline const std::string ChangeTank = "ChangeTank";
  // Recorded as "Weapon"; go by the value when matching events.
  static inline const std::string Ship = "Weapon";
  static inline const std::string Buy = "Buy";
  static inline const std::string Success = "Success";
  static inline const std::string Fail = "Fail";
  static inline const std::string Equip = "Equip";
  static inline const std::string Upgrades = "Upgrades";
  static inline const std::string DamageUpgrade = "DamageUpgrade";
  static inline const std::string ReloadUpgrade = "ReloadUpgrade";
  static inline const std::string ArmorUpgrade = "ArmorUpgrade";
  static inline const std::string SpeedUpgrade = "SpeedUpgrade";
  static inline const std::string CashUpgrade = "CashUpgrade";
  static inline const std::string GoldUpgrade = "GoldUpgrade";
  static inline const std::string UpgradeSuccess = "UpgradeSuccess";
  static inline const std::string UpgradeFail = "UpgradeFail";
  static inline const std::string IAPScreen = "IAPScreen";
  static inline const std::string BuyGold = "BuyGold";
  static inline const std::string BuyEnergy = "BuyEnergy";
  static inline const std::string BuyCash = "BuyCash";
  // The promo screen spells this word and the ones down to CloseConfirm as literals, so changing a
  // constant here leaves its events as they were.
  static inline const std::string BuyDialogue = "BuyDialogue";
  static inline const std::string Promo = "Promo";
  static inline const std::string TryNow = "TryNow";
  static inline const std::string Result = "Result";
  static inline const std::string Close = "Close";
  static inline const std::string CloseConfirmDialogue = "CloseConfirmDialogue";
  static inline const std::string CloseCancel = "CloseCancel";
  static inline const std::string CloseConfirm = "CloseConfirm";
  static inline const std::string Welcome = "Welcome";
  static inline const std::string Play = "Play";
  static inline const std::string PlayArrow = "PlayArrow";
  static inline const std::string Joystick = "Joystick";
  static inline const std::string Enemy = "Enemy";
  // The text is longer than the name: "ZoomTarget".
  static inline const std::string Zoom = "ZoomTarget";
  // Recorded as plain "Start", unlike SplashStart and MissionStart, whose texts match their names.
  static inline const std::string StartGA = "Start";
  // This and the next two are ready-made pairs with the colon inside. They repeat the word
  // "MissionComplete" instead of using the constant, so a change to that one has to be made here
  // as well.
  static inline const std::string ContinueOnMissionComplete = "MissionComplete:Continue";
  static inline const std::string RetryOnMissionComplete = "MissionComplete:Retry";
  // Ends in "MainMenu", which is not the text of MainMenuScreen.
  static inline const std::string MenuOnMissionComplete = "MissionComplete:MainMenu";
  // Recorded as "Shop", a different text from Store.
  static inline const std::string cartType = "Shop";

  // The text is recorded unchanged, so the caller puts in the colons.
  void LogDesignEvent(const std::string& text);
  // Only the first three arguments reach the recorded text, in the order amount, type, item.
  void LogBusinessEvent(float amount, const std::string& itemType, const std::string& itemId,
                        const std::string& receipt, const std::string& signature);
  // True for isSink starts the text with "Sink", false with "Source". The amount is written as
  // given, so the direction shows in that first word.
  void LogResourceEvent(bool isSink, const std::string& currencyType, float amount,
                        const std::string& eventName, const std::string& itemId);
  // Takes a finished text as LogDesignEvent does, but records it under the error kind.
  void LogErrorEvent(const std::string& text);
};
