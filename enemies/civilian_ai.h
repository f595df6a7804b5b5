// A bystander placed from a level definition: it waits for the mission start
// and then walks its beat. The builder copies the definition's bystander
// record into these fields; the walking itself is built on this class.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Animator;
class AudioSource;
class GameObject;
}  // namespace engine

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
  CivilianState State_ = CivilianState::Petrolings;
};
