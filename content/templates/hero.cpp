#include "content/templates/hero.h"

#include "combat/adv_footstep_system.h"
#include "combat/fire_controller.h"
#include "combat/firethrow.h"
#include "combat/health_controller.h"
#include "combat/play_door_sound.h"
#include "combat/weapon_collision_check.h"
#include "content/layers.h"
#include "content/scenes/compound_map.h"
#include "content/templates/tap_gun.h"
#include "content/templates/template_parts.h"
#include "content/templates/weapons.h"
#include "core/constants.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/input/orbit_camera.h"
#include "engine/kits/character_ability.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "level_content/bonus_pickup.h"
#include "level_content/player_escape.h"
#include "level_content/player_lift_controller.h"
#include "level_flow/new_guiding_arrow.h"
#include "level_flow/tavrik_escape.h"
#include "player/attack_animation_event_reciever.h"
#include "player/character_controller_physics_push.h"
#include "player/clothes_change.h"
#include "player/controller_3d_example.h"
#include "player/follow.h"
#include "player/hand_tools.h"
#include "player/kill_enemy_range.h"
#include "player/punch.h"
#include "player/sneak_mode.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vec3;

GameObject* child(engine::World& world, GameObject& parent, const char* name, Vec3 local,
                  int layer = kPlayerPartsLayer) {
  GameObject* g = child_at(world, parent, name, local);
  g->set_layer(layer);
  return g;
}

// A melee hit box: a solid box that opens only inside an attack window.
WeaponCollisionCheck* hitBox(GameObject& g, Vec3 size, engine::Collider* wielder) {
  auto* box = g.add<engine::BoxCollider>();
  box->size = size;
  auto* weapon = g.add<WeaponCollisionCheck>();
  weapon->hitDamage = HeroTuning::punchDamage;
  weapon->self = wielder;
  weapon->isPlayer = true;
  return weapon;
}

engine::AudioSource* quietSource(GameObject& g, const char* clip, float length, bool loop) {
  auto* src = g.add<engine::AudioSource>();
  src->clip = engine::make_clip(clip, length);
  src->loop = loop;
  src->play_on_awake = false;
  return src;
}

// Begin: footsteps and door knocks.
// The feet hear what the hero walks on: a step every stride on the compound's
// tiles, a plain step elsewhere. The hero has no character controller, so no
// jump or landing ever sounds. Door knocks play on two sources of his own.
void add_hero_footsteps_and_knocks(engine::World& world, GameObject& hero) {
  GameObject* feet = child(world, hero, "Feet", {0, 0.5f, 0});
  quietSource(*feet, "FootstepA", 0.3f, false);
  quietSource(*feet, "FootstepB", 0.3f, false);
  auto* steps = feet->add<AdvFootstepSystem>();
  TextureGroup tiles;
  tiles.name = "Tiles";
  tiles.textures = {engine::make_texture(kFloorTilesTexture)};
  tiles.moveClips = {engine::make_clip("StepTiles", 0.3f)};
  StrideToSound walk{"Walk", 0.7f, 2.0f, {tiles}};
  StrideToSound run{"Run", 1.1f, 6.0f, {tiles}};
  steps->mapStrideToTextureGroups = {walk, run};
  steps->defaultMoveClips = {engine::make_clip("StepDefault", 0.3f)};

  auto* knocks = hero.add<PlayDoorSound>();
  knocks->doorSound = quietSource(hero, "DoorKnock", 0.6f, false);
  knocks->steelDoor = quietSource(hero, "SteelDoorKnock", 0.8f, false);
}
// End: footsteps and door knocks.

}  // namespace

GameObject* build_hero_template(engine::World& world) {
  setup_layers(world);
  GameObject* root = world.create_template("Player");
  root->set_tag(Constants::TAG_PLAYER_POSITION);

  GameObject* hero = world.create("player_character", &root->transform());
  hero->set_tag(Constants::MORLUN_TAG_PLAYER);
  hero->set_layer(kPlayerLayer);

  // Own voice first: the health component plays its clips on the first source.
  quietSource(*hero, "PlayerVoice", 1.0f, false);
  auto* anim = hero->add<engine::Animator>();
  anim->set_controller("hero.json");
  anim->set_apply_root_motion(true);
  auto* body = hero->add<engine::Rigidbody>();
  // Simulated so the hand and leg boxes meet the guards, but root motion
  // alone places him: no gravity, no tipping, no sinking.
  body->use_gravity = false;
  body->constraints =
      engine::RigidbodyConstraints::FreezeRotation | engine::RigidbodyConstraints::FreezePositionY;
  auto* agent = add_standing_agent(*hero, 0.4f);
  auto* capsule = add_standing_capsule(*hero, 0.4f);
  // The capsule is also his pick-up volume. A layer belongs to an object, so
  // a second volume here would meet every hint beside the capsule and each
  // touch would arrive twice; the parts that must not collect sit on children.

  auto* health = hero->add<HealthController>();
  health->health = HeroTuning::health;
  health->characterType = HealthController::ObjectType::PLAYER;

  auto* receiver = hero->add<AttackAnimationEventReciever>();
  auto* controller = hero->add<Controller3DExample>();
  auto* sneak = hero->add<SneakMode>();
  auto* kit = hero->add<engine::CharacterKit>();
  auto* punch = hero->add<Punch>();
  // The punch ability is the kit's third.
  kit->abilities = {nullptr, nullptr, punch};

  // --- children --------------------------------------------------------------
  GameObject* range = child(world, *hero, "KillRange", {0, 0, 0});
  auto* reach = range->add<engine::SphereCollider>();
  reach->is_trigger = true;
  reach->radius = HeroTuning::takedownRadius;
  reach->center = {0, 0.9f, 0.5f};
  range->add<KillEnemyRange>()->player = hero;

  GameObject* hand = child(world, *hero, "Hand", {0.3f, 1.2f, 0.35f});
  hand->set_tag(Constants::playerHand);
  const char* items[] = {"FireExtinguisher", "Hose",      "Hammer",
                         "CandyStick",       "PunchHand", "MagicMove"};
  for (const char* name : items) {
    GameObject* item = child(world, *hand, name, {0, 0, 0});
    receiver->playerHandComponents.emplace_back(item);
    item->set_active(false);
  }
  GameObject* fist = receiver->playerHandComponents[4].get();
  fist->set_active(true);
  WeaponCollisionCheck* fistBox = hitBox(*fist, {0.3f, 0.3f, 0.5f}, capsule);

  GameObject* batItem = child(world, *hand, "Bat", {0, 0, 0.2f});
  WeaponCollisionCheck* batBox = hitBox(*batItem, {0.2f, 0.2f, 0.9f}, capsule);
  batItem->set_active(false);

  GameObject* leftHand = child(world, *hero, "LeftHand", {-0.3f, 1.2f, 0.35f});
  WeaponCollisionCheck* jab = hitBox(*leftHand, {0.3f, 0.3f, 0.5f}, capsule);
  GameObject* leg = child(world, *hero, "Leg", {0.15f, 0.5f, 0.45f});
  WeaponCollisionCheck* kick = hitBox(*leg, {0.3f, 0.4f, 0.6f}, capsule);

  GameObject* centre = child(world, *hero, "Centre", {0, 1.0f, 0});
  centre->set_tag(Constants::playerCentrePoint);
  auto* centreBall = centre->add<engine::SphereCollider>();
  centreBall->is_trigger = true;
  centreBall->radius = 0.2f;

  GameObject* rightFoot = child(world, *hero, "RightFoot", {0.12f, 0.05f, 0});
  GameObject* leftFoot = child(world, *hero, "LeftFoot", {-0.12f, 0.05f, 0});
  GameObject* steps = child(world, *hero, "Footsteps", {0, 0, 0});

  // --- the gun: pooled swept bullets from a muzzle outside his capsule -------
  GameObject* gun = child(world, *hand, "Gun", {0, 0, 0.3f});
  FireController* rifle = add_gun(world, *gun, GunTuning::heroBulletSpeed, GunTuning::heroDamage);
  engine::AudioSource* gunSound = rifle->firingSound.get();
  gun->set_active(false);
  // --- end of the gun ----------------------------------------------------------

  GameObject* flameGun = child(world, *hand, "FireGun", {0, 0, 0.3f});
  auto* flame = flameGun->add<Firethrow>();
  flame->fire = child(world, *flameGun, "Flame", {0, 0, 1});
  flame->fireCollider = child(world, *flameGun, "FlameCollider", {0, 0, 1.5f});
  flame->fire->set_active(false);
  flame->fireCollider->set_active(false);
  flameGun->set_active(false);

  GameObject* torch = child(world, *hand, "Torch", {0, 0, 0.1f});
  torch->set_active(false);

  // --- the tap gun, gun pick-ups and the checkpoint gun models ------------------
  add_tap_gun(world, *hero, *hand);
  // --- end of the tap gun --------------------------------------------------------

  // --- climbing, tools, sprays and moves ----------------------------------------
  // The hand meets the ladder volumes (which stay off the pick-up layer).
  auto* handBall = hand->add<engine::SphereCollider>();
  handBall->is_trigger = true;
  handBall->radius = 0.15f;
  for (int slot : {0, 1}) {
    GameObject* item = receiver->playerHandComponents[slot].get();
    GameObject* spray = child(world, *item, "Spray", {0, 0, 0.6f});
    spray->set_tag("waterSpray");
    auto* particles = spray->add<engine::ParticleSystem>();
    particles->play_on_awake = false;
    auto* volume = spray->add<engine::BoxCollider>();
    volume->is_trigger = true;
    volume->size = {0.4f, 0.4f, 1.2f};
    volume->set_enabled(false);
    if (slot == 0) controller->temp = volume;
  }
  GameObject* axe = child(world, *hand, "Axe", {0, 0, 0.3f});
  auto* axeBox = axe->add<engine::BoxCollider>();
  axeBox->is_trigger = true;
  axeBox->size = {0.2f, 0.2f, 0.8f};
  axeBox->set_enabled(false);
  axe->set_active(false);
  receiver->Axe = axe;
  hitBox(*receiver->playerHandComponents[3], {0.3f, 0.3f, 1.0f}, capsule);
  // --- the file and the hammer's strike ------------------------------------------
  // The hammer in his hand counts on a hammer door as its volume reaches in,
  // and on a locker or wall as its head knocks; both open only at the strike.
  auto* tools = hero->add<HandTools>();
  GameObject* hammerInHand = receiver->playerHandComponents[2].get();
  hammerInHand->set_tag(Constants::MORLUN_TAG_HAMMER_Prop);
  auto* hammerReach = hammerInHand->add<engine::BoxCollider>();
  hammerReach->is_trigger = true;
  hammerReach->size = {0.3f, 0.3f, 0.9f};
  hammerReach->center = {0, 0, 0.35f};
  hammerReach->set_enabled(false);
  GameObject* hammerHead = child(world, *hammerInHand, "HammerHead", {0, 0, 0.6f});
  hammerHead->set_tag(Constants::MORLUN_TAG_HAMMER);
  auto* head = hammerHead->add<engine::BoxCollider>();
  head->size = {0.25f, 0.25f, 0.5f};
  head->set_enabled(false);
  tools->hammerHit = {hammerReach, head};
  GameObject* file = child(world, *hand, "File", {0, 0, 0.35f});
  file->set_tag(Constants::MORLUN_TAG_File);
  file->add<engine::BoxCollider>()->size = {0.1f, 0.1f, 0.7f};
  file->set_active(false);
  tools->file = file;
  GameObject* superMove = child(world, *hero, "SuperMoveEffect", {0, 1, 1});
  superMove->set_active(false);
  receiver->SuperMoveObject = superMove;
  receiver->collectsound = engine::make_clip("Collect", 0.5f);
  GameObject* staff = child(world, *hero, "FreezeStaff", {0, 1.5f, 0});
  controller->freezeOund = quietSource(*staff, "FreezeMagic", 1.5f, false);
  staff->set_active(false);
  controller->superMoveSound = quietSource(*hero, "SuperMove", 1.0f, false);
  controller->DoorUnLoadSound = quietSource(*hero, "DoorUnlock", 1.0f, false);
  hero->add<CharacterControllerPhysicsPush>();
  GameObject* body3d = child(world, *hero, "Body", {0, 0, 0});
  auto* skin = body3d->add<engine::SkinnedMeshRenderer>();
  skin->set_shared_material(engine::Material::create("PrisonerClothes"));
  auto* clothes = hero->add<ClothesChange>();
  clothes->PLayerMesh = skin;
  clothes->policemanmat = engine::Material::create("PolicemanClothes");
  // --- end of climbing, tools, sprays and moves -----------------------------------

  // --- wiring ------------------------------------------------------------------
  receiver->PlayerAnim = anim;
  receiver->PlayerAgent = agent;
  receiver->weapon = fistBox;
  receiver->punch2Weapon = jab;
  receiver->LegWeapon = kick;
  receiver->bat = batItem;
  receiver->FireExtingusher = receiver->playerHandComponents[0];
  receiver->Hammer = receiver->playerHandComponents[2];
  receiver->CandyStick = receiver->playerHandComponents[3];
  receiver->swingSound = quietSource(*hand, "PunchSwing", 0.3f, false);
  receiver->fire_clear_sound = quietSource(*receiver->FireExtingusher, "Extinguisher", 1.0f, true);

  controller->playerAnim = anim;
  controller->eventReceiver = receiver;
  controller->weapons = {fistBox, batBox};
  controller->HC = health;
  controller->runThreshold = HeroTuning::runThreshold;
  controller->footsteps = quietSource(*steps, "Footsteps", 0.5f, true);
  controller->gun = gun;
  controller->fireGun = flameGun;
  controller->firingSound = gunSound;
  controller->fireController = rifle;
  controller->fireThrower = flame;
  controller->bat = batItem;
  controller->Torch = torch;

  sneak->playerAnim = anim;
  sneak->RightFoot = rightFoot;
  sneak->LeftFoot = leftFoot;
  sneak->rightFootAudio = quietSource(*rightFoot, "StepRight", 0.3f, false);
  sneak->leftFootAudio = quietSource(*leftFoot, "StepLeft", 0.3f, false);

  // --- footsteps and door knocks (their own block: other hero parts stay apart) ---
  add_hero_footsteps_and_knocks(world, *hero);

  // --- escape objectives: hints, the escape walk, pick-ups and the path arrow ---
  auto* objectives = hero->add<TavrikEscape>();
  objectives->player_controller = controller;
  objectives->firingJoystick = controller->firingJoystick;
  hero->add<BonusPickup>();
  // Beside the objectives it counts keys and opens the computer's password panel.
  hero->add<PlayerEscape>();
  // The lift rides; a level with a lift gives it the cars, buttons and cameras.
  hero->add<PlayerLiftController>();
  // The sole that escalator steps and their end points feel landing on them.
  GameObject* foot = child(world, *hero, "PlayerFoot", {0, 0.1f, 0});
  foot->set_tag(Constants::TAGS::PlayerFoot);
  auto* sole = foot->add<engine::SphereCollider>();
  sole->is_trigger = true;
  sole->radius = 0.2f;
  GameObject* arrow = child(world, *hero, "GuidingArrow", {0, 2.4f, 0});
  arrow->set_tag("arrow");
  auto* arrowMesh = arrow->add<engine::MeshRenderer>();
  auto* guide = arrow->add<NewGuidingArrow>();
  guide->arrowSprite = arrowMesh;
  guide->agent = agent;
  guide->player = hero;
  objectives->guidingArrow = guide;
  objectives->ArrowObject = arrow;
  return root;
}

GameObject* build_camera_rig_template(engine::World& world) {
  GameObject* rig = world.create_template("CameraRig");
  auto* follow = rig->add<Follow>();
  follow->stateBased = true;

  GameObject* pivot = world.create("CameraPivot", &rig->transform());
  pivot->set_tag(Constants::TAGS::CameraPivot);

  struct View {
    const char* name;
    Vec3 at;
    float pitch;
  };
  // Behind and above, high above, and low behind.
  const View views[] = {
      {"Camera", {0, 7, -6}, 45}, {"TopCamera", {0, 14, -2}, 80}, {"LowCamera", {0, 3, -5}, 20}};
  for (const View& v : views) {
    GameObject* cam = world.create(v.name, &pivot->transform());
    cam->set_tag("MainCamera");
    cam->transform().set_local_position(v.at);
    cam->transform().set_local_euler_angles({v.pitch, 0, 0});
    cam->add<engine::Camera>();
    // A second on-screen stick ("camera") circles it round the pivot.
    cam->add<engine::OrbitCamera>();
    follow->CameraCollection.emplace_back(cam);
  }
  follow->EnableCambyType(0);
  return rig;
}

GameObject* spawn_hero_with_rig(engine::World& world, const GameObject& hero,
                                const GameObject& rig) {
  GameObject* rigCopy = world.instantiate(rig);
  GameObject* root = world.instantiate(hero);
  engine::Transform* body = root->transform().find("player_character");
  GameObject* character = body ? &body->game_object() : nullptr;
  if (!character) return nullptr;
  auto* follow = rigCopy->get<Follow>();
  follow->target = character;
  rigCopy->transform().set_position(character->transform().position());
  if (auto* controller = character->get<Controller3DExample>())
    controller->CameraFollowObject = follow;
  if (auto* escape = character->get<TavrikEscape>(); escape && !follow->CameraCollection.empty())
    escape->orbitCamera = follow->CameraCollection.front();
  return character;
}

}  // namespace content
