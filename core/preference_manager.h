// The saved-progress and settings facade: one small operation per saved
// value over the preference store, each read with its own default and each
// write committed at once. Nothing is cached. Flags are integers 0 and 1 and
// each getter keeps its own test ("== 1", "!= 0" or "> 0").
#pragma once

#include <array>
#include <string>

#include "engine/core/clock.h"

class PreferenceManager {
 public:
  // Key text of the rated flag.
  static inline const std::string Has_Rated_Us = "Has_Rated_Us";
  // Counted up by the HUD and the earlier result screen; nothing reads it.
  static inline int NumberOfTimesGameIsPlayed = 0;
  // Experience needed to leave each player level 0 to 91.
  static const std::array<int, 92> MAX_XP_VALS;
  // Experience by highest escape level 0 to 30.
  static const std::array<int, 31> XP_at_each_Level;

  // --- currency and experience ----------------------------------------------
  static int getPlayerCash();
  static void setPlayerCash(int n);
  static void incrementPlayerCash(int n);
  static void decrementPlayerCash(int n);
  static int getPlayerCoins();
  static void setPlayerCoins(int n);
  static void incrementPlayerCoins(int n);
  static void decrementPlayerCoins(int n);

  // Experience follows from the highest escape level reached; it is not stored.
  static int getXP();
  static int getXP_LEVEL();
  static int getXP_LEVEL(int& xp, int& xpLimit);
  // The player level for an experience value and the threshold of the next level.
  static int levelForXp(int xp, int& xpLimit);
  static void setXP(int n);
  static void setXP_LEVEL(int n);
  static int getXP_Prev();
  static void setXP_Prev(int n);

  // --- progress ---------------------------------------------------------------
  static int getEscapeLevel();
  static void setEscapeLevel(int n);  // stores at most 21
  static int getRiotLevel();
  static void setRiotLevel(int n);  // stores at most 8
  static int getLevelStars(int level, int id);
  static void setLevelStars(int level, int id);
  static int getSurvivalMax();
  static void setSurvivalMax(int n);
  static int getSurvLast();
  static void setSurvLast(int n);
  static bool getLevelUnlocked(int n);
  static void setLevelUnlocked(int n);
  static bool GetHasFinishedLevel(int level);
  static void SetHasFinishedLevel(int level, bool flag);
  static int getLatestLevel();
  static void setLatestLevel(int n);
  static int getLevelNumber();
  static void setLevelNumber(int n);
  static int getHuntsNumber();
  static void setHuntsNumber(int n);
  static int getRandomLevelNumber();
  static void setRandomLevelNumber(int n);
  static int getSpecialLevelNumber();
  static void setSpecialLevelNumber(int n);
  static int getKillShots();
  static void setKillShot(int n);
  static void upgradeKillShots(int n);
  static int getEndTutorial();
  static void setEndTutorial(int level);
  static int GetTutorialPlayed();
  static void SetTutorialPlayed();
  static int getNumberOfTimesTillSuggestion();
  static void setNumberOfTimesTillSuggestion(int n);
  // Counts the call and answers whether it was one of the first five.
  static bool ShouldShowLeaderboard();
  static bool HasPlayedLevelAlready(int level);
  static void HasPlayedLevel(int level);
  static bool getFirstResultStatus();
  static void setFirstResultStatus(int n);
  static bool isFirstLaunch() { return false; }
  static void setFirstLaunch();
  static bool isFirstGameLaunch();
  static void setFirstGameLaunch(int n);

  // --- settings and prompts ---------------------------------------------------
  static bool getSoundStatus();
  static void setSoundStatus(bool on);
  static bool getMusicStatus();
  static void setMusicStatus(bool on);
  static bool getNotificationStatus();
  static void setNotificationStatus(bool on);
  // Assigning stores 1 whatever is assigned: the rate-us dialog assigns false
  // from its Yes and Don't-show buttons and the prompt must still stop.
  static bool HasRatedUs();
  static void HasRatedUs(bool assigned);
  static bool HasLogIn();
  static void HasLogIn(bool assigned);
  static bool getIsPromoShown();
  static void setIsPromoShown();
  static void resetIsPromoShown();
  static bool getIsPromoShownTwice();
  static void setIsPromoShownTwice();

  // --- energy and timers --------------------------------------------------------
  static float getEnergyValue();
  static void setEnergyValue(float fraction);
  static float getGenericTimerValue(const std::string& id);
  static void setGenericTimerValue(const std::string& id, float fraction);
  // Date-times are stored as ISO-8601 UTC text; empty or unreadable text reads
  // as the minimum date-time.
  static void setGameCloseTime();
  static engine::DateTime getGameCloseTime();
  static void setPromoTimer(engine::DateTime at);
  static void setPromoTimer1(engine::DateTime at) { setPromoTimer(at); }
  static engine::DateTime getPromoTimer();

  // --- guns, items and abilities --------------------------------------------------
  // Gun 12 on levels 1 and 2, whatever is saved.
  static int getSelectedGun();
  static void setSelectedGun(int id);
  static void ResetGunSelection();
  static bool getitemBought(int n);
  static void setitemBought(int n);
  static int getItemEquipped();
  static void setItemEquipped(int n);

  // Gun stats by gun index (gun id - 1), read with the gun's base stat as
  // default. An upgrade is stored only while it stays strictly below the
  // gun's maximum; a gun outside the tables reads 0 and refuses upgrades.
  static float getAirGunDamage(int index);
  static void setAirGunDamage(int index, float v);
  static void upgradeAirGunDamage(int index, float step);
  static float getAirGunZoom(int index);
  static void setAirGunZoom(int index, float v);
  static void upgradeAirGunZoom(int index, float step);
  static float getAirGunStability(int index);
  static void setAirGunStability(int index, float v);
  static void upgradeAirGunStability(int index, float step);
  static int getAirGunCapacity(int index);
  static void setAirGunCapacity(int index, int v);
  static void upgradeAirGunCapacity(int index, int step);
  static float getAirGunRateOfFire(int index);

  // Upgrade steps: raised by n only while the stored step is at most 9.
  static int getAirGunDamageLevel(int index);
  static void setAirGunDamageLevel(int index, int v);
  static void upgradeAirGunDamageLevel(int index, int n);
  static int getAirGunZoomLevel(int index);
  static void setAirGunZoomLevel(int index, int v);
  static void upgradeAirGunZoomLevel(int index, int n);
  static int getAirGunStabilityLevel(int index);
  static void setAirGunStabilityLevel(int index, int v);
  static void upgradeAirGunStabilityLevel(int index, int n);
  static int getAirGunCapacityLevel(int index);
  static void setAirGunCapacityLevel(int index, int v);
  static void upgradeAirGunCapacityLevel(int index, int n);
  static bool getGunUpgrading(int index);
  static void setGunUpgrading(int index, int flag);

  static int getAirGunRate1();
  static void setAirGunRate1(int v);
  static void upgradeAirGunRate1(int n);
  static int getAirGunRate2();
  static void setAirGunRate2(int v);
  static void upgradeAirGunRate2(int n);
  static int getAirGunRate3();
  static void setAirGunRate3(int v);
  static void upgradeAirGunRate3(int n);
  static int getAirGunRate4();
  static void setAirGunRate4(int v);
  static void upgradeAirGunRate4(int n);
  static int getAirGunRate5();
  static void setAirGunRate5(int v);
  static void upgradeAirGunRate5(int n);
  static int getAirGunRate(const std::string& key);
  static void setAirGunRate(const std::string& key, int v);
  static void upgradeAirGunRate(const std::string& key, int n);
  static int getAirGunAttack(const std::string& key);
  static void setAirGunAttack(const std::string& key, int v);
  static void upgradeAirGunAttack(const std::string& key, int n);
  static int getGrenadeGunRate();
  static void setGrenadeGunRate(int v);

  static bool getSquad(int id);
  static void setSquad(int id, int flag);
  static int getGunForSquad(int id);
  static void setGunForSquad(int id, int gun);

  static int getMinesLevel();
  static void setMinesLevel(int v);
  static void upgradeMinesLevel(int n);
  static int getAirStrikeLevel();
  static void setAirStrikeLevel(int v);
  static void upgradeAirStrikeLevel(int n);
  static int getAtillaryLevel();
  static void setAtillaryLevel(int v);
  static void upgradeAtillaryLevel(int n);
  static int getInvisiabilityLevel();
  static void setInvisiabilityLevel(int v);
  static void upgradeInvisiabilityLevel(int n);

  static int getPlayeHealth();
  static void setPlayerHealth(int v);
  static void UpdatePlayerHealth(int n);
  static int getPlayePower();
  static void setPlayerPower(int v);
  static void UpdatePlayerPower(int n);
  static int GetPlayerHasFlameThrower();
  static void SetPlayerHasFlameThrower();

  // --- first-time hints and tutorial steps: getters answer the stored integer,
  // setters store 1 ---------------------------------------------------------------
  static int getWeaponEquipped();
  static void SetWeaponEquipped();
  static int getFirsTimeBomb();
  static void SetFirsTimeBomb();
  static int getFirstTimeGas();
  static void SetFirstTimeGas();
  static int getFirstTimeKey();
  static void SetFirstTimeKey();
  static int getCCTVFirstLevel();
  static void SetCCTVFirstLevel();
  static int getFirstLaserLevel();
  static void SetFirstLaserLevel();
  static int getFirstTimeComputer();
  static void SetFirstTimeComputer();
  static int getGamePlayFirstTwoLevels();
  static void setGamePlayFirstTwoLevels();
  static int getCineMaticHasPlayed();
  static void SetCineMaticHasPlayed();
  static int getMovementtutorial();
  static void setMovementtutorial();
  static int getFighttutorial();
  static void setfighttutorial();
  static int getcarttutorial();
  static void setcarttutorial();
  static int getSuperMovetutorial();
  static void setSuperMoveTutorial();
  static int getMagicMovetutorial();
  static void setMagicMovetutorial();
  static int GetFireExtinguisherTutorial();
  static void SetFireExtinguisherTutorial();
  static int getClimbTutorial();
  static void setClimbTutorial();
  static int GetGunFireTutorial();
  static void SetGunFireTutorial();
  static void SetGunRotateTutorial();
  static void setHuntTutorial();
  static int getAxeTutorial();
  static void setAxeTutorial();
  static int getMustDie();
  static void setMustDie();
  static int getCameraTutorial();
  // These getters answer true without reading the store.
  static bool getGameTutorialShowin() { return true; }
  static bool getLevel3TutorialShowin() { return true; }
  static bool getLevel5TutorialShowin() { return true; }
  static bool getStoreTutorialShown() { return true; }
  static void setGameTutorialShown();
  static void setLevel3TutorialShown();
  static void setLevel5TutorialShown();
  static void setStoreTutorialShowin();
  static int getTutorial();
  static void setTutorial();
  static int getEnterCodeTutorial();
  static void setEnterCodeTutorial();
  static int getHiddenObjectsTutorial();
  static void setHiddenObjectsTutorial();
  static int getUseHiddenObjectsTutorial();
  static void setUseHiddenObjectsTutorial();
  static int getSelfieTutorial();
  static void setSelfieTutorial();
  static int getFirstTimeSurvUnlocked();
  static void setFirstTimeSurvUnlocked();
  static int getFirstTimeRiotUnlocked();
  static void setFirstTimeRiotUnlocked();
  static int getSurvUnlocked();
  static void setSurvUnlocked();
  static int getRiotUnlocked();
  static void setRiotUnlocked();

  // An indexed key: the prefix followed by the decimal number, no separator.
  static std::string key(const std::string& prefix, int n) { return prefix + std::to_string(n); }
};
