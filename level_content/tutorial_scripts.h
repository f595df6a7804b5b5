// The in-level tutorial on the object named "Tutorial". The shared state
// that the HUD, the climbing and the pick-ups read and write stands here;
// the tutorial's own routines are built on this class.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

class tutorialScripts : public engine::Behaviour<tutorialScripts> {
 public:
  // Step of level 2's tree-climb tutorial.
  static inline int climbStep = 0;
  static inline bool isLion = true;
  static inline bool isLionSeen = false;
  static inline bool playerHasFlameThrower = false;

  // Full-screen dimming panel the steps show and hide.
  engine::Ref<engine::GameObject> blackScreen;
  engine::Ref<engine::GameObject> AttackTutorial;
  engine::Ref<engine::GameObject> JoystickTutorial;
  engine::Ref<engine::GameObject> AttackButton;

  // The attack step: reported to analytics, marker and attack button shown,
  // joystick hint hidden.
  void EnemyKillTutorial1();

  static void reset_for_tests() {
    climbStep = 0;
    isLion = true;
    isLionSeen = false;
    playerHasFlameThrower = false;
  }

  static void register_methods(engine::MethodTable<tutorialScripts>& m) {
    m.add("EnemyKillTutorial1", &tutorialScripts::EnemyKillTutorial1);
  }
};
