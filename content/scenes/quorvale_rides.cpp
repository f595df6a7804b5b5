#include "content/scenes/quorvale_rides.h"

#include <string>

#include "content/layers.h"
#include "content/scenes/scene_ui.h"
#include "core/constants.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/scene/world.h"
#include "level_content/collider_checker.h"
#include "level_content/escalator.h"
#include "level_content/escalator_belt.h"
#include "level_content/escalator_step_action.h"
#include "level_content/floor_on_off.h"
#include "level_content/ladder_up_down.h"
#include "level_content/lift_controller.h"
#include "level_content/objects_off_on.h"
#include "level_content/open_vault.h"
#include "level_content/player_escalator_interact_point.h"
#include "level_content/player_lift_controller.h"
#include "level_content/push_objects.h"
#include "level_content/toilet_disassamble.h"
#include "level_flow/hud_script.h"
#include "player/controller_3d_example.h"
#include "player/follow.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vec3;
using R = QuorvaleRides;

// The gallery: x 76 to 96 over z 56 to 60 of the hall, its floor level with
// the top of the lift car. The shaft west of it is closed by a lid until a
// ride starts; the lid is baked into the gallery's walkable floor, so the
// hero let go anywhere in the car at the top stands on the gallery's mesh.
constexpr float kGalleryWest = 76, kGalleryEast = 96, kGalleryNorth = 56, kGallerySouth = 60;
// The escalator leaves the gallery's edge through a gap in the railing.
constexpr float kRailGapWest = 93, kRailGapEast = 95;
constexpr int kEscalatorSteps = 3;
constexpr float kEscalatorSeconds = 7.5f;

struct Rides {
  engine::World& world;
  GameObject& hero;

  GameObject* at(GameObject* parent, const std::string& name, Vec3 position, bool on = true) {
    GameObject* o = world.create(name, parent ? &parent->transform() : nullptr);
    o->transform().set_position(position);
    o->set_active(on);
    return o;
  }
  engine::BoxCollider* box(GameObject& o, Vec3 size, bool trigger, Vec3 centre = {}) {
    auto* b = o.add<engine::BoxCollider>();
    b->is_trigger = trigger;
    b->size = size;
    b->center = centre;
    return b;
  }
  // A volume the hero's body meets (his capsule is on the player layer).
  engine::BoxCollider* volume(GameObject& o, Vec3 size) {
    o.set_layer(kPickupLayer);
    return box(o, size, true, {0, size.y / 2, 0});
  }
  engine::AudioSource* sound(GameObject& o, const char* clip, float length) {
    return scene_ui::sound(o, clip, length);
  }
  GameObject* soundObject(GameObject* parent, const char* tag, const char* clip, float length) {
    GameObject* o = at(parent, tag, {});
    o->set_tag(tag);
    sound(*o, clip, length);
    return o;
  }
};

GameObject* child_named(GameObject& parent, const char* name) {
  engine::Transform* t = parent.transform().find(name);
  return t ? &t->game_object() : nullptr;
}

// --- wing 20: the lift ------------------------------------------------------------------

void lift(Rides& k, GameObject& root) {
  GameObject* floors = k.at(&root, "LiftFloors", {});
  // The car carries the hero by holding his carrier, not by its floor's push.
  GameObject* car = k.at(floors, "GroundFloor", R::kCarGround);
  k.box(*car, {2, 0.1f, 2}, true);
  k.at(car, "carpet", R::kCarGround + Vec3{0, 0.06f, 0})
      ->set_layer(PlayerLiftController::kCarpetIdleLayer);
  GameObject* liftCam = k.at(car, "LiftCamera", R::kCarGround + Vec3{0, 2.5f, -3}, false);
  liftCam->add<engine::Camera>();
  k.at(floors, "FirstFloor", R::kCarGallery);

  GameObject* doors = k.at(&root, "LiftDoors", {});
  std::vector<engine::Ref<engine::Collider>> volumes;
  auto landing = [&](const char* name, Vec3 where) {
    GameObject* l = k.at(doors, name, where);
    volumes.emplace_back(k.volume(*l, {1.5f, 2, 2}));
    auto* c = l->add<LiftController>();
    c->openLiftDoor = k.sound(*l, "LiftDoor", 0.6f);
    // The two leaves stand between the landing and the car.
    c->liftLeftDoor = k.at(l, "LiftLeftDoor", where + Vec3{-1.1f, 0, -0.5f});
    c->liftRightDoor = k.at(l, "LiftRightDoor", where + Vec3{-1.1f, 0, 0.5f});
    return c;
  };
  LiftController* ground = landing("GroundFloor", R::kLanding);
  ground->levelToUse = {R::kLiftLevel};
  // The lid over the shaft closes it on the lift's level only; the car fills
  // the hole once it has gone.
  if (GameObject* lid = k.world.find("ShaftLid")) {
    ground->floorCollider = lid->get<engine::BoxCollider>();
    ground->floorCollider->set_enabled(false);
  }
  // The gallery's landing only opens its doors for an arriving car: a ride
  // down would start as the hero steps out of the car onto it.
  landing("FirstFloor", {R::kLanding.x, R::kGalleryTop, R::kLanding.z});

  // The gallery's lamps come on as the hero steps out of the car up there.
  GameObject* lamps = k.at(&root, "GalleryLamps", {86, R::kGalleryTop + 2.5f, 58}, false);
  lamps->add<engine::Light>()->range = 12;
  GameObject* lights = k.at(&root, "GalleryLights", R::kCarGallery);
  k.volume(*lights, {2, 2, 2});
  auto* on = lights->add<FloorOnOff>();
  on->objects_turnOnOff = {lamps};
  on->turnOn = true;

  auto* ride = k.hero.get<PlayerLiftController>();
  if (!ride) {
    k.world.log().error("Quorvale: the hero has no lift controller");
    return;
  }
  auto* controller = k.hero.get<Controller3DExample>();
  ride->playerController = controller;
  ride->playerAgent = k.hero.get<engine::NavMeshAgent>();
  ride->playerRigidbody = k.hero.get<engine::Rigidbody>();
  if (engine::Transform* carrier = k.hero.transform().parent())
    ride->playerGrandParent = &carrier->game_object();
  ride->floorParent = floors;
  ride->liftDoor = doors;
  ride->floorsCollider = volumes;
  ride->liftCam = liftCam;
  if (auto* rig = k.world.find_object_of_type<Follow>())
    if (GameObject* pivot = child_named(rig->game_object(), "CameraPivot")) ride->playerCam = pivot;
  if (engine::Transform* arrow = k.hero.transform().find("GuidingArrow"))
    ride->arrow = &arrow->game_object();
  ride->liftMoveSFX = k.sound(*car, "LiftMove", 10);
  if (auto* hud = k.world.find_object_of_type<HudScript>())
    if (GameObject* items = hud->hudItems.get()) {
      for (const char* b : {"PunchButton", "KickButton", "SneakButton", "PauseButton"})
        if (GameObject* g = child_named(*items, b)) ride->buttonList.emplace_back(g);
      ride->FwdButton = child_named(*items, "LiftFastForwardButton");
    }
  if (controller) {
    ride->firingJoystick = controller->firingJoystick;
    ride->superMoveButton = controller->SuperMoveButton;
  }
}

// --- wing 20: the escalator down from the gallery ----------------------------------------

void escalator(Rides& k, GameObject& root) {
  GameObject* e = k.at(&root, "Escalator", R::kEscalatorTop);
  auto* esc = e->add<Escalator>();
  esc->IsMovingUp = false;
  esc->anim = e->add<engine::Animator>();
  // The steps run from the top to the foot and round again, a third of the
  // way apart, so no other step ever touches the hero while he rides one.
  auto* belt = e->add<EscalatorBelt>();
  belt->path = {R::kEscalatorTop, R::kSlopeTop, R::kSlopeFoot, R::kEscalatorFoot};
  belt->seconds = kEscalatorSeconds;
  for (int i = 0; i < kEscalatorSteps; ++i) {
    GameObject* step = k.at(e, "Step" + std::to_string(i), R::kEscalatorTop);
    k.box(*step, {1.2f, 0.4f, 1}, true);
    step->add<EscalatorStepAction>()->esc = esc;
    esc->Steps.emplace_back(step);
    belt->steps.emplace_back(step);
  }
  auto point = [&](const char* name, Vec3 where, bool entry) {
    GameObject* p = k.at(e, name, where);
    k.box(*p, {1.5f, 1, 1.2f}, true, {0, 0.5f, 0});
    auto* pt = p->add<PlayerEscalatorInteractPoint>();
    pt->escalator = esc;
    pt->isPlayerEntryPoint = entry;
    return pt;
  };
  PlayerEscalatorInteractPoint* top =
      point("EscalatorEntry", R::kEscalatorTop + Vec3{0, 0, 0.3f}, true);
  top->PlayerCameraAngle = 0;  // looking down the ride, to the north
  PlayerEscalatorInteractPoint* foot = point("EscalatorExit", R::kEscalatorFoot, false);
  foot->finalPoint = k.at(e, "EscalatorOff", R::kEscalatorExit);
}

// --- wing 20: the vault in the middle north room -----------------------------------------

void vault(Rides& k, GameObject& root) {
  GameObject* v = k.at(&root, "Vault", R::kVault);
  k.box(*v, {3, 3, 1}, false, {0, 1.5f, 0});
  auto* body = v->add<engine::Rigidbody>();
  body->is_kinematic = true;
  body->use_gravity = false;
  auto* opener = v->add<OpenVault>();
  opener->vaultAnimator = v->add<engine::Animator>();
  opener->vaultAnimator->set_controller("vault.json");
  opener->vault = k.at(v, "VaultDoor", R::kVault + Vec3{-1.5f, 0, 0.5f});
  if (auto* follow = k.world.find_object_of_type<Follow>()) opener->CAM = &follow->game_object();
  opener->HUD = k.world.find_object_of_type<HudScript>();
  opener->timer = k.at(v, "BankTimer", R::kVault, false);
  opener->light = k.at(v, "AlertLight", R::kVault + Vec3{0, 2.8f, 1})->add<engine::Light>();
  opener->bankAlerm = k.sound(*v, "BankAlarm", 3);
  opener->player = &k.hero;
  opener->playerAnimator = k.hero.get<engine::Animator>();
  k.soundObject(v, "VaultSound", "VaultOpen", 1);
}

// --- wing 15: the ladder down, the crates, the toilet ------------------------------------

void ladder(Rides& k, GameObject& root) {
  GameObject* l = k.at(&root, "LadderDown", R::kLadder);
  k.volume(*l, {1.5f, 2, 1.5f});
  auto* down = l->add<LadderUpDown>();
  down->Down = true;
  down->DownPos_x = R::kLadderTop.x;
  down->DownPos_y = R::kLadderTop.y;
  down->DownPos_z = R::kLadderTop.z;
  down->Player = &k.hero;
  if (auto* hud = k.world.find_object_of_type<HudScript>()) down->HudItems = hud->hudItems;
  GameObject* cube = k.at(l, "LadderCube", R::kLadder + Vec3{0, 0, 0.8f}, false);
  k.box(*cube, {1, 0.3f, 0.3f}, false);
  down->LadderCube = cube;
  GameObject* dummy = k.at(l, "DummyPlayer", R::kLadderTop, false);
  down->DummyPlayer = dummy;
  GameObject* figure = k.at(dummy, "DummyFigure", R::kLadderTop);
  auto* anim = figure->add<engine::Animator>();
  anim->set_controller("hero.json");
  anim->set_enabled(false);
  GameObject* feet = k.at(figure, "CubetoCollide", R::kLadderTop);
  feet->set_tag("CubetoCollide");
  k.box(*feet, {0.3f, 0.2f, 0.3f}, true);
  GameObject* bottom = k.at(l, "LadderBottom", R::kLadderTop);
  bottom->transform().set_position({R::kLadderTop.x, 0, R::kLadderTop.z});
  k.box(*bottom, {1, 0.8f, 1}, true, {0, 0.4f, 0});
  bottom->add<ColliderChecker>()->lvl2ColObject = l;
}

void crates(Rides& k, GameObject& root, GameObject* push, GameObject* pull) {
  GameObject* c = k.at(&root, "Crates", R::kCrate);
  k.soundObject(c, "PullPushSound", "CrateScrape", 1.5f);
  GameObject* crate = k.at(c, "Crate", R::kCrate);
  k.box(*crate, {1.6f, 1, 1.6f}, true, {0, 0.5f, 0});
  auto* body = crate->add<engine::Rigidbody>();
  body->use_gravity = false;
  body->constraints = engine::RigidbodyConstraints::FreezeAll;
  crate->add<PushObjects>();
  // The push and pull buttons come up in the corridor with the crate.
  GameObject* near = k.at(c, "CrateButtons", R::kCrate + Vec3{0, 0, 3});
  k.volume(*near, {6, 2, 3});
  auto* show = near->add<ObjectsOffOn>();
  for (GameObject* b : {push, pull})
    if (b) show->onSteps.emplace_back(b);
}

void toilet(Rides& k, GameObject& root) {
  GameObject* t = k.at(&root, "Toilet", R::kToilet);
  k.box(*t, {0.6f, 0.8f, 0.6f}, false, {0, 0.4f, 0});
  auto* body = t->add<engine::Rigidbody>();
  body->is_kinematic = true;
  body->use_gravity = false;
  auto* flush = t->add<ToiletDisassamble>();
  flush->final_Position_x = R::kToilet.x + 1;
  flush->final_Position_y = 0.4f;
  flush->final_Position_z = R::kToilet.z;
  flush->final_Rotation_z = 90;
  k.soundObject(t, "SpannerSound", "Spanner", 1);
}

}  // namespace

void build_quorvale_gallery(engine::World& world) {
  GameObject* root = world.create("Gallery");
  GameObject* floor = world.create("GalleryFloor", &root->transform());
  floor->add<engine::NavMeshSource>(true);
  floor->transform().set_position({(kGalleryWest + kGalleryEast) / 2, R::kGalleryTop - 0.1f,
                                   (kGalleryNorth + kGallerySouth) / 2});
  auto* slab = floor->add<engine::BoxCollider>();
  slab->size = {kGalleryEast - kGalleryWest, 0.2f, kGallerySouth - kGalleryNorth};
  GameObject* lid = world.create("ShaftLid", &root->transform());
  lid->add<engine::NavMeshSource>(true);
  lid->transform().set_position(R::kCarGallery);
  lid->add<engine::BoxCollider>()->size = {kGalleryWest - 74, 0.1f, kGallerySouth - kGalleryNorth};
  GameObject* rails = world.create("GalleryRailing", &root->transform());
  rails->add<engine::NavMeshSource>(false);
  auto rail = [&](float x0, float x1) {
    GameObject* r = world.create("Rail", &rails->transform());
    r->transform().set_position({(x0 + x1) / 2, R::kGalleryTop + 0.5f, kGalleryNorth + 0.1f});
    r->add<engine::BoxCollider>()->size = {x1 - x0, 1, 0.2f};
  };
  rail(kGalleryWest, kRailGapWest);
  rail(kRailGapEast, kGalleryEast);
}

void build_quorvale_rides(engine::World& world, GameObject& hero) {
  GameObject* root = world.create("LevelRides");
  Rides k{world, hero};
  lift(k, *root);
  escalator(k, *root);
  vault(k, *root);
  ladder(k, *root);
  GameObject* push = nullptr;
  GameObject* pull = nullptr;
  if (auto* hud = world.find_object_of_type<HudScript>())
    if (GameObject* items = hud->hudItems.get()) {
      push = child_named(*items, "PushButton");
      pull = child_named(*items, "PullButton");
    }
  crates(k, *root, push, pull);
  toilet(k, *root);
}

}  // namespace content
