#include "content/scenes/quorvale.h"

#include <string>

#include "combat/day_night_cycle.h"
#include "combat/health_controller.h"
#include "content/layers.h"
#include "content/scenes/compound_map.h"
#include "content/scenes/heat_meter_hud.h"
#include "content/scenes/quorvale_doors.h"
#include "content/scenes/quorvale_endings.h"
#include "content/scenes/quorvale_hud.h"
#include "content/scenes/quorvale_props.h"
#include "content/scenes/quorvale_rides.h"
#include "content/scenes/quorvale_story.h"
#include "content/scenes/quorvale_tutorial.h"
#include "content/templates/bystander.h"
#include "content/templates/firing_guard.h"
#include "content/templates/guard.h"
#include "content/templates/hero.h"
#include "content/templates/locked_door.h"
#include "core/constants.h"
#include "enemies/ai_controller.h"
#include "enemies/cool_down.h"
#include "engine/audio/audio_source.h"
#include "engine/kits/mini_map.h"
#include "engine/kits/sky.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/service.h"
#include "engine/scene/world.h"
#include "engine/ui/sprite_renderer.h"
#include "engine/ui/text_mesh.h"
#include "level_content/bonus.h"
#include "level_content/done_laser_blinking.h"
#include "level_content/dragon_head.h"
#include "level_content/drop_tiles.h"
#include "level_content/electric_fence.h"
#include "level_content/enable_escape_check_point_type.h"
#include "level_content/fire_collision.h"
#include "level_content/locked_door_placement.h"
#include "level_content/pendulum_oscilation.h"
#include "level_content/spike_tiles.h"
#include "level_content/tile_movement.h"
#include "level_flow/hint_desc.h"
#include "level_flow/hints_serial_activation.h"
#include "level_flow/tavrik_spawn_manager.h"
#include "player/follow.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vec3;

constexpr int kTrapKinds = 8;        // trap template ids 0..7
constexpr float kBallHeight = 0.9f;  // from a ball's pivot on the floor to its centre
constexpr int kLightKinds = 2;       // a warm ceiling lamp and a cold flood light
constexpr int kFireKinds = 1;
constexpr int kGuardKinds = 3;  // the rod guard, a sturdier second one and the gunner
constexpr int kBystanderKinds = 1;
const char* const kFloorImages[] = {"FloorGround", "FloorFirst", "FloorSecond"};
const char* const kEnemyTextures[] = {"GuardTargeted", "GuardTargetedRed"};
struct Track {
  const char* name;
  float length;
};
const Track kMusic[] = {{"LevelMusicCalm", 95}, {"LevelMusicTense", 110}, {"LevelMusicNight", 120}};

// Templates outlive scenes, so the scene makes them once per world and keeps
// them here for every later build (a retry reloads the scene).
struct QuorvaleTemplates : engine::Service {
  bool built = false;
  Ref<GameObject> hero, rig, bystander, wife;
  std::vector<Ref<GameObject>> guards, traps, lights, fire;
  Ref<GameObject> hammer, wrench, bat, knife, gameComplete, key, cash, firstAid, food, gun,
      wrongKey, lever, teleport, wallText, computerRoom, gasCylinder, timeBomb, diamond, card;
  Ref<GameObject> cctv, sniper, searchLight, laser, spiderWeb, electricFence, invisibleLaser, fence,
      holyEffect;
};

GameObject* trigger_template(engine::World& world, const char* name, const char* tag,
                             float radius = 0.6f) {
  GameObject* t = world.create_template(name);
  t->set_tag(tag);
  t->set_layer(kPickupLayer);
  auto* s = t->add<engine::SphereCollider>();
  s->is_trigger = true;
  s->radius = radius;
  s->center = {0, 0.5f, 0};
  return t;
}

GameObject* bonus_template(engine::World& world, const char* name, const char* tag,
                           Bonus::BonusType type, int value) {
  GameObject* t = trigger_template(world, name, tag);
  auto* b = t->add<Bonus>();
  b->bonusType = type;
  b->value = value;
  return t;
}

// Each trap's hurting part carries its own trigger: contacts reach only the
// components on the collider's own object, so a spike, flame or ball without
// one would never touch the hero.
engine::BoxCollider* trap_box(GameObject& g, Vec3 size, Vec3 center) {
  auto* box = g.add<engine::BoxCollider>();
  box->is_trigger = true;
  box->size = size;
  box->center = center;
  return box;
}

GameObject* trap_template(engine::World& world, int id) {
  GameObject* t = world.create_template("Trap" + std::to_string(id));
  t->set_tag(Constants::Enemy_Fire);
  trap_box(*t, {2, 1, 2}, {0, 0, 0});
  auto child = [&](const char* n, Vec3 at) {
    GameObject* c = world.create(n, &t->transform());
    c->transform().set_local_position(at);
    return c;
  };
  // A ball on a rod from its pivot on the floor: turning the pivot swings it
  // across the way.
  auto ball = [](GameObject& pivot) {
    auto* s = pivot.add<engine::SphereCollider>();
    s->is_trigger = true;
    s->radius = 0.5f;
    s->center = {0, kBallHeight, 0};
    pivot.add<pendulum_oscilation>();
  };
  switch (id) {
    case 0:
      t->add<engine::ParticleSystem>()->emission.rate_over_time = 10;
      t->add<fire_collision>();
      break;
    case 1:
      // Four tiles in a square; each sinks below the floor and rises through it.
      for (int i = 0; i < 4; ++i) {
        GameObject* tile = child("SpikeTile", {i % 2 ? 0.5f : -0.5f, 0, i < 2 ? -0.5f : 0.5f});
        trap_box(*tile, {1, 1, 1}, {0, -0.6f, 0});
        tile->add<spike_tiles>();
      }
      break;
    case 2:
      t->get<engine::BoxCollider>()->set_enabled(false);
      ball(*t);
      break;
    case 3:
      // Two heads side by side, each breathing its flame across the way.
      for (int i = 0; i < 2; ++i) {
        GameObject* head = child("DragonHead", {i ? 0.5f : -0.5f, 0, 0});
        trap_box(*head, {1, 1.5f, 2}, {0, 0.75f, 0});
        head->add<engine::ParticleSystem>()->emission.rate_over_time = 30;
        head->add<dragon_head>();
      }
      break;
    case 5:
      trap_box(*child("Tile", {0, 0, 0}), {2, 0.3f, 2}, {0, 0.15f, 0})
          ->game_object()
          .add<TileMovement>();
      break;
    case 6:
      // A row of balls along the way, each swinging across it.
      for (int i = 0; i < 3; ++i) ball(*child("Ball", {0, 0, 2.f * (i - 1)}));
      break;
    case 7: {
      trap_box(*child("Tile", {0, 0, 0}), {2, 0.3f, 2}, {0, 0.15f, 0})
          ->game_object()
          .add<TileMovement>();
      t->add<drop_tiles>();
      // The slab that falls away: a trigger, so it drops through the floor
      // rather than land on whoever stood on it.
      GameObject* slab = child("drop_tile", {0, -0.1f, 0});
      trap_box(*slab, {2, 0.1f, 2}, {0, 0, 0});
      slab->add<engine::Rigidbody>()->constraints = engine::RigidbodyConstraints::FreezeAll;
      break;
    }
    default:
      break;
  }
  return t;
}

// A beam across the way; the electric fence is one that only stands there
// (its tag is what hurts), so it does not blink.
GameObject* laser_template(engine::World& world, const char* name, const char* tag,
                           bool blinks = true) {
  GameObject* t = world.create_template(name);
  t->set_tag(tag);
  t->set_layer(kPickupLayer);
  auto* box = t->add<engine::BoxCollider>();
  box->is_trigger = true;
  box->size = {2, 1.5f, 0.1f};
  box->center = {0, 0.75f, 0};
  // The beam is seen by its renderer and glow; the blink switches them.
  t->add<engine::MeshRenderer>();
  t->add<engine::Light>()->color = engine::Color{1, 0.1f, 0.1f, 1};
  if (!blinks) return t;
  auto* blink = t->add<DoneLaserBlinking>();
  blink->onTime = 2;
  blink->offTime = 1;
  return t;
}

QuorvaleTemplates& templates(engine::World& world) {
  QuorvaleTemplates& k = world.service<QuorvaleTemplates>();
  if (k.built) return k;
  k.built = true;
  k.hero = build_hero_template(world);
  k.rig = build_camera_rig_template(world);
  for (int i = 0; i < kGuardKinds; ++i) {
    GameObject* g = i == 2 ? build_firing_guard_template(world) : build_guard_template(world);
    if (i == 1) {
      g->set_name("GuardHeavy");
      if (auto* h = g->get<HealthController>()) h->health = GuardTuning::health * 1.5f;
    }
    k.guards.emplace_back(g);
  }
  k.bystander = build_bystander_template(world);
  k.wife = build_wife_template(world);
  for (int i = 0; i < kTrapKinds; ++i) k.traps.emplace_back(trap_template(world, i));
  for (int i = 0; i < kLightKinds; ++i) {
    GameObject* l = world.create_template(i == 0 ? "CeilingLamp" : "FloodLight");
    auto* light = l->add<engine::Light>();
    light->color = i == 0 ? engine::Color{1, 0.9f, 0.7f, 1} : engine::Color{0.8f, 0.9f, 1, 1};
    light->range = i == 0 ? 8.f : 20.f;
    k.lights.emplace_back(l);
  }
  k.fire.emplace_back(trigger_template(world, "Fire", "Fire", 1.0f));

  k.hammer = trigger_template(world, "Hammer", Constants::MORLUN_TAG_HAMMER_Prop.c_str());
  k.wrench = trigger_template(world, "Wrench", Constants::MORLUN_TAG_Wrench.c_str());
  k.bat = trigger_template(world, "Bat", Constants::MORLUN_TAG_Bat_Prop.c_str());
  k.knife = trigger_template(world, "Knife", "knife");
  k.gameComplete = trigger_template(world, "GameComplete", "GameComplete");
  k.key = trigger_template(world, "Key", "Key");
  k.cash = bonus_template(world, "Cash", "Cash", Bonus::BonusType::CASH, 50);
  k.firstAid = bonus_template(world, "FirstAid", "FirstAid", Bonus::BonusType::HEALTH, 20);
  k.food = bonus_template(world, "Food", "Food", Bonus::BonusType::HEALTH, 10);
  k.gun = trigger_template(world, "Gun", "Gun");
  k.wrongKey = trigger_template(world, "WrongKey", "WrongKey");
  k.lever = trigger_template(world, "Lever", "Lever");
  k.teleport = trigger_template(world, "TelePort", "TelePortThing");
  k.card = trigger_template(world, "LaserCard", "LaserCard");
  k.computerRoom = trigger_template(world, "ComputerRoom", "ComputerRoom", 1.5f);
  k.gasCylinder = trigger_template(world, "GasCylinder", "GasCylinder");
  k.timeBomb = trigger_template(world, "TimeBomb", "TimeBomb");
  k.diamond = trigger_template(world, "Diamond", "Diamond");
  {
    GameObject* t = world.create_template("TextOnWall");
    t->add<engine::TextMesh>();
    k.wallText = t;
  }
  k.cctv = trigger_template(world, "CCTVCamera", "CCTVLight", 2.0f);
  k.sniper = world.create_template("Sniper");
  k.searchLight = trigger_template(world, "SearchLight", "CCTVLight", 2.0f);
  k.laser = laser_template(world, "LaserFence", "LaserFence");
  k.spiderWeb = laser_template(world, "SpiderWeb", "LaserFence");
  k.invisibleLaser = laser_template(world, "InvisibleLaserFence", "LaserFence");
  k.electricFence = laser_template(world, "ElectricFence", "ElectricFence", false);
  k.electricFence->add<ElectricFence>();
  k.fence = world.create_template("Fence");
  k.fence->add<engine::BoxCollider>()->size = {2, 2, 0.2f};
  k.holyEffect = world.create_template("HolyEffect");
  return k;
}

}  // namespace

LevelTemplateCounts quorvale_template_counts() {
  LevelTemplateCounts c;
  c.guards = kGuardKinds;
  c.civilians = kBystanderKinds;
  c.hurdles = kTrapKinds;
  c.lights = kLightKinds;
  c.fire = kFireKinds;
  c.floorImages = static_cast<int>(std::size(kFloorImages));
  c.enemyTextures = static_cast<int>(std::size(kEnemyTextures));
  c.music = static_cast<int>(std::size(kMusic));
  c.hints = kQuorvaleHintObjects;
  // The compound map's 97 x 31 squares of 2 m, from a little below the floor
  // to well above the walls (markers such as cameras hang high).
  c.area = {engine::Vec3(0, -10, 0),
            engine::Vec3(97 * content::CompoundMap::kCell, 30, 31 * content::CompoundMap::kCell)};
  return c;
}

void build_quorvale(engine::World& world) {
  QuorvaleTemplates& k = templates(world);

  // --- the compound and its navigation mesh (the bake is cached per geometry) ---
  std::string error;
  if (std::optional<CompoundMap> map = load_compound_map(world, error)) {
    build_compound(world, *map);
    build_quorvale_gallery(world);
    world.service<engine::NavMesh>().bake(world);
  } else {
    world.log().error("Quorvale: " + error);
  }

  // --- the hero, the camera rig, the heat meter, the kill hub ------------------
  GameObject* rigCopy = nullptr;
  GameObject* hero = spawn_hero_with_rig(world, *k.hero, *k.rig);
  if (hero) {
    attach_heat_meter(world, *hero);
    // The partner walks after this point, a step behind the hero.
    GameObject* follow = world.create("PartnerFollowPoint", &hero->transform());
    follow->set_tag("PlayerTank");
    follow->transform().set_local_position({0, 0, -0.8f});
    if (auto* f = world.find_object_of_type<Follow>()) rigCopy = &f->game_object();
  }
  build_kill_hub(world);

  // --- checkpoint, hints, second camera, floor indicator, music ------------------
  GameObject* checkpoint = world.create("EscapeCheckPoint");
  checkpoint->set_tag(Constants::MORLUN_TAG_ESCAPE_CHECKPOINT);
  checkpoint->set_layer(kPickupLayer);
  auto* cpBox = checkpoint->add<engine::BoxCollider>();
  cpBox->is_trigger = true;
  cpBox->size = {2, 2, 2};
  cpBox->center = {0, 1, 0};
  checkpoint->add<EnableEscapeCheckPointType>();

  std::vector<Ref<HintDesc>> hints;
  for (int i = 0; i < kQuorvaleHintObjects; ++i) {
    GameObject* h = world.create("Hint" + std::to_string(i));
    h->set_tag("Hint");
    h->set_layer(kPickupLayer);
    auto* s = h->add<engine::SphereCollider>();
    s->is_trigger = true;
    s->radius = 0.7f;
    h->add<engine::MiniMapItem>()->icon = "Hint";
    hints.emplace_back(h->add<HintDesc>());
    // The hint sequence shows each one when its turn comes.
    h->set_active(false);
  }

  GameObject* secondCamera = world.create("SecondCamera");
  GameObject* floorIndicator = world.create("FloorIndicator");
  auto* top = floorIndicator->add<engine::SpriteRenderer>();
  GameObject* music = world.create("LevelMusic");
  auto* musicSource = music->add<engine::AudioSource>();
  musicSource->loop = true;
  musicSource->play_on_awake = false;

  // The sky: the builder's day-night step sets its hour once; it does not run by itself.
  GameObject* sky = world.create("Sky");
  sky->add<engine::SkyManager>()->set_update_enabled(false);
  auto* dayNight = sky->add<DayNightCycle>();
  dayNight->skyManager = sky->get<engine::SkyManager>();

  // --- the builder ----------------------------------------------------------------
  GameObject* builderObject = world.create("SpawnManager");
  builderObject->set_tag(Constants::T_SPAWNMANAGER);
  auto* b = builderObject->add<TavrikSpawnManager>();
  b->enemyPrefabs = k.guards;
  b->civilianPrefabs = {k.bystander};
  b->wifePrefab = k.wife;
  b->hurdlesPrefabs = k.traps;
  b->Lights = k.lights;
  b->FireStuff = k.fire;
  b->PopUpDes = hints;
  for (const char* img : kFloorImages) b->topImages.emplace_back(img);
  for (const char* tex : kEnemyTextures) b->EnemiesTexture.push_back(engine::make_texture(tex));
  for (const Track& t : kMusic) b->BGMusic.push_back(engine::make_clip(t.name, t.length));
  b->civilianTexture = engine::make_texture("Civilian");
  b->playerMaterial = engine::Material::create("PlayerMaterial");
  b->HolyEffect = k.holyEffect;
  b->BGMusicAudioSrc = musicSource;
  b->dayNight = dayNight;
  b->topRenderer = top;
  b->SecondCamera = secondCamera;
  b->escapeCheckPoint = checkpoint;
  b->PlayerCamera = rigCopy;
  b->CCTVCamera = k.cctv;
  b->Sniper = k.sniper;
  b->SearchLight = k.searchLight;
  b->LaserFence = k.laser;
  b->SpiderWeb = k.spiderWeb;
  b->ElectricFence = k.electricFence;
  b->InvisibleLaserFence = k.invisibleLaser;
  b->SimpleFence = k.fence;
  b->Hammer = k.hammer;
  b->Wrench = k.wrench;
  b->Bat = k.bat;
  b->Knife = k.knife;
  b->GameComp = k.gameComplete;
  b->KeyPrefab = k.key;
  b->CashPrefab = k.cash;
  b->firstAidPrefab = k.firstAid;
  b->foodItemPrefab = k.food;
  b->GunPrefab = k.gun;
  b->WrongKeyPrefab = k.wrongKey;
  b->Lever = k.lever;
  b->TelePort = k.teleport;
  b->TextMeshOnWall = k.wallText;
  b->computerRoom = k.computerRoom;
  b->GasCylinder = k.gasCylinder;
  b->TimeBomb = k.timeBomb;
  b->Diamond = k.diamond;
  b->Card = k.card;
  // Only the survival spawning reads it: guards are sent from the start.
  b->survival_mode_started = true;

  // --- the locked door a level may ask for ------------------------------------------
  GameObject* door = build_locked_door(world);
  door->set_active(false);
  GameObject* doors = world.create("LockedDoors");
  doors->add<LockedDoorPlacement>()->door = door;

  // --- the HUD (its hint sequence walks the same hint objects) ---------------------
  build_quorvale_hud(world);
  if (auto* heat = world.find_object_of_type<CoolDown>())
    if (GameObject* canvas = world.find("HUDCanvas")) build_heat_meter_hud(world, *canvas, *heat);
  for (auto* seq : world.find_objects_of_type<HintsSerialActivation>(true))
    if (seq->Hints.empty()) seq->Hints = hints;
  if (hero) build_quorvale_tutorial(world, *hero);

  // --- the scripted endings a level may carry (they call the HUD) --------------------
  if (hero && rigCopy) build_quorvale_endings(world, *hero, *rigCopy, *checkpoint);

  // --- the panels the props open -----------------------------------------------------
  if (hero) build_quorvale_props(world, *hero);
  // --- the doors and props of the level's wing that want a key, tool or code ----------
  build_quorvale_doors(world);
  // --- the lifts, escalator, ladder and crates that move the hero ---------------------
  if (hero) build_quorvale_rides(world, *hero);
  // --- the story sequences of the levels that tell one -------------------------------
  if (hero) build_quorvale_story(world, *hero);
}

}  // namespace content
