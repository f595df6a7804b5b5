// The earlier result panel, the earlier HUD's `levelFailComplete`. Each time
// it is switched on it shows the win or the fail layout (the fail one while
// Constants::isGameOver holds): a win adds the level number to the coins, a
// survival death shows the last and the best kill counts, banks the run's
// cash and reports the best to the survival leaderboard, any other loss runs
// the revive countdown. Its buttons are bound to the earlier HUD.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class GameObject;
class TextMesh;
}  // namespace engine

class LevelWinFail_old : public engine::Behaviour<LevelWinFail_old> {
 public:
  // Read by the earlier HUD's panel buttons, which do nothing while it holds.
  static inline bool isAdshowing = false;

  engine::Ref<engine::TextMesh> surenmkilled, surMaxKilled;  // survival: last and best
  engine::Ref<engine::TextMesh> cashcollected;               // survival: the run's cash
  engine::Ref<engine::TextMesh> medalsCollectedWin, medalsCollectedLose;
  engine::Ref<engine::TextMesh> cashCollectedWin;  // the coins a win adds
  engine::Ref<engine::GameObject> WinTitle, LoseTitle, MenuButton, survivalTitle, HudItems;
  std::vector<engine::Ref<engine::GameObject>> Stars;
  engine::Ref<engine::GameObject> MoreTricks;
  engine::Ref<engine::GameObject> ReviveButton;
  engine::Ref<engine::TextMesh> ReviveTime;
  float revivetimer = 5;
  engine::ClipRef LevelCompleteSound, LevelFailSound;
  engine::Ref<engine::GameObject> toast;  // a template: the new-best message

  void on_enable() override;
  void start() override;

  void checkEnemyKillCount();
  void SubmitScoreSurvialKills(int kills);
  void OnSubmitScore(bool success);
  void playSound(const engine::ClipRef& clip);
  void ShowLevelWinFail() {}
  engine::Routine ShowStars();
  engine::Routine ShowAdd();

  static void register_methods(engine::MethodTable<LevelWinFail_old>& m);

 private:
  void showLoss();
  void showWin();
  void showToast();
  engine::Routine reviveCountdown();
  engine::Routine showToastFor(float seconds);
};
