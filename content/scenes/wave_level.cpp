/*
 * Builds the wave battlefield as one connected graph: the helpers make the pieces and
 * build_wave_level joins them through script fields. Order matters. The floor is baked before that
 * function makes anything else, the level record is loaded before the handler copies it, and the
 * HUD, the base and the gunner exist before the objects that point at them. The gunner is active
 * while he is wired and switched off afterwards, a state the spawner's routine waits on. Units are
 * templates that the spawner pools, while the aircraft are single scene objects that it wakes.
 */
#include "content/scenes/wave_level.h"

#include <string>
#include <vector>

#include "content/scenes/scene_ui.h"
#include "content/scenes/wave_gunner.h"
#include "content/scenes/wave_spawner.h"
#include "content/templates/tank.h"
#include "core/constants.h"
#include "core/methods.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_source.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text_mesh.h"
#include "level_flow/hud_script.h"
#include "level_flow/hud_script_old.h"
#include "modes/wave/canon.h"
#include "modes/wave/enemy_commando_script.h"
#include "modes/wave/enemy_copter_script.h"
#include "modes/wave/enemy_humv_script.h"
#include "modes/wave/enemy_soldier_script.h"
#include "modes/wave/enemy_tank_script.h"
#include "modes/wave/generic_cannon_script.h"
#include "modes/wave/generic_movement_script.h"
#include "modes/wave/level_complete_fail_script.h"
#include "modes/wave/level_selection.h"
#include "modes/wave/level_switch_handler.h"
#include "modes/wave/lmc.h"
#include "modes/wave/model_animator_script.h"
#include "modes/wave/move_heli.h"
#include "modes/wave/move_to_base.h"
#include "modes/wave/player_script_old.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vec3;
using scene_ui::button;
using scene_ui::node;
using scene_ui::sound;

constexpr float kGround = 240;  // side of the square battlefield
const Vec3 kCentre{0, 0, 30};   // what the intro helicopter circles
const Vec3 kBase{0, 2, 26};  // the base the units must not reach: z 22 to 30 in front of the gunner

// Called first in build_wave_level, when the floor is the only thing that function has made, so
// the objects created after it take no part in this bake.
void build_ground(engine::World& world) {
  scene_ui::square_floor(world, "Ground", kGround);
  world.service<engine::NavMesh>().bake(world);
}

// Makes a hidden flash node. `at` is an offset in the parent's local space, so the flash moves and
// turns with its owner: {0, 1.4, 0.8} for the unit templates, {0, 0, 2} for the aircraft.
GameObject* muzzle(engine::World& world, GameObject& parent, Vec3 at) {
  GameObject* flash = node(world, "MuzzleFlash", parent, false);
  flash->transform().set_local_position(at);
  return flash;
}

GameObject* health_bar(engine::World& world, GameObject& parent) {
  GameObject* bar = node(world, "HealthBar", parent);
  bar->transform().set_local_position({0, 2.4f, 0});
  return bar;
}

// A unit's template with its tag, body and shared parts; `walker` gives it an agent.
GameObject* unit_template(engine::World& world, const char* name, Vec3 body, bool walker) {
  GameObject* g = world.create_template(name);
  g->set_tag("enemy");
  auto* box = g->add<engine::BoxCollider>();
  box->size = body;
  // Raising the centre by half the height rests the box on the object's origin: the tank's {3, 2,
  // 5} gets centre y 1 and spans y 0 to 2. Spawn points can therefore lie at ground level.
  box->center = {0, body.y / 2, 0};
  if (walker) {
    auto* agent = g->add<engine::NavMeshAgent>();
    // Taken from the width alone, not the length: the car's {2, 1.6, 4} gives radius 1 although it
    // is 4 long, and a soldier gets 0.4.
    agent->radius = body.x / 2;
    agent->acceleration = 60;  // a unit that stops to fire stands within a step
  }
  return g;
}

// Adds the unit's script and fills the fields that the five kinds share, then returns it with its
// own type so the builder can set the rest. `Unit` must have healthBar, MuzzleFlash, Head and
// deathSound, or the call does not compile.
template <class Unit>
Unit* unit_parts(engine::World& world, GameObject& g, const char* death) {
  auto* unit = g.add<Unit>();
  unit->healthBar = health_bar(world, g);
  unit->MuzzleFlash = muzzle(world, g, {0, 1.4f, 0.8f});
  unit->Head = node(world, "Head", g);
  unit->deathSound = sound(g, death, 1.2f);
  return unit;
}

GameObject* soldier_model(engine::World& world, GameObject& g, const char* name) {
  GameObject* model = node(world, name, g);
  model->add<engine::Animator>()->set_controller("wave_soldier.json");
  return model;
}

// Builds both bodies under the unit and hands the script each object together with its animator.
// The models must come first, because the animators are fetched from them. The soldier and the
// commando both use this, so a change here alters both.
ModelAnimatorScript* soldier_looks(engine::World& world, GameObject& g) {
  GameObject* copModel = soldier_model(world, g, "CopModel");
  GameObject* gangsterModel = soldier_model(world, g, "GangsterModel");
  auto* looks = g.add<ModelAnimatorScript>();
  looks->copModel = copModel;
  looks->gangsterModel = gangsterModel;
  looks->cop = copModel->get<engine::Animator>();
  looks->gangster = gangsterModel->get<engine::Animator>();
  return looks;
}

// The looks are made before the unit script so that animScript has something to point at. Of the
// two walking soldiers only this one gets isSoldier and the fire, step and chatter sounds.
GameObject* build_soldier(engine::World& world) {
  GameObject* g = unit_template(world, "WaveSoldier", {0.8f, 1.8f, 0.8f}, true);
  auto* looks = soldier_looks(world, *g);
  auto* s = unit_parts<EnemySoldierScript>(world, *g, "SoldierDeath");
  s->animScript = looks;
  s->gunObject = node(world, "Rifle", *g);
  s->fireSound = sound(*g, "RifleFire", 0.3f);
  s->stepsSound = sound(*g, "Steps", 0.4f);
  s->HeadArea = node(world, "HeadArea", *g);
  s->isSoldier = true;
  s->randomSoldierSounds = {sound(*g, "SoldierChatter1", 1.5f), sound(*g, "SoldierChatter2", 1.5f)};
  return g;
}

// Shares the soldier's body size, agent and models, but carries a launcher in the gun slot and
// sets no sound beyond the death sound from unit_parts.
GameObject* build_commando(engine::World& world) {
  GameObject* g = unit_template(world, "WaveCommando", {0.8f, 1.8f, 0.8f}, true);
  auto* looks = soldier_looks(world, *g);
  auto* c = unit_parts<EnemyCommandoScript>(world, *g, "CommandoDeath");
  c->animScript = looks;
  c->gunObject = node(world, "Launcher", *g);
  return g;
}

// The only unit with MoveToBase. That script refers to the old HUD and to the base, so both have
// to exist before this template is built.
GameObject* build_car(engine::World& world, HudScript_old* hud, GameObject* base) {
  GameObject* g = unit_template(world, "WaveCar", {2, 1.6f, 4}, true);
  auto* car = unit_parts<EnemyHUMVScript>(world, *g, "CarExplosion");
  car->particles = node(world, "Smoke", *g)->add<engine::ParticleEmitter>();
  car->fireSound = sound(*g, "CarGun", 0.3f);
  auto* toBase = g->add<MoveToBase>();
  toBase->hudscript = hud;
  toBase->destination = base;
  toBase->text = node(world, "FailReason", *g)->add<engine::TextMesh>();
  return g;
}

GameObject* build_tank_unit(engine::World& world) {
  GameObject* g = unit_template(world, "WaveTank", {3, 2, 5}, true);
  auto* tank = unit_parts<EnemyTankScript>(world, *g, "TankExplosion");
  tank->tankTop = node(world, "Turret", *g);
  // A child of the turret, so turning tankTop carries the barrel along while the hull keeps its
  // heading, and the barrel can still be tilted by itself.
  tank->tankBarrel = node(world, "Barrel", *tank->tankTop);
  tank->particles = node(world, "Smoke", *g)->add<engine::ParticleEmitter>();
  tank->fireSound = sound(*g, "TankGun", 1.0f);
  return g;
}

// Built without a NavMeshAgent, since an agent would hold it to the baked ground: the spawner
// lifts this kind by helicopterHeight, 15 by default, above its spawn point.
GameObject* build_copter_unit(engine::World& world) {
  GameObject* g = unit_template(world, "WaveCopter", {3, 2, 6}, false);
  auto* copter = unit_parts<EnemyCopterScript>(world, *g, "CopterCrash");
  copter->particles = node(world, "Fire", *g)->add<engine::ParticleEmitter>();
  return g;
}

// Uses world.create, not create_template, because the spawner wakes this very object instead of
// copying it. `copter` selects the names, the gun type and the flight settings together. The gun
// is added before the flight script, which keeps a pointer to it.
GenericMovementScript* aircraft(engine::World& world, const char* name, Vec3 at, bool copter) {
  GameObject* g = world.create(name);
  g->set_tag("EnemyAircraft");
  g->transform().set_position(at);
  g->set_active(false);  // until the spawner starts it
  GameObject* body = node(world, "Body", *g);
  auto* gun = g->add<GenericCannonScript>();
  gun->Muzzle = muzzle(world, *g, {0, 0, 2});
  gun->fireSound = sound(*g, copter ? "CopterGun" : "PlaneGun", 0.2f);
  gun->EnemyType = copter ? GenericCannonScript::PlaneType::Helicopter
                          : GenericCannonScript::PlaneType::JetPlane;
  auto* flight = g->add<GenericMovementScript>();
  flight->cannon = gun;
  flight->jetBody = body;
  flight->isCopter = copter;
  // Each branch sets only what its own kind uses: circleSpeed and copterStopDistance for the
  // helicopter, planeMgShots for the plane. Fields left out keep the defaults of their classes.
  if (copter) {
    flight->Movement = GenericMovementScript::MovementType::Helicopter_Circle;
    flight->movementSpeed = 12;
    flight->circleSpeed = 15;
    flight->copterStopDistance = 45;
    gun->fireRate = 1;
    gun->damage = 2;
  } else {
    flight->Movement = GenericMovementScript::MovementType::Straight;
    flight->movementSpeed = 45;
    gun->fireRate = 0.2f;
    gun->planeMgShots = 3;
    gun->damage = 3;
  }
  return flight;
}

// The result screen with its stat sections, medals and buttons, and the level grid.
GameObject* build_result(engine::World& world, GameObject& canvas, PlayerScript_old* player) {
  // The root starts hidden and so hides everything below it. Showing it reveals only the children
  // that are active themselves, which is why the texts, medals and panels carry flags of their
  // own.
  GameObject* root = node(world, "WaveResult", canvas, false);
  auto* result = root->add<LevelCompleteFailScript>();
  result->player = player;
  result->completeSound = sound(*root, "LevelComplete", 3);
  result->failSound = sound(*root, "LevelFail", 3);
  GameObject* other = node(world, "OtherRoot", *root);
  result->OtherRoot = other;
  // Both outcome texts start hidden, so the screen can be opened for a win or a loss without
  // showing the wrong one.
  result->WinText = node(world, "WinText", *other, false);
  result->FailText = node(world, "FailText", *other, false);
  result->CashText = node(world, "CashText", *other)->add<engine::TextMesh>();
  result->CoinsText = node(world, "CoinsText", *other)->add<engine::TextMesh>();
  result->PlayerHealthText = node(world, "PlayerHealthText", *other)->add<engine::TextMesh>();
  // The three lists run in parallel and must be filled together: DestroySection3, its Count and
  // Plane3KillCount all land at index 2. Names count from 1, indices from 0.
  for (int i = 1; i <= 6; ++i) {
    GameObject* section = node(world, ("DestroySection" + std::to_string(i)).c_str(), *other);
    result->DestroySections.emplace_back(section);
    result->DestroyText.emplace_back(node(world, "Count", *section, false));
    result->PlaneKillCount.emplace_back(
        node(world, ("Plane" + std::to_string(i) + "KillCount").c_str(), *section)
            ->add<engine::TextMesh>());
  }
  GameObject* medals = node(world, "MedalParent", *other);
  medals->transform().set_local_position({0, 240, 0});
  result->medalParent = medals;
  // Medals are hidden twice over: MedalsRoot and the medal itself must both be switched on before
  // one is seen.
  result->MedalsRoot = node(world, "MedalsRoot", *medals, false);
  result->GoldMedal = node(world, "GoldMedal", *result->MedalsRoot, false);
  result->SilverMedal = node(world, "SilverMedal", *result->MedalsRoot, false);
  result->BrawnsMedal = node(world, "BrawnsMedal", *result->MedalsRoot, false);
  // The last argument names the method to call on `result`. It is a plain string that the compiler
  // does not check against the class, so renaming OnNext, OnRetry or OnHome there means changing
  // it here too.
  GameObject* next = button(world, "Continue_Btn", *other, result, "OnNext");
  GameObject* retry = button(world, "Retry_Button", *other, result, "OnRetry");
  GameObject* home = button(world, "Home_Btn", *other, result, "OnHome");
  // Both buttons take the same spot, so they would cover each other if shown together.
  for (GameObject* b : {next, retry}) b->transform().set_local_position({525, 0, 0});
  home->transform().set_local_position({-570, 0, 0});
  // The script knows each of these buttons under two names. Both fields must hold the same object,
  // or hiding a button through one would leave the other out of step.
  result->Continue_Btn = result->btnContinue = next;
  result->Retry_Button = result->btnRetry = retry;
  result->Home_Btn = home;
  button(world, "LevelSelectButton", *other, result, "onLevelSelection");
  result->rateUs = node(world, "WaveRateUs", *root, false);

  // The grid sits below the battlefield so its button colliders meet no shot.
  GameObject* gridObject = node(world, "LevelSelection", *root, false);
  // A world position, so the grid lies at y -500 wherever its parents stand; the buttons made
  // below it inherit the offset.
  gridObject->transform().set_position({0, -500, 0});
  auto* grid = gridObject->add<LevelSelection>();
  grid->LevelScript = result;
  // Level n sits at index n - 1 of grid->levels and at local x 3n: WaveLevel1 at 3, WaveLevel10 at
  // 30. The order of the list follows the level numbers in the names.
  for (int i = 1; i <= 10; ++i) {
    GameObject* b = button(world, ("WaveLevel" + std::to_string(i)).c_str(), *gridObject, grid,
                           "onLevelButton");
    b->transform().set_local_position({static_cast<float>(i) * 3, 0, 0});
    auto* box = b->add<engine::BoxCollider>();
    // The box has to be added first, as the button is given a pointer to it.
    b->get<engine::Button>()->set_gate_collider(box);
    node(world, "Label", *b)->add<engine::TextMesh>();
    grid->levels.emplace_back(b);
  }
  button(world, "LevelSelectBack", *gridObject, grid, "onBack");
  result->LevelSelectionPanel = gridObject;
  return root;
}

}  // namespace

// Forwards to the file-local build_soldier, so the caller measures the same template the level
// spawns. Each call makes another template.
engine::GameObject* build_wave_soldier_template(engine::World& world) {
  return build_soldier(world);
}

void build_wave_level(engine::World& world) {
  build_ground(world);
  // The level being played, as the handler would bring it in test mode.
  std::optional<LevelData> record = Methods::loadAndGetLevelData(1, 1);
  // Shared through LMC because WaveSpawner::spawn reads the mission type and the unit data from
  // there. If no record was loaded this stays empty: the scene is still built, but spawn then
  // returns no unit.
  LMC::currentLevelData = record;

  GameObject* cameraObject = world.create("MainCamera");
  cameraObject->set_tag("MainCamera");
  cameraObject->add<engine::Camera>();
  cameraObject->transform().set_position({0, 8, -14});
  cameraObject->transform().set_euler_angles({15, 0, 0});

  GameObject* base = world.create("Base");
  base->set_tag("Building");
  base->transform().set_position(kBase);
  auto* baseBox = base->add<engine::BoxCollider>();
  // Around kBase this covers x -40 to 40 and y 0 to 4, a strip a third of the battlefield wide. As
  // a trigger it notices what enters without blocking it.
  baseBox->size = {80, 4, 8};
  baseBox->is_trigger = true;

  // --- the HUDs: the wave's result screen stands in for both HUDs' result panels ------
  GameObject* hudObject = world.create("Hud");
  hudObject->set_tag(Constants::T_HUD);
  // Both HUD scripts sit on the one tagged object, so a search by the HUD tag reaches either of
  // them.
  auto* hud = hudObject->add<HudScript>();
  auto* oldHud = hudObject->add<HudScript_old>();
  GameObject* canvas = world.create("WaveHudCanvas");
  canvas->add<engine::Canvas>();
  GameObject* hudItems = node(world, "WaveHudItems", *canvas, false);
  oldHud->hudItems = hudItems;

  // --- the gunner and his gun ---------------------------------------------------------
  GameObject* gunner = build_wave_gunner(world);
  auto* player = gunner->get<PlayerScript_old>();
  player->hudScript = hud;
  // Replaces the HUDItems object that build_wave_gunner made, so that the player and the old HUD
  // switch the same items, the fire button among them.
  player->HUDItems = hudItems;
  GameObject* gunMuzzle = node(world, "Muzzle", *gunner);
  // 1.2 ahead is twice the 0.6 radius of the gunner's capsule, so a shot starts outside his own
  // collider. As his child, the muzzle turns with him.
  gunMuzzle->transform().set_local_position({0, 1.5f, 1.2f});
  auto* gun = gunner->add<Canon>();
  gun->bulletPrefab = build_rocket_template(world, "WaveBullet", 5);
  gun->mBulletPattern = Constants::Bullet_Pattern::FOLLOW;
  gun->bulletSpeed = 40;
  gun->BulletTransform = gunMuzzle;
  button(world, "WaveFireButton", *hudItems, gun, "Fire");
  oldHud->player = gunner;

  GameObject* result = build_result(world, *canvas, player);
  hud->resultScreen = result;
  oldHud->levelFailComplete = result;

  // --- start positions and the level's handler ----------------------------------------
  GameObject* handlerObject = world.create("LevelSwitchHandler");
  auto* handler = handlerObject->add<LevelSwitchHandler>();
  handler->player = player;
  handler->hud = oldHud;
  // Copied only when a record was loaded, as dereferencing an empty optional is undefined.
  // Otherwise lvlData keeps its default.
  if (record) handler->lvlData = *record;
  GameObject* standAt = world.create("SADStartingPos0");
  GameObject* walkAt = world.create("PABStartingPos0");
  // Only the PAB start is moved, 20 back along z; the SAD start stays where it was created. Each
  // list gets a single point.
  walkAt->transform().set_position({0, 0, -20});
  handler->SADstartingPos = {standAt};
  handler->PABstartingPos = {walkAt};
  // WaveSpawner::run waits for the gunner to become active. Leaving him on here would start the
  // wave without waiting for the drop-off.
  gunner->set_active(false);

  // --- the intro helicopter -------------------------------------------------------------
  GameObject* centre = world.create("BattlefieldCentre");
  centre->transform().set_position(kCentre);
  GameObject* introHeli = world.create("IntroHelicopter");
  // A child of the helicopter, so the camera rides along with it.
  GameObject* introCam = world.create("IntroCamera", &introHeli->transform());
  introCam->add<engine::Camera>();
  auto* intro = introHeli->add<MoveHeli>();
  intro->player = gunner;
  intro->level = handlerObject;
  intro->cam = introCam;
  intro->origin = centre;

  // --- the units, the aircraft and the spawner ------------------------------------------
  GameObject* spawnerObject = world.create("SpawnManager");
  spawnerObject->set_tag("SpawnManager");
  auto* spawner = spawnerObject->add<WaveSpawner>();
  spawner->level = handler;
  spawner->player = player;
  // The position in this list is the unit's kind. The spawner uses the same number for the
  // template, for the record's enemyData and for its test against LMC::COPTER, so reordering the
  // list would pair a template with another kind's data.
  spawner->units = {build_soldier(world), build_commando(world), build_car(world, oldHud, base),
                    build_copter_unit(world), build_tank_unit(world)};
  // The points lie at z 75 to 80, well beyond the base's far edge at z 30, so a car has to cross
  // the field to reach it. The spawner takes them in this order.
  for (Vec3 at : {Vec3{-30, 0, 75}, Vec3{0, 0, 80}, Vec3{30, 0, 75}}) {
    GameObject* point = world.create("SpawnPoint", &spawnerObject->transform());
    point->transform().set_position(at);
    spawner->spawnPoints.emplace_back(point);
  }
  // Lies 80 behind the origin, opposite the spawn points, so a unit sent here has to pass the base
  // and the gunner's side of the field.
  GameObject* exitPoint = world.create("UnitExit");
  exitPoint->transform().set_position({0, 0, -80});
  spawner->exit = exitPoint;
  spawner->aircraft = {aircraft(world, "Plane", {40, 30, 260}, false),
                       aircraft(world, "Helicopter", {-80, 20, 120}, true)};
}

}  // namespace content
