// The mission start screen of the gameplay scene. Its begin button shows 5 s
// after the screen is created or when the HUD's typing ends; pressing it
// starts the mission: the panel slides away, the HUD's controls show, the
// guards wake and the mini-map shows a second later. On the cannibals' level
// the camera first flies around the scene.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class GameObject;
}
class AnimateTweenUsingPositionArray;
class HudScript;
class TavrikSpawnManager;

class BeginScreen : public engine::Behaviour<BeginScreen> {
 public:
  engine::Ref<engine::GameObject> miniMap;
  engine::Ref<engine::GameObject> beginButtonAnimate, beginButton;
  engine::Ref<AnimateTweenUsingPositionArray> BeginScreenPanal;
  engine::Ref<engine::GameObject> HudItems;
  engine::Ref<engine::GameObject> pauseBtn;
  engine::Ref<TavrikSpawnManager> spawnManager;
  std::vector<engine::Ref<engine::GameObject>> showEnemyLevels;
  engine::Ref<engine::GameObject> camTarget, cam, camReset, showPlayer, showCannibals;
  engine::Ref<HudScript> hudscript;
  int timeToComplete = 60;
  bool missionStarted = false;
  bool lerpCoBool = true, lockBool = true;

  void awake() override;
  void start() override;

  void ShowBeginButton();
  void onMissionContinuePressed();
  // Steps of the fly-by, called by name or from each other.
  void MissionStart();
  void ShowPlayer();
  void ShowCavemanDance();
  void CamReset();

  // Whether the pause button stays hidden on this level (a first-run tutorial).
  static bool pauseButtonHidden(int level);

  static void register_methods(engine::MethodTable<BeginScreen>& m);

 private:
  void showMinimap();
  void Delay();
  void ShowZombies();
  void ZombieCamReset();
  void setFollow(bool on);
  void startMission();
  engine::Routine ShowCaveAround();
  engine::Routine RotateCamToBack();
};
