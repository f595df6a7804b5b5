/*
 * Builds a test world for sounds, lights and weather by creating plain objects, hanging engine
 * components and game scripts on them, and filling in the scripts' fields by hand. Each stage
 * called at the bottom of the file fills one part of the world, and the stages share nothing but
 * the world itself. Their order matters in one place: the emitters look up the walker's feet by
 * name, so the walker has to exist first. Audio sources and particle systems are set not to play
 * on awake, so they stay quiet until something starts them.
 */
#include "content/scenes/ambience_yard.h"

#include <string>

#include "combat/adv_footstep_system.h"
#include "combat/blink_script.h"
#include "combat/enable_rain.h"
#include "combat/enable_step_sound_sys.h"
#include "combat/foot_step_vol_randomize.h"
#include "combat/halo_randomize.h"
#include "combat/hanger_ship.h"
#include "combat/heli_lights_blinking.h"
#include "combat/light_blinking.h"
#include "combat/play_door_sound.h"
#include "combat/play_random_announcements.h"
#include "combat/sleeping_tavrik_snore.h"
#include "combat/snow_fall_main_menu.h"
#include "combat/snow_fall_randomize.h"
#include "combat/sound_controller.h"
#include "combat/switch_env.h"
#include "combat/xmas_light_blinking.h"
#include "combat/zombies_sound_change.h"
#include "content/scenes/yard_walker.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/terrain.h"
#include "engine/scene/world.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vec3;

// Each call adds one more source, so an object can carry several: the feet take three and the
// knocker two. The returned pointer is there to be wired into a script's field; the feet and the
// sleepers ignore it, because their scripts are handed no source here.
engine::AudioSource* source(GameObject& g, const char* clip, float length) {
  auto* s = g.add<engine::AudioSource>();
  s->clip = engine::make_clip(clip, length);
  s->play_on_awake = false;
  return s;
}

void ground(engine::World& world) {
  using L = AmbienceYardLayout;
  GameObject* t = world.create("Terrain");
  auto* terrain = t->add<engine::Terrain>();
  terrain->data = std::make_shared<engine::TerrainData>(
      Vec3(L::kTerrainSize, 10, L::kTerrainSize), L::kAlphamapCells, L::kAlphamapCells,
      std::vector<engine::TextureRef>{engine::make_texture("Grass"),
                                      engine::make_texture("Gravel")});
  // Every cell starts with the same mix, and the loop then overwrites the last column, so the fill
  // has to come first.
  terrain->data->fill({0.7f, 0.3f});
  for (int y = 0; y < L::kAlphamapCells; ++y) {
    // Both layers are written so that the two weights still add up to 1. With 10 cells over 100
    // units a cell is 10 wide, so index 9 covers x 90 to 100 and begins where the walker's path
    // ends.
    terrain->data->set_weight(L::kAlphamapCells - 1, y, 0, 0);
    terrain->data->set_weight(L::kAlphamapCells - 1, y, 1, 1);
  }
  t->add<engine::TerrainCollider>()->fit(terrain->data->size());

  GameObject* tiles = world.create("TilesFloor");
  // The box is centred at x -10 and half its height below zero, so its top lies at y 0 and its
  // edge meets the terrain at x 0. kTilesFrom is negative, which is why the size negates it to get
  // a width of 20.
  tiles->transform().set_position({L::kTilesFrom / 2, -0.5f, L::kTerrainSize / 2});
  tiles->add<engine::BoxCollider>()->size = {-L::kTilesFrom, 1, L::kTerrainSize};
  auto mat = engine::Material::create("Tiles");
  mat->set_main_texture(engine::make_texture("Tiles"));
  tiles->add<engine::MeshRenderer>()->set_shared_material(mat);
}

// One name serves for both the texture and the clips: "Grass" gives the texture "Grass" and the
// clips "GrassStep", "GrassJump" and "GrassLand". The names passed in by walker() are the texture
// names used in ground(), and the two places must be kept alike.
TextureGroup group(const char* name) {
  TextureGroup g;
  g.name = name;
  g.textures = {engine::make_texture(name)};
  g.moveClips = {engine::make_clip(std::string(name) + "Step", 0.2f)};
  g.jumpClips = {engine::make_clip(std::string(name) + "Jump", 0.2f)};
  g.landingClips = {engine::make_clip(std::string(name) + "Land", 0.2f)};
  return g;
}

void walker(engine::World& world) {
  GameObject* w = world.create("Walker");
  w->transform().set_position({10, 0.1f, 10});
  auto* cc = w->add<engine::CharacterController>();
  cc->radius = 0.3f;
  cc->height = 1.8f;
  // Half the height of 1.8, which puts the bottom of the capsule at the object's origin. Starting
  // at y 0.1 therefore leaves it just clear of the ground.
  cc->center = {0, 0.9f, 0};
  auto* walk = w->add<YardWalker>();
  walk->from = {10, 0, 10};
  walk->to = {90, 0, 10};
  walk->speed = 2;

  GameObject* feet = world.create("Feet", &w->transform());
  feet->transform().set_local_position({0, 0.5f, 0});
  // The sources are on the object before the footstep system is added, and they are not passed to
  // it; sharing the object is the only link made here.
  for (const char* n : {"FeetA", "FeetB", "FeetC"}) source(*feet, n, 0.2f);
  auto* steps = feet->add<AdvFootstepSystem>();
  StrideToSound stride{"Walk", 0.5f, 3.0f, {group("Grass"), group("Gravel"), group("Tiles")}};
  steps->mapStrideToTextureGroups = {stride};
  steps->defaultMoveClips = {engine::make_clip("DefaultStep", 0.2f)};
}

void lights(engine::World& world) {
  GameObject* lamp = world.create("BlinkingLamp");
  lamp->transform().set_position({0, 4, -5});
  lamp->add<engine::Light>()->intensity = 2;
  lamp->add<LightBlinking>();

  // The two strings are built alike and differ only in their name and the random flag, so their
  // behaviour can be compared directly.
  for (bool random : {false, true}) {
    GameObject* string = world.create(random ? "XmasRandom" : "XmasRunning");
    auto* xmas = string->add<XmasLightBlinking>();
    xmas->random = random;
    xmas->WaitValue = 0.5f;
    for (int i = 0; i < XmasLightBlinking::kMaxLights; ++i) {
      GameObject* bulb = world.create("Bulb" + std::to_string(i), &string->transform());
      // Bulbs stand 0.3 apart, so bulb 4 is at x 1.2. They are appended to Lights in the same
      // order, which keeps the list index in step with the place along the string.
      bulb->transform().set_local_position({0.3f * static_cast<float>(i), 3, 0});
      bulb->add<engine::Light>();
      xmas->Lights.emplace_back(bulb);
    }
  }
  // A running string of a single bulb: it is lit and put out in the same step.
  GameObject* single = world.create("XmasSingle");
  auto* one = single->add<XmasLightBlinking>();
  one->WaitValue = 0.5f;
  GameObject* bulb = world.create("Bulb", &single->transform());
  bulb->add<engine::Light>();
  one->Lights.emplace_back(bulb);
}

void doors(engine::World& world) {
  GameObject* knocker = world.create("Knocker");
  knocker->transform().set_position({0, 1, -20});
  auto* body = knocker->add<engine::Rigidbody>();
  // Without gravity the knocker hovers at y 1, level with the centres of the doors, and moves only
  // when something drives it. The frozen rotation keeps its box square to them.
  body->use_gravity = false;
  body->constraints = engine::RigidbodyConstraints::FreezeRotation;
  knocker->add<engine::BoxCollider>()->size = {0.5f, 0.5f, 0.5f};
  auto* knock = knocker->add<PlayDoorSound>();
  knock->doorSound = source(*knocker, "DoorKnock", 0.6f);
  knock->steelDoor = source(*knocker, "SteelDoorKnock", 0.8f);

  struct Door {
    const char* name;
    const char* tag;
    float x;
  };
  for (const Door& d : {Door{"WoodenDoor", "door", 3}, Door{"SteelDoor", "steelDoor", -3}}) {
    GameObject* door = world.create(d.name);
    door->set_tag(d.tag);
    // The doors stand 3 to either side of the knocker. Taking off half a door's thickness (0.1)
    // and half the knocker's width (0.25) leaves a gap of 2.65 to cross before it touches either
    // one.
    door->transform().set_position({d.x, 1, -20});
    door->add<engine::BoxCollider>()->size = {0.2f, 2, 1};
  }
}

// Far along the yard: helicopter lights, a warning disc, a halo, snow, the menu's snow, a storm for
// the rain levels, the two sets of the first levels and a rocking ship.
void weather(engine::World& world) {
  GameObject* heli = world.create("Heli");
  heli->transform().set_position({50, 10, 80});
  auto* blink = heli->add<HeliLightsBlinking>();
  for (int i = 0; i < 2; ++i) {
    blink->redLights.emplace_back(world.create("RedLight", &heli->transform()));
    blink->blueLights.emplace_back(world.create("BlueLight", &heli->transform()));
  }

  GameObject* disc = world.create("WarningDisc");
  disc->transform().set_position({40, 3, 80});
  disc->add<engine::MeshRenderer>();
  disc->add<BlinkScript>()->BlinkTime = 0.5f;

  GameObject* halo = world.create("Halo");
  halo->add<engine::Light>();
  auto* pulse = halo->add<HaloRandomize>();
  pulse->halo = halo->get<engine::Light>();

  GameObject* snow = world.create("Snow");
  auto* flakes = snow->add<engine::ParticleSystem>();
  flakes->play_on_awake = false;
  auto* mist = world.create("SnowFog", &snow->transform())->add<engine::ParticleSystem>();
  mist->play_on_awake = false;
  mist->emission.rate_over_time = 20;  // outside the routine's 1 to 7, so a draw shows
  auto* randomize = snow->add<SnowFallRandomize>();
  randomize->snow = flakes;
  randomize->fog = mist;

  GameObject* menuSnow = world.create("MenuSnow");
  auto* sheet = menuSnow->add<engine::MeshRenderer>();
  sheet->set_shared_material(engine::Material::create("Snow"));
  menuSnow->add<SnowFallMainMenu>()->rend = sheet;

  GameObject* storm = world.create("RainStorm");
  // The storm starts switched off, and EnableRain sits on an object of its own, so switching the
  // storm does not switch the script.
  storm->set_active(false);
  auto* rain = world.create("Rain")->add<EnableRain>();
  rain->RainStrom = storm;
  // Both entries hold the same level, so the list has two elements but names only level 3.
  rain->RainLevels = {AmbienceYardLayout::kRainLevel, AmbienceYardLayout::kRainLevel};

  auto* env = world.create("Sets")->add<SwitchEnv>();
  struct Set {
    const char* name;
    // A reference to the script's own field, so the assignment in the loop fills in the script
    // itself and not a copy. All four objects start inactive.
    engine::Ref<GameObject>& slot;
  };
  for (const Set& set :
       {Set{"ExteriorCam", env->exteriorCam}, Set{"InteriorCam", env->interiorCam},
        Set{"ExteriorEnv", env->exteriorEnv}, Set{"InteriorEnv", env->interiorEnv}}) {
    GameObject* g = world.create(set.name);
    g->set_active(false);
    set.slot = g;
  }

  GameObject* ship = world.create("Ship");
  ship->transform().set_position({60, 2, 90});
  ship->add<HangerShip>();
}

// The yard's sound emitters: a loudspeaker, ten sleepers, a groaning zombie, a walk pad, and the
// footstep switch of the walker's level.
void emitters(engine::World& world) {
  GameObject* speaker = world.create("Speaker");
  auto* announcer = speaker->add<PlayRandomAnnouncements>();
  announcer->audioSource = source(*speaker, "Announcement", 1);
  for (const char* clip : {"Announcement1", "Announcement2", "Announcement3"})
    announcer->announcements.push_back(engine::make_clip(clip, 1));
  // A loudspeaker with nothing to announce; its source holds a clip of its own.
  GameObject* mute = world.create("SilentSpeaker");
  mute->add<PlayRandomAnnouncements>()->audioSource = source(*mute, "SilentSpeakerHum", 1);

  for (int i = 0; i < AmbienceYardLayout::kSleepers; ++i) {
    GameObject* sleeper = world.create("Sleeper" + std::to_string(i));
    // As with the feet, the source goes on before the script and is not handed to it.
    source(*sleeper, "Snore", 2);
    sleeper->add<SleepingTavrikSnore>();
  }

  GameObject* zombie = world.create("Zombie");
  zombie->add<ZombiesSoundChange>()->source = source(*zombie, "Groan", 2);

  GameObject* pad = world.create("WalkPad");
  // The pad is 1 high, so its underside is at y 0.1. In x and z it reaches from 9 to 11, which
  // takes in the walker's starting point at 10, 10.
  pad->transform().set_position({10, 0.6f, 10});  // clear of the ground below
  auto* volume = pad->add<engine::BoxCollider>();
  volume->size = {2, 1, 2};
  // A trigger reports the walker without blocking his way.
  volume->is_trigger = true;
  pad->add<SoundController>()->walkSound = source(*pad, "PadStep", 0.3f);

  auto* steps = world.create("StepSwitch")->add<enableStepSoundSys>();
  steps->level = {AmbienceYardLayout::kRainLevel, AmbienceYardLayout::kRainLevel};
  GameObject* quiet = world.create("QuietSteps");
  quiet->set_active(false);
  steps->onSteps = {quiet};
  // Relies on walker() having created "Feet". The walker's own feet are the set in offSteps, while
  // onSteps holds the inactive "QuietSteps" object.
  steps->offSteps = {world.find("Feet")};
  world.find("Feet")->add<FootStepVolRandomize>();
}

}  // namespace

void build_ambience_yard(engine::World& world) {
  ground(world);
  walker(world);
  lights(world);
  doors(world);
  weather(world);
  // Must stay after walker(), because it looks up "Feet" and adds a component to what it finds.
  emitters(world);
}

}  // namespace content
