// The platform game service as the game calls it: sign-in, the survival
// leaderboard and achievements. Board ids are settings.
#pragma once

#include <string>

class PlayServicesManager {
 public:
  static bool isSignedIN();
  // Signs in; whatever the answer, a saved survival best above 0 is submitted.
  static void SignIn();
  static void SubmitScoreSurvialKills(int kills);
  static void ShowLeaderboard();
  // Reports nothing.
  static void UnlockAchievement(const std::string& id);
};
