// Level 11's cell block. Its digital lock takes five rounds ("Bullets", 10 of
// its 50 each); then the guards stand still, the hero's controls go, and a
// second camera flies over the block while the cell doors open one after
// another and each prisoner runs out. The camera pulls back to the hero,
// who gets his controls again, and every guard is set on him.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace engine {
class AudioSource;
class Text;
}  // namespace engine
class Controller3DExample;
class PrisonersEscapeFromPrison;

class PrisonDoorOpenCinematics : public engine::Behaviour<PrisonDoorOpenCinematics> {
 public:
  static constexpr int kLevel = 11;
  static constexpr float kHit = 10;
  static constexpr float kDoorAngle = 90;
  static constexpr float kDoorsApart = 1.75f;
  static constexpr float kFlight = 8, kPullBack = 4, kBackAfter = 3;
  static constexpr float kAlertRange = 100;

  engine::Ref<engine::GameObject> cinematicCam, playerCam;
  std::vector<engine::Ref<engine::GameObject>> door;  // one per prisoner, same order
  engine::Ref<engine::GameObject> camTarget;
  engine::Ref<engine::GameObject> playerJoyStick, firingForstick, punchBtn, kickBtn;
  engine::Ref<engine::GameObject> mainTarget;
  engine::Ref<engine::Text> msg;
  float health = 50;
  engine::Ref<Controller3DExample> playerController;
  engine::Ref<engine::GameObject> Spark;
  std::vector<engine::Ref<PrisonersEscapeFromPrison>> prisoners;
  engine::Ref<engine::AudioSource> doorOpenSfx, siren;
  std::vector<engine::Ref<engine::GameObject>> enemies;  // the guards, once the lock gives

  void start() override;
  void on_collision_enter(const engine::Collision& c) override;

  void DisableControls();
  void EnableControls();
  void CameraReaceTargetDelay();
  void CameraReachTarget();
  void CamZoomOut();
  void LockDoors();
  void DisableEnemies();
  void EnableEnemies();

  static void register_methods(engine::MethodTable<PrisonDoorOpenCinematics>& m) {
    m.add("DisableControls", &PrisonDoorOpenCinematics::DisableControls);
    m.add("EnableControls", &PrisonDoorOpenCinematics::EnableControls);
    m.add("CameraReaceTargetDelay", &PrisonDoorOpenCinematics::CameraReaceTargetDelay);
    m.add("CameraReachTarget", &PrisonDoorOpenCinematics::CameraReachTarget);
    m.add("CamZoomOut", &PrisonDoorOpenCinematics::CamZoomOut);
    m.add("LockDoors", &PrisonDoorOpenCinematics::LockDoors);
    m.add("DisableEnemies", &PrisonDoorOpenCinematics::DisableEnemies);
    m.add("EnableEnemies", &PrisonDoorOpenCinematics::EnableEnemies);
  }

 private:
  engine::Routine cinematic();
  void showControls(bool on);
};
