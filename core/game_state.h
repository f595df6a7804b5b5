// The start-up root: survives scene loads, prepares the run-state board,
// may wipe the saved data, switches the splash on 0.1 s after it wakes and
// owns the device back key. Its switches come from the settings ("devMode",
// "clearPrefs"), so every run and every gameplay fixture creates it (or sets
// Constants::is_Dev_mode from the settings) before a level is built.
#pragma once

#include "engine/core/clock.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

class GameState : public engine::Behaviour<GameState> {
 public:
  bool DevMode = false;
  bool clearPrefs = false;
  engine::Ref<engine::GameObject> VideoObj;
  bool doneInit = false;
  bool shownOnce = false;
  engine::DateTime appGoingBG;
  static constexpr float INIT_TIME = 25.0f;

  void awake() override;
  void on_enable() override;
  void update() override;
  void on_application_pause(bool paused) override;

  // Activates the splash object; called by name after 0.1 s.
  void loadGameplayScene();

  // Hooks of the platform game service and the advert service that the
  // game never wires up: the sign-in does nothing, the rest only log.
  void LoginToLeaderboard() {}
  engine::Routine WaitAndContinue();  // waits 3 s and ends
  void OnAchievementsLoaded(int count);
  void HandleAdLoaded();

  static void register_methods(engine::MethodTable<GameState>& m) {
    m.add("loadGameplayScene", &GameState::loadGameplayScene);
    m.add("LoginToLeaderboard", &GameState::LoginToLeaderboard);
    m.add("WaitAndContinue", &GameState::WaitAndContinue);
    m.add("HandleAdLoaded", &GameState::HandleAdLoaded);
  }
};
