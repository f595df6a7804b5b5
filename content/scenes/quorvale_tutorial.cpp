#include "content/scenes/quorvale_tutorial.h"

#include "content/scenes/scene_ui.h"
#include "core/constants.h"
#include "engine/input/joystick.h"
#include "engine/input/orbit_camera.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "level_content/enable_button.h"
#include "level_content/enable_colliders.h"
#include "level_content/interior_on_off.h"
#include "level_content/super_move_enemies_manager.h"
#include "level_content/supermoveintroduction.h"
#include "level_content/tutorial_scripts.h"
#include "level_flow/tavrik_escape.h"
#include "player/controller_3d_example.h"
#include "player/kill_enemy_range.h"
#include "player/sneak_mode.h"

namespace content {

namespace {

using engine::GameObject;
using scene_ui::node;

GameObject* childNamed(GameObject& parent, const char* name) {
  engine::Transform* t = parent.transform().find(name);
  return t ? &t->game_object() : nullptr;
}

// A hand hint over a control, hidden until a lesson points at it.
GameObject* hand(engine::World& world, GameObject* control, const char* name) {
  return control ? node(world, name, *control, false) : nullptr;
}

// Level 3's gun lesson and its magic-staff twin, one set each; the manager
// keeps the set of the level. Their collider groups hold no collider, so
// none ever blocks a hint or the exit.
void build_super_move_sets(engine::World& world, GameObject& hero, tutorialScripts& t,
                           GameObject* fireStick) {
  GameObject* manager = world.create("SuperMoveEnemiesManager");
  auto* sets = manager->add<SuperMoveEnemiesManager>();
  for (bool magic : {false, true}) {
    GameObject* set =
        world.create(magic ? "SuperMoveTutorial" : "GunFiringTutorial", &manager->transform());
    (magic ? sets->SuperMoveTutorial : sets->GunFiringTutorial) = set;
    // The staff's set waits for its own level, so its start-up never runs beside the gun's.
    if (magic) set->set_active(false);
    GameObject* intro = world.create("superMoveObj", &set->transform());
    intro->set_tag("superMoveObj");
    auto* s = intro->add<supermoveintroduction>();
    s->isSuperMoveTutorail = magic;
    for (auto [ref, name] : {std::pair{&s->gunColliders, "gunColliders"},
                             {&s->gunPickUpColliders, "gunPickUpColliders"},
                             {&s->forcedTutorialColliders, "forcedTutorialColliders"},
                             {&s->SuperMoveCollider, "SuperMoveCollider"},
                             {&s->supermoveEnemies, "supermoveEnemies"},
                             {&s->tutorialCollider, "tutorialCollider"},
                             {&s->gunCollider, "gunCollider"}}) {
      *ref = node(world, name, *intro, false);
    }
    s->TutorialMsg = t.TutorialMsg;
    s->SuperMoveButton = t.SuperMoveButton;
    s->punchButton = t.HandFightButton;
    s->kickButton = t.KickFightButton;
    if (GameObject* items = world.find("HudItems"))
      if (GameObject* axe = childNamed(*items, "AxeButton")) s->spearButton = axe;
    s->firingJoystick = fireStick;
    s->rotateAround = fireStick;
    if (fireStick) s->HandAnim = hand(world, fireStick, "FireStickHand");
    s->SuperMovePointer =
        t.SuperMoveButton ? hand(world, t.SuperMoveButton.get(), "SuperMovePointer") : nullptr;
    s->playerController = hero.get<Controller3DExample>();
  }
}

// The tutorial colliders of the first levels, shown while their lesson is not done.
void build_tutorial_colliders(engine::World& world) {
  GameObject* holder = world.create("TutorialColliders");
  auto* c = holder->add<enableColliders>();
  c->colliders = node(world, "colliders", *holder, false);
  c->collider4 = node(world, "collider4", *holder, false);
  c->enableLevels = {1, 2, 3, 4};
}

// Level 6's tree in the workshop wing, with the axe's volume round it and
// the spear held in its crown until the tree is felled.
void build_axe_tree(engine::World& world, GameObject& items) {
  GameObject* tree = world.create("TutorialTree");
  tree->transform().set_position({131, 0, 9});
  auto* volume = tree->add<engine::SphereCollider>();
  volume->is_trigger = true;
  volume->radius = 2.5f;
  volume->center = {0, 1, 0};
  auto* b = tree->add<EnableButton>();
  b->goForAxeTutorial = true;
  b->axe = true;
  b->TutorialTree = tree;
  b->treeUpperPortion = world.create("TreeUpperPortion", &tree->transform());
  b->treeUpperPortion->transform().set_local_position({0, 3, 0});
  b->spear = world.create("Spear", &b->treeUpperPortion->transform());
  b->spear->set_active(false);
  b->AxeTutorialColliders = world.create("AxeTutorialColliders", &tree->transform());
  b->AxeTutorialColliders->set_active(false);
  if (GameObject* axe = childNamed(items, "AxeButton")) {
    b->axeButton = axe;
    b->AxeTutorialHand = hand(world, axe, "AxeTutorialHand");
  }
  for (const char* name : {"PunchButton", "KickButton"})
    if (GameObject* control = childNamed(items, name))
      b->AxeTutorialDisableButtonList.emplace_back(control);
}

}  // namespace

GameObject* build_quorvale_tutorial(engine::World& world, GameObject& hero) {
  GameObject* canvas = world.find("HUDCanvas");
  GameObject* items = canvas ? childNamed(*canvas, "HudItems") : nullptr;
  if (!canvas || !items) {
    world.log().error("Quorvale: no HUD for the tutorial");
    return nullptr;
  }

  // --- controls on the HUD ------------------------------------------------------------
  GameObject* sneak =
      scene_ui::button(world, "SneakButton", *items, hero.get<SneakMode>(), "ModeChange");
  GameObject* attack = nullptr;
  if (engine::Transform* range = hero.transform().find("KillRange"))
    attack = scene_ui::button(world, "AttackButton", *items,
                              range->game_object().get<KillEnemyRange>(), "KillEnemy");
  // The fire stick: the hero's controller hides it on the first levels.
  GameObject* fireStick = node(world, "FiringJoystick", *items);
  engine::Joystick::add_fire_stick(*fireStick);
  if (auto* controller = hero.get<Controller3DExample>()) controller->firingJoystick = fireStick;
  if (auto* escape = hero.get<TavrikEscape>()) {
    escape->firingJoystick = fireStick;
    if (attack) escape->AttackButton = attack;
  }

  // --- the tutorial and its pictures ----------------------------------------------------
  // Built switched off and switched on once its references are set, so its
  // first enabling sees the whole scene.
  GameObject* object = world.create("Tutorial");
  object->set_tag("CameraTutorial");
  object->set_active(false);
  auto* t = object->add<tutorialScripts>();
  GameObject* panel = node(world, "TutorialPanel", *canvas);
  GameObject* message = node(world, "TutorialMsg", *panel, false);
  t->TutorialMsg = message->add<engine::Text>();
  t->blackScreen = node(world, "BlackScreen", *panel, false);
  t->JoystickTutorial = node(world, "JoystickTutorial", *panel, false);
  t->JoystickTutorial_right = node(world, "JoystickTutorial_right", *panel, false);
  t->JoystickTutorial_left = node(world, "JoystickTutorial_left", *panel, false);
  t->CameraMovementTutorial = node(world, "CameraMovementTutorial", *panel, false);
  t->CameraForcedPath = world.create("CameraForcedPath");
  t->CameraForcedPath->set_active(false);
  GameObject* arrow = world.create("PlayerArrow", &hero.transform());
  arrow->transform().set_local_position({0, 2.2f, 0});
  t->playerArrow = arrow;
  t->Player = &hero;
  t->camFollow = world.find_object_of_type<engine::OrbitCamera>(true);

  t->sneakPad = sneak;
  t->sneakModeHand = hand(world, sneak, "SneakModeHand");
  GameObject* punch = childNamed(*items, "PunchButton");
  GameObject* kick = childNamed(*items, "KickButton");
  t->HandFightButton = punch;
  t->HandFightHand = hand(world, punch, "HandFightHand");
  t->KickFightButton = kick;
  t->KickFightHand = hand(world, kick, "KickFightHand");
  t->SuperMoveButton = childNamed(*items, "SuperMoveButton");
  t->AttackButton = attack;
  if (attack) t->AttackTutorial = node(world, "AttackTutorial", *attack, false);
  // The interiors the movement lesson switches on; none is listed, so nothing changes.
  world.create("InteriorOnOff")->add<InteriorOnOff>();
  object->set_active(true);
  build_super_move_sets(world, hero, *t, fireStick);
  build_tutorial_colliders(world);
  build_axe_tree(world, *items);
  return object;
}

}  // namespace content
