// The kind record beside every guard's brain: a plain record set in the guard
// template. The brain copies its movement and reach values when it wakes.
#pragma once

#include "engine/scene/component.h"

class EnemiesType : public engine::Behaviour<EnemiesType> {
 public:
  enum class enemyType {
    Guards = 0,
    British = 1,
    Egyptions = 2,
    Cave_Tavrik = 3,
    Red_Indians = 4,
    Cowboy = 5,
    Animal = 6,
    Creature = 7
  };

  enemyType type = enemyType::Guards;
  float NavAgentStoppingDistance = 3.5f;
  float AttackThreshHold = 3.5f;
  float Acceleration = 8;
  float Shamble = 2;
  bool is_firing = false;
  bool isHumanFearingAnimal = false;
  bool isCivilian = false;  // hits do not alert a bystander
  bool isScientist = false;
  bool isMummy = false;
  bool isSkeleton = false;
  bool MummyClothRemove = false;
  bool enemyComeOutOfGround = false;
  bool enemyComeOutODCoffin = false;
  bool isVampire = false;
};
