// A bystander placed from a level definition. It waits until the mission
// briefing is left and then, when it is a walker (Petrolings), hands its beat
// to its CivilianPetrol; the other states keep the template's pose. A
// passenger whose luggage is stolen cries for help and puts every guard on
// alert.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Animator;
class AudioSource;
class GameObject;
}  // namespace engine
class CivilianPetrol;

// Only Petrolings starts any behaviour; the others keep the template's pose.
enum class CivilianState {
  Petrolings = 0,
  TalkingSitPose = 1,
  TalkingStandPose = 2,
  Dancing = 3,
  Dining = 4
};

class CivilianAI : public engine::Behaviour<CivilianAI> {
 public:
  engine::Ref<engine::AudioSource> help;  // the cry for help
  engine::Ref<engine::Animator> Anim;
  bool isRandomMovement = false;
  float turningStay = 0;
  std::vector<engine::Ref<engine::GameObject>> points;
  float movementSpeed = 0.01f;
  engine::Ref<CivilianPetrol> petrol;  // own beat when unset
  CivilianState State_ = CivilianState::Petrolings;

  // The cash pick-up calls it on the nearest passenger.
  void SomeThingIsStolen();
  // Not called by any component; the start routine does the same.
  void PerformAction();
  void AssignDataToCivilianPetrol();

  void start() override;

  static void register_methods(engine::MethodTable<CivilianAI>& m);

 private:
  engine::Routine waitForBriefing();
};
