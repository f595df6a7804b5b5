// A small escape scene for the hero: the hero and the camera rig placed from
// their templates, the HUD's two sticks, and the input driver that pushes
// them. Every static of the shared code starts from its start value.
#pragma once

#include "combat/fire_controller.h"
#include "combat/firethrow.h"
#include "combat/health_controller.h"
#include "combat/weapon_collision_check.h"
#include "content/templates/hero.h"
#include "core/constants.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input_driver.h"
#include "engine/input/joystick.h"
#include "player/attack_animation_event_reciever.h"
#include "player/controller_3d_example.h"
#include "player/follow.h"
#include "player/sneak_mode.h"
#include "tests/core/core_fixture.h"

namespace vtest {

class HeroTest : public CoreTest {
 protected:
  // Places the hero; the level must be chosen before, as the builder does.
  void spawn(int level = 5) {
    Constants::Selected_Level = level;
    heroTemplate = content::build_hero_template(world);
    rigTemplate = content::build_camera_rig_template(world);
    hud = world.create("HUD");
    engine::Joystick::add_move_stick(*hud);
    fireStick = world.create("FiringJoystick", &hud->transform());
    engine::Joystick::add_fire_stick(*fireStick);
    hero = content::spawn_hero_with_rig(world, *heroTemplate, *rigTemplate);
    ASSERT_NE(hero, nullptr);
    controller = hero->get<Controller3DExample>();
    controller->firingJoystick = fireStick;
    receiver = hero->get<AttackAnimationEventReciever>();
    anim = hero->get<engine::Animator>();
    rig = controller->CameraFollowObject.get();
    frames(1);
  }

  engine::InputDriver& driver() { return world.service<engine::InputDriver>(); }
  // The stick lands at the start of the next frame, so one frame reads it.
  void move(float x, float y, int n = 1) {
    driver().stick("move", {x, y});
    frames(n);
  }
  void fire(float x, float y, int n = 1) {
    driver().stick("fire", {x, y});
    frames(n);
  }
  void releaseFire(int n = 1) {
    driver().release_stick("fire");
    frames(n);
  }
  float yaw() const { return hero->transform().euler_angles().y; }

  engine::GameObject* heroTemplate = nullptr;
  engine::GameObject* rigTemplate = nullptr;
  engine::GameObject* hud = nullptr;
  engine::GameObject* fireStick = nullptr;
  engine::GameObject* hero = nullptr;
  Controller3DExample* controller = nullptr;
  AttackAnimationEventReciever* receiver = nullptr;
  engine::Animator* anim = nullptr;
  Follow* rig = nullptr;
};

}  // namespace vtest
