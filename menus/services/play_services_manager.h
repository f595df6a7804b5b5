// The platform game service as the game calls it: sign-in, the survival
// leaderboard and achievements. Board ids are settings.
#pragma once

#include <string>

// Every member is static and the class holds no changing state, so it is used without an object.
// The methods that reach the platform do so through the current world's game service, so a world
// has to exist before they are called. Score submission and the leaderboard check the sign-in
// state themselves, and callers need not ask first.
class PlayServicesManager {
 public:
  // The survival-kills board: the settings' "leaderboardSurvival".
  static std::string LEADERBOARD_ID_SURVIVAL_KILLS();
  // Achievement ids; the platform's console is set up with the same texts.
  static inline const std::string A_FIRST_HUNT = "A_FIRST_HUNT";
  // The text of each id repeats its constant's name letter for letter. Being inline, the constants
  // are shared by the files that include this header and need no definition in a source file.
  static inline const std::string A_FIVE_HUNT = "A_FIVE_HUNT";
  static inline const std::string A_TEN_HUNT = "A_TEN_HUNT";
  static inline const std::string A_TWENTY_HUNT = "A_TWENTY_HUNT";
  static inline const std::string A_FIFTY_HUNT = "A_FIFTY_HUNT";
  static inline const std::string A_HUNDRED_HUNT = "A_HUNDRED_HUNT";
  static inline const std::string A_TWO_FIFTY_HUNT = "A_TWO_FIFTY_HUNT";
  // The spelling is part of the id, so changing it here alone would break the match with the
  // console.
  static inline const std::string A_FIVE_HUNRDRED_HUNT = "A_FIVE_HUNRDRED_HUNT";
  static inline const std::string A_FIRST_ROAST = "A_FIRST_ROAST";
  static inline const std::string A_JUST_STARTED = "A_JUST_STARTED";
  static inline const std::string A_JOB_WELL_DONE = "A_JOB_WELL_DONE";
  static inline const std::string A_HALF_WAY_DONE = "A_HALF_WAY_DONE";
  static inline const std::string A_THREAT_ELIMINATED = "A_THREAT_ELIMINATED";
  static inline const std::string A_NEW_IN_BUSSINESS = "A_NEW_IN_BUSSINESS";
  static inline const std::string A_GETTING_USE_TO = "A_GETTING_USE_TO";
  static inline const std::string A_CONTRACT_HUNTER = "A_CONTRACT_HUNTER";
  static inline const std::string A_BEAST_HUNTER = "A_BEAST_HUNTER";
  static inline const std::string A_DRAGON_EATER = "A_DRAGON_EATER";
  static inline const std::string A_TASTE_OF_FINER_LIFE = "A_TASTE_OF_FINER_LIFE";
  static inline const std::string A_CLASSY_HUNTER = "A_CLASSY_HUNTER";
  static inline const std::string A_STYLISH_DRAGON_KILLER = "A_STYLISH_DRAGON_KILLER";
  static inline const std::string A_FIRST_UPGRADE = "A_FIRST_UPGRADE";
  static inline const std::string A_SUPER_CHARGED = "A_SUPER_CHARGED";
  static inline const std::string A_RIFLE_MAN = "A_RIFLE_MAN";
  static inline const std::string A_MACHINE_GUNNER = "A_MACHINE_GUNNER";
  static inline const std::string A_EXOTIC_COLLECTOR = "A_EXOTIC_COLLECTOR";
  static inline const std::string A_GUNS_COLLECTOR = "A_GUNS_COLLECTOR";
  // The mixed case is part of the id too and has to stay as the console has it.
  static inline const std::string A_Exquisite_GUN_COLLECTOR = "A_Exquisite_GUN_COLLECTOR";
  static inline const std::string A_UNTOUCHABLE1 = "A_UNTOUCHABLE1";
  static inline const std::string A_UNTOUCHABLE5 = "A_UNTOUCHABLE5";
  static inline const std::string A_UNTOUCHABLE10 = "A_UNTOUCHABLE10";
  static inline const std::string A_UNTOUCHABLE50 = "A_UNTOUCHABLE50";

  // Asks the service each time and remembers nothing, so a change of sign-in state shows at the
  // next call.
  static bool isSignedIN();
  // Signs in; whatever the answer, a saved survival best above 0 is submitted.
  static void SignIn();
  // A score given while signed out is dropped, not queued; SignIn submits the saved best, not the
  // dropped score.
  static void SubmitScoreSurvialKills(int kills);
  static void ShowLeaderboard();
  // Reports nothing.
  static void UnlockAchievement(const std::string& id);
  static void OnUnlockAC() {}
  static void ShowAchievement() {}
};
