#include "content/scenes/ambience_yard.h"

#include <string>

#include "combat/adv_footstep_system.h"
#include "combat/light_blinking.h"
#include "combat/play_door_sound.h"
#include "combat/xmas_light_blinking.h"
#include "content/scenes/yard_walker.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/render/terrain.h"
#include "engine/scene/world.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vec3;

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
  terrain->data->fill({0.7f, 0.3f});
  for (int y = 0; y < L::kAlphamapCells; ++y) {
    terrain->data->set_weight(L::kAlphamapCells - 1, y, 0, 0);
    terrain->data->set_weight(L::kAlphamapCells - 1, y, 1, 1);
  }
  t->add<engine::TerrainCollider>()->fit(terrain->data->size());

  GameObject* tiles = world.create("TilesFloor");
  tiles->transform().set_position({L::kTilesFrom / 2, -0.5f, L::kTerrainSize / 2});
  tiles->add<engine::BoxCollider>()->size = {-L::kTilesFrom, 1, L::kTerrainSize};
  auto mat = engine::Material::create("Tiles");
  mat->set_main_texture(engine::make_texture("Tiles"));
  tiles->add<engine::MeshRenderer>()->set_shared_material(mat);
}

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
  cc->center = {0, 0.9f, 0};
  auto* walk = w->add<YardWalker>();
  walk->from = {10, 0, 10};
  walk->to = {90, 0, 10};
  walk->speed = 2;

  GameObject* feet = world.create("Feet", &w->transform());
  feet->transform().set_local_position({0, 0.5f, 0});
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

  for (bool random : {false, true}) {
    GameObject* string = world.create(random ? "XmasRandom" : "XmasRunning");
    auto* xmas = string->add<XmasLightBlinking>();
    xmas->random = random;
    xmas->WaitValue = 0.5f;
    for (int i = 0; i < XmasLightBlinking::kMaxLights; ++i) {
      GameObject* bulb = world.create("Bulb" + std::to_string(i), &string->transform());
      bulb->transform().set_local_position({0.3f * static_cast<float>(i), 3, 0});
      bulb->add<engine::Light>();
      xmas->Lights.emplace_back(bulb);
    }
  }
}

void doors(engine::World& world) {
  GameObject* knocker = world.create("Knocker");
  knocker->transform().set_position({0, 1, -20});
  auto* body = knocker->add<engine::Rigidbody>();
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
    door->transform().set_position({d.x, 1, -20});
    door->add<engine::BoxCollider>()->size = {0.2f, 2, 1};
  }
}

}  // namespace

void build_ambience_yard(engine::World& world) {
  ground(world);
  walker(world);
  lights(world);
  doors(world);
}

}  // namespace content
