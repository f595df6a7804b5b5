// The hunt's scene controller. When created it has the contract drawn, then
// counts the time down and the kills up; the hunt ends once, either at the
// last kill (won, even after the gunner was hit) or when the time runs out
// (failed), by switching the result screen on. After the end nothing changes
// the outcome: the timer stops, and late kills and hits are ignored.
//
// It also holds what the dragons share: the one alert of the hunt, the attack
// turns of the flying dragons (one at a time, only once no grounded fighter is
// left), the slow motion and the kill-shot achievements.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class GameObject;
class TextMesh;
}  // namespace engine
class DragonController;
class DragonsContractController;

class DragonsSceneBehaviour : public engine::Behaviour<DragonsSceneBehaviour> {
 public:
  std::vector<engine::Ref<DragonController>> dragons;
  bool alreadyAlerted = false;
  bool hasGround = true;
  bool waitingForAttackEnd = false;
  engine::Ref<engine::GameObject> controlScript;  // the scope's look, kept for the scene
  int TotalDragonCount = 0;
  int DragonKilledCount = 0;
  engine::Ref<engine::GameObject> LevelWinFailScreen;
  float LevelTotalTime = 5;
  float TimeRemaining = 0;
  engine::Ref<engine::TextMesh> timer;
  engine::Ref<engine::TextMesh> dragonCounts;
  engine::Ref<DragonsContractController> contracts;
  bool isInSlowMotion = false;
  float timeSlowLimit = 0.5f;

  // Every achievement asked of the platform service, in order.
  std::vector<std::string> achievementsRequested;

  // --- called by the dragons --------------------------------------------------------
  void RegisterDragon(DragonController* dragon);
  void StartSlowMotion(float delay, float length);
  void AlertAll(DragonController* source);
  void OnDragonDeath();
  void AirAttackEnded() { waitingForAttackEnd = false; }
  // Asks the platform service for an achievement and keeps the request.
  void requestAchievement(const std::string& id);

  // True once the hunt has ended, won or lost.
  bool huntOver() const { return ended_; }

  // "1:5" for 65.5 s: minutes and seconds, without leading zeros.
  static std::string timerText(float seconds);

  void awake() override;
  void start() override;
  void update() override;

  static void register_methods(engine::MethodTable<DragonsSceneBehaviour>& m);

 private:
  engine::Routine playMusicWhenReady();
  engine::Routine slowMotion(float delay, float length);
  engine::Routine ramp(float target, float direction);
  void giveAttackTurn();
  void endHunt(bool won);
  void showCounts();
  bool ended_ = false;
};
