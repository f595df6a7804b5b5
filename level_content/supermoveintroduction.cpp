/*
 * Runs a weapon pick-up lesson and then a lesson with guards, for the gun when isSuperMoveTutorail
 * is false and for the staff when it is true. startUp prepares the scene and launches PickGun or
 * PickMagicStaff, which wait on their own. mainStep starts when update sees pingTutorial: it walks
 * the listed guards to the hero, waits until the weapon has done its work, stores the lesson as
 * done and gives the guards their brains back.
 */
#include "level_content/supermoveintroduction.h"

#include "combat/health_controller.h"
#include "core/constants.h"
#include "core/preference_manager.h"
#include "enemies/ai_controller.h"
#include "enemies/enemy_petrol.h"
#include "enemies/super_move_follow.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "level_content/tutorial_scripts.h"
#include "player/controller_3d_example.h"

namespace {

// The saved flag is written near the end of mainStep, so a lesson broken off before that is due
// again.
bool gunLessonDue() {
  return Constants::Selected_Level == Constants::superMoveTutorial &&
         PreferenceManager::getSuperMovetutorial() != 1;
}

bool magicLessonDue() {
  return Constants::Selected_Level == Constants::MagicMoveTutoral &&
         PreferenceManager::getMagicMovetutorial() != 1;
}

}  // namespace

void supermoveintroduction::register_methods(engine::MethodTable<supermoveintroduction>& m) {
  m.add("PickGun", &supermoveintroduction::PickGun);
  m.add("PickMagicStaff", &supermoveintroduction::PickMagicStaff);
}

void supermoveintroduction::show(const engine::Ref<engine::GameObject>& object, bool on) {
  if (engine::GameObject* o = object.get()) o->set_active(on);
}

void supermoveintroduction::say(const char* text) {
  if (engine::Text* msg = TutorialMsg.get()) {
    msg->text = text;
    msg->game_object().set_active(true);
  }
}

void supermoveintroduction::start() {
  start_routine(startUp());
}

void supermoveintroduction::update() {
  if (!pingTutorial) return;
  // Cleared before the routine starts, so one ping gives one run of mainStep rather than one per
  // frame.
  pingTutorial = false;
  start_routine(mainStep());
}

void supermoveintroduction::takeLevelGuards() {
  // A list that already has entries is kept. Otherwise guards without a superMoveFollow are left
  // out, as startWalking needs a follower to send them to the hero.
  if (!enemies.empty()) return;
  for (engine::GameObject* g : world().find_all_with_tag(Constants::MORLUN_TAG_ENEMY))
    if (g->get<superMoveFollow>()) enemies.emplace_back(g);
}

engine::Routine supermoveintroduction::startUp() {
  co_await engine::wait_seconds(1);
  Constants::enemySound = false;
  const int level = Constants::Selected_Level;
  if (level == Constants::superMoveTutorial || level == Constants::MagicMoveTutoral)
    takeLevelGuards();
  // An object whose own lesson is not due, for instance because it is stored as done, ends in the
  // last branch on a tutorial level: guards shown, message hidden, no pick-up step.
  if (!isSuperMoveTutorail && gunLessonDue()) {
    // Of these five controls mainStep later shows just the firing joystick again; the staff lesson
    // likewise gets back only its super move button.
    for (auto* control :
         {&punchButton, &kickButton, &spearButton, &SuperMoveButton, &firingJoystick})
      show(*control, false);
    show(supermoveEnemies, true);
    show(gunColliders, true);
    start_routine(PickGun());
  } else if (isSuperMoveTutorail && magicLessonDue()) {
    Constants::tutorialIncremental = 0;
    show(SuperMoveCollider, true);
    for (auto* control :
         {&punchButton, &kickButton, &spearButton, &SuperMoveButton, &firingJoystick})
      show(*control, false);
    show(supermoveEnemies, true);
    show(gunPickUpColliders, false);
    show(gunColliders, true);
    start_routine(PickMagicStaff());
  } else if (level == Constants::superMoveTutorial || level == Constants::MagicMoveTutoral) {
    show(supermoveEnemies, true);
    if (engine::Text* msg = TutorialMsg.get()) msg->game_object().set_active(false);
  }
}

// If the gun is already equipped, the wait ends without a frame passing and the colliders change
// over at once.
engine::Routine supermoveintroduction::PickGun() {
  say("Pick up the Gun");
  Constants::pickGun = 0;
  while (!Constants::gunEquiped) co_await engine::end_of_frame();
  show(gunCollider, false);
  say(" ");
  show(gunColliders, false);
  show(gunPickUpColliders, true);
  show(forcedTutorialColliders, true);
}

// Takes the same course as PickGun but leaves forcedTutorialColliders alone; mainStep turns them
// on.
engine::Routine supermoveintroduction::PickMagicStaff() {
  say("Pick up the Magic Staff");
  while (!Constants::isMagicStaffEquiped) co_await engine::end_of_frame();
  show(gunCollider, false);
  say(" ");
  show(gunColliders, false);
  show(gunPickUpColliders, true);
}

void supermoveintroduction::startWalking(engine::GameObject& guard, float speed,
                                         bool hideCollider) {
  if (auto* patrol = guard.get<EnemyPetrol>()) patrol->movementSpeed = speed;
  if (auto* brain = guard.get<AIController>()) brain->set_enabled(false);
  auto* health = guard.get<HealthController>();
  superMoveFollow* follow = health ? health->superfollow.get() : nullptr;
  if (!follow) follow = guard.get<superMoveFollow>();
  if (!follow) {
    world().log().debug(guard.name() + ": no follower to walk to the hero");
    return;
  }
  // The target is filled in before the follower is switched on, so that it has someone to walk to
  // from its first frame; a target set earlier is kept.
  if (!follow->target) follow->target = world().find_with_tag(Constants::MORLUN_TAG_PLAYER);
  follow->set_enabled(true);
  follow->startFollow = true;
  if (hideCollider) show(tutorialCollider, false);
}

engine::Routine supermoveintroduction::mainStep() {
  const bool gunPath = !isSuperMoveTutorail;
  // Without the tutorial the guards still walk up, with patrol speed 0.55 instead of 0.6, and the
  // weapon's control is shown, but nothing is stored as done.
  if (!isTutorial) {
    for (auto& e : enemies)
      if (engine::GameObject* g = e.get()) startWalking(*g, 0.55f, false);
    show(gunPath ? firingJoystick : SuperMoveButton, true);
    co_return;
  }
  if (!gunLessonDue() && !magicLessonDue()) co_return;

  show(gunPickUpColliders, false);
  show(forcedTutorialColliders, true);
  show(SuperMoveButton, false);
  show(firingJoystick, false);
  // Guards that are gone cannot arrive, so they come off the number to wait for: five listed with
  // two gone leaves three.
  int expected = static_cast<int>(enemies.size());
  for (auto& e : enemies) {
    engine::GameObject* g = e.get();
    if (!g) {
      expected -= 1;
      continue;
    }
    startWalking(*g, 0.6f, true);
  }
  // A guard that never arrives holds the lesson up for 4 s at most.
  for (int i = 0; i < 40 && Constants::superMoveEnemyCount < expected; ++i)
    co_await engine::wait_seconds(0.1);

  say(" ");
  if (engine::GameObject* tutorial = world().find("Tutorial"))
    if (auto* t = tutorial->get<tutorialScripts>())
      if (engine::GameObject* black = t->blackScreen.get()) black->set_active(true);
  co_await engine::wait_seconds(0.5);

  if (engine::Text* msg = TutorialMsg.get()) msg->game_object().set_active(true);
  // Unlike expected, this number keeps guards that are gone: with five listed and two gone the
  // arrival wait ends at three, but the firing step lasts until the session's kills reach five.
  const int listed = static_cast<int>(enemies.size());
  if (gunPath) {
    say("Rotate Firing Joystick.");
    show(firingJoystick, true);
    show(HandAnim, true);
    while (Constants::enemieskilledinSession < listed) {
      // The hand turns half a degree per frame with no frame time in it, so a full circle takes
      // 720 frames, or 12 s at 60 frames a second.
      if (HandAnim && rotateAround)
        HandAnim->transform().rotate_around(rotateAround->transform().position(),
                                            engine::Vec3::forward(), 0.5f);
      co_await engine::end_of_frame();
    }
    show(HandAnim, false);
  } else {
    say("Press super move button. To freeze ghosts");
    show(SuperMoveButton, true);
    show(gunPickUpColliders, false);
    show(forcedTutorialColliders, true);
    show(SuperMovePointer, true);
    while (!Constants::isSuperPressedBtn) co_await engine::end_of_frame();
    show(SuperMovePointer, false);
  }

  if (Constants::Selected_Level == Constants::superMoveTutorial)
    say("Enter in the Helicopter to escape.");
  if (Controller3DExample* c = playerController.get())
    c->JamJoystick = false;
  else if (engine::GameObject* hero = world().find_with_tag(Constants::MORLUN_TAG_PLAYER))
    if (auto* c2 = hero->get<Controller3DExample>()) c2->JamJoystick = false;
  if (gunPath) {
    PreferenceManager::setSuperMoveTutorial();
    show(forcedTutorialColliders, false);
  } else {
    PreferenceManager::setMagicMovetutorial();
    show(SuperMoveCollider, false);
  }

  for (engine::GameObject* g : world().find_all_with_tag(Constants::MORLUN_TAG_ENEMY))
    if (auto* brain = g->get<AIController>()) {
      brain->set_enabled(true);
      if (!gunPath) brain->is_tutorial = false;
    }
  for (auto& e : enemies) {
    engine::GameObject* g = e.get();
    if (!g) continue;
    auto* health = g->get<HealthController>();
    // Guards marked as super-move enemies keep their colliders and sight cone as they are; a guard
    // with no HealthController is treated as an ordinary one.
    if (health && health->is_superMoveEnemy) continue;
    for (engine::BoxCollider* box : g->get_all<engine::BoxCollider>()) box->set_enabled(true);
    if (auto* brain = g->get<AIController>())
      if (engine::GameObject* cone = brain->lineofsight.get()) cone->set_active(true);
  }
}
