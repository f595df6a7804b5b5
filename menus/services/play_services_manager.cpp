/*
 * Forwards sign-in, the survival score and the leaderboard to the current world's game service,
 * which is looked up anew on each call.
 */
#include "menus/services/play_services_manager.h"

#include <stdexcept>

#include "core/preference_manager.h"
#include "engine/scene/world.h"
#include "engine/services/game_service.h"

namespace {
engine::GameService& service() {
  return engine::World::current().service<engine::GameService>();
}
}  // namespace

std::string PlayServicesManager::LEADERBOARD_ID_SURVIVAL_KILLS() {
  return engine::World::current().settings().get("leaderboardSurvival");
}

bool PlayServicesManager::isSignedIN() {
  return service().is_signed_in();
}

void PlayServicesManager::SignIn() {
  try {
    service().sign_in([](bool) {
      // The answer is not looked at here because SubmitScoreSurvialKills checks the sign-in state
      // itself, so a refused sign-in sends no score.
      int best = PreferenceManager::getSurvivalMax();
      if (best > 0) SubmitScoreSurvialKills(best);
    });
  } catch (const std::runtime_error&) {
    // The platform's own errors during sign-in are dropped, as on the device.
  }
}

void PlayServicesManager::SubmitScoreSurvialKills(int kills) {
  if (!isSignedIN()) return;
  service().report_score(LEADERBOARD_ID_SURVIVAL_KILLS(), kills, [](bool ok) {
    engine::World::current().log().debug(std::string("GPGUI: OnSubmitScore: ") +
                                         (ok ? "True" : "False"));
  });
}

void PlayServicesManager::ShowLeaderboard() {
  if (isSignedIN()) {
    service().show_leaderboard();
  } else {
    // Signing in does not go on to open the board; a further call is needed once the player is
    // signed in.
    SignIn();
  }
}

void PlayServicesManager::UnlockAchievement(const std::string&) {
  (void)isSignedIN();
}
