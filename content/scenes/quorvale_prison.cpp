#include "content/scenes/quorvale_prison.h"

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/constant_force.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "level_content/door_open_with_gun.h"
#include "level_content/played_on_level.h"
#include "level_content/prison_door_open_cinematics.h"
#include "level_content/prisoners_escape_from_prison.h"
#include "level_content/shout_script.h"
#include "level_content/stop_player.h"
#include "level_content/stop_player_to_open_door.h"
#include "level_flow/hud_script.h"
#include "player/controller_3d_example.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vec3;
using story_kit::Story;

// A solid wall piece standing on the floor.
GameObject* wall(Story& k, GameObject& parent, const char* name, Vec3 at, Vec3 size, bool on) {
  GameObject* w = k.at(parent, name, at, on);
  auto* box = w->add<engine::BoxCollider>();
  box->size = size;
  box->center = {0, size.y / 2, 0};
  return w;
}

// A door leaf 2 m wide hung at its object's origin, reaching along its own x.
GameObject* leaf(Story& k, GameObject& parent, const char* name, Vec3 hinge) {
  GameObject* d = k.at(parent, name, hinge);
  auto* box = d->add<engine::BoxCollider>();
  box->size = {2, 2.2f, 0.2f};
  box->center = {1, 1.1f, 0};
  auto* body = d->add<engine::Rigidbody>();
  body->use_gravity = false;
  body->constraints = engine::RigidbodyConstraints::FreezeAll;
  return d;
}

GameObject* hudItems(engine::World& world) {
  auto* hud = world.find_object_of_type<HudScript>();
  return hud ? hud->hudItems.get() : nullptr;
}

GameObject* hudItem(engine::World& world, const char* name) {
  GameObject* items = hudItems(world);
  engine::Transform* t = items ? items->transform().find(name) : nullptr;
  return t ? &t->game_object() : nullptr;
}

// Wing 4: the hero's room is the west one of the three on the north side of
// the laundry hall, the key prisoner keeps the middle one and the way out
// is through the east one, behind the locked door.
void level4(Story& k, GameObject& root) {
  GameObject* stage = k.at(root, "Level4Story", {77, 0, 5});
  auto* stop = k.at(*stage, "StopPlayerToOpenDoor", {77, 0, 4.8f})->add<StopPlayerToOpenDoor>();
  k.volume(stop->game_object(), {6, 2, 1.2f});
  stop->msg = k.message;
  stop->playerController = k.hero.get<Controller3DExample>();
  // Until his second hint the prisoner's room is shut; then, until he has
  // the key, the way to the locked door is.
  stop->forceCollider2 = wall(k, *stage, "ForceCollider2", {85, 0, 7}, {2, 3, 0.6f}, false);
  stop->forceCollider = wall(k, *stage, "ForceCollider", {93, 0, 9}, {2.4f, 3, 0.6f}, false);

  // His room's door, hung on the hall face of the wall at its west jamb (a
  // hand off the face, so it clears the wall as it turns). Its closer swings
  // it wide the moment the shot unlatches it.
  GameObject* door = leaf(k, *stage, "GunDoor", {76, 0, 8.2f});
  auto* body = door->get<engine::Rigidbody>();
  body->mass = 20;
  body->constraints = engine::RigidbodyConstraints::None;  // latched in its level only
  door->add<engine::HingeJoint>();
  door->add<engine::ConstantForce>()->torque = {0, -60, 0};
  auto* gun = door->add<DoorOpenWithGun>();
  gun->level = StopPlayerToOpenDoor::kLevel;
  gun->playerController = stop->playerController;
}

// Wing 11: the hero is held in the west corridor, before the digital lock
// on its north wall; the cells stand across the south end of the middle
// corridor, one prisoner behind each door, all clear of the wing's south
// wall (the armoury lies beyond it).
void level11(Story& k, GameObject& root) {
  GameObject* stage = k.at(root, "Level11Story", {53, 0, 27});
  auto* stop = k.at(*stage, "StopPlayer", {53, 0, 26.4f})->add<StopPlayer>();
  k.volume(stop->game_object(), {6, 2, 1.2f});
  stop->msg = k.message;

  GameObject* lock = k.at(*stage, "DigitalLock", {53, 0, 22.3f});
  auto* box = lock->add<engine::BoxCollider>();
  box->size = {1.2f, 1.2f, 0.3f};
  box->center = {0, 1.3f, 0};
  // Held on the wall by a body of its own, like the cell doors.
  auto* panel = lock->add<engine::Rigidbody>();
  panel->is_kinematic = true;
  panel->use_gravity = false;
  auto* cine = lock->add<PrisonDoorOpenCinematics>();
  cine->msg = k.message;
  cine->playerController = k.hero.get<Controller3DExample>();
  cine->Spark = k.at(*lock, "LockSpark", {53, 1.3f, 22.5f}, false);
  cine->siren = k.sound(*stage, "Siren", 6);
  cine->doorOpenSfx = k.sound(*stage, "CellDoorOpen", 1.5f);

  GameObject* cam = k.at(*stage, "CellBlockCamera", {53, 6, 26}, false);
  cam->add<engine::Camera>();
  cine->cinematicCam = cam;
  if (auto* own = k.player_camera()) cine->playerCam = &own->game_object();
  cine->camTarget = k.at(*stage, "CellBlockCameraOver", {61, 9, 33});
  GameObject* back = k.at(*stage, "CellBlockGathering", {61, 1.6f, 34.5f});
  back->transform().set_euler_angles({10, 180, 0});
  cine->mainTarget = back;
  cine->firingForstick = hudItem(k.world, "FiringJoystick");
  cine->punchBtn = hudItem(k.world, "PunchButton");
  cine->kickBtn = hudItem(k.world, "KickButton");

  for (int i = 0; i < 3; ++i) {
    const float x = 58 + 2.0f * static_cast<float>(i);
    GameObject* door = leaf(k, *stage, "CellDoor", {x, 0, 36.4f});
    door->get<engine::Rigidbody>()->is_kinematic = true;
    cine->door.emplace_back(door);
    GameObject* him = k.person(*stage, "Prisoner", {x + 1, 0, 38.3f});
    auto* p = him->add<PrisonersEscapeFromPrison>();
    p->anim = him->get<engine::Animator>();
    p->agent = him->get<engine::NavMeshAgent>();
    p->target = k.at(*stage, "CellFront", {x + 1, 0, 35});
    p->mainTarget = back;
    cine->prisoners.emplace_back(p);
  }

  // The bribe button, on the play controls of this level only. A bought
  // guard walks off to the far end of the east corridor.
  GameObject* items = hudItems(k.world);
  if (!items) return;
  GameObject* button = k.world.create("BribeButton", &items->transform());
  button->add<PlayedOnLevel>()->level = PrisonDoorOpenCinematics::kLevel;
  button->add<engine::Image>();
  auto* bribe = button->add<shoutScript>();
  button->add<engine::Button>()->bind(bribe, "OnShoutPressed");
  bribe->ShoutSprite = k.world.create("BribeIcon", &button->transform());
  GameObject* warning = k.world.create("BribeText", &button->transform());
  warning->add<engine::Text>()->text = "Not enough cash to bribe a guard";
  warning->set_active(false);
  bribe->BribeText = warning;
  bribe->Position = k.at(*stage, "BribePost", {71, 0, 38.5f});
}

}  // namespace

void build_prison_stories(Story& k, GameObject& root) {
  level4(k, root);
  level11(k, root);
}

}  // namespace content
