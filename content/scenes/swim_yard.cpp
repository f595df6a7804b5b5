#include "content/scenes/swim_yard.h"

#include "combat/broken_screen.h"
#include "combat/disable_particle_distance.h"
#include "combat/fog.h"
#include "combat/mipmap2.h"
#include "combat/set_particle_sorting_layer.h"
#include "combat/sun.h"
#include "combat/water_flip_normals.h"
#include "combat/water_wave.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "player/camera_water_fog.h"
#include "player/character_3rd_person.h"
#include "player/character_camera.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vec3;
using L = SwimYardLayout;

GameObject* block(engine::World& world, const char* name, Vec3 centre, Vec3 size) {
  GameObject* g = world.create(name);
  g->transform().set_position(centre);
  g->add<engine::BoxCollider>()->size = size;
  return g;
}

// The camera's other companions: a sun that keeps its offset, bubbles that run only near the
// camera, pool tiles whose textures get a mip-map bias, and two broken screens by the far bank.
void effects(engine::World& world, GameObject& cam) {
  GameObject* sun = world.create("Sun");
  sun->transform().set_position({50, 80, 50});
  sun->add<Sun>()->relativeCamera = &cam;

  GameObject* bubbles = world.create("Bubbles");
  bubbles->transform().set_position({0, -3, 15});
  bubbles->add<engine::ParticleSystem>()->play_on_awake = false;
  bubbles->add<DisableParticleDistance>()->distance = L::kBubblesSeenWithin;

  GameObject* tiles = world.create("PoolTiles");
  tiles->transform().set_position({0, L::kPoolFloor, 15});
  auto tileMaterial = engine::Material::create("PoolTiles");
  tileMaterial->set_main_texture(engine::make_texture("PoolTiles"));
  tileMaterial->set_texture(mipmap2::kBumpMap, engine::make_texture("PoolTilesBump"));
  tiles->add<engine::MeshRenderer>()->set_shared_material(tileMaterial);
  tiles->add<mipmap2>();

  auto screenMaterial = engine::Material::create("Screen");
  screenMaterial->set_main_texture(engine::make_texture("Static"));
  for (float x : {-2.0f, 2.0f}) {
    GameObject* screen = world.create("BrokenScreen");
    screen->transform().set_position({x, 2, 24});
    screen->add<engine::MeshRenderer>()->set_shared_material(screenMaterial);
    screen->add<BrokenScreen>();
  }
}

}  // namespace

void build_swim_yard(engine::World& world) {
  // Dry ground before the pool, the pool's bottom, and the far bank as the ledge.
  block(world, "Ground", {0, -0.5f, 0}, {40, 1, 20});
  block(world, "PoolBottom", {0, L::kPoolFloor - 0.5f, 15}, {10, 1, 10});
  block(world, "FarBank", {0, L::kLedgeHeight / 2 - 2, 25}, {40, L::kLedgeHeight + 4, 10});
  block(world, "Wall", {-6, 2, -3}, {1, 4, 10});

  // The water is its surface: a thin trigger sheet that rays from below meet when they ask for
  // triggers; ground, ledge and sight rays pass through it.
  GameObject* water = block(world, "Water", {0, -0.05f, 15}, {10, 0.1f, 10});
  water->set_tag("Water");
  water->get<engine::BoxCollider>()->is_trigger = true;
  // The drawn surface is its own child, so turning it over leaves the volume alone.
  GameObject* surface = world.create("WaterSurface", &water->transform());
  surface->add<engine::MeshFilter>()->set_mesh(engine::Mesh::make_plane(10, 10));
  surface->add<engine::MeshRenderer>();
  surface->add<WaterFlipNormals>();
  surface->add<WaterWave>();

  // Both within reach of a swimmer standing at (3, 0, -3), neither under his capsule.
  for (float x : {3.5f, 3.9f}) {
    GameObject* sword = world.create("Sword");
    sword->set_tag("Sword");
    sword->transform().set_position({x, 0.1f, -3});
    auto* body = sword->add<engine::Rigidbody>();
    body->is_kinematic = true;
    sword->add<engine::BoxCollider>()->size = {0.1f, 0.05f, 0.9f};
  }

  GameObject* swimmer = world.create("Swimmer");
  swimmer->transform().set_position({0, 0, -3});
  auto* anim = swimmer->add<engine::Animator>();
  anim->set_controller("swimmer.json");
  auto* body = swimmer->add<engine::Rigidbody>();
  body->constraints = engine::RigidbodyConstraints::FreezeRotation;
  auto* capsule = swimmer->add<engine::CapsuleCollider>();
  capsule->radius = 0.3f;
  capsule->height = 1.8f;
  capsule->center = {0, 0.9f, 0};
  GameObject* hips = world.create("Hips", &swimmer->transform());
  hips->transform().set_local_position({0, 1, 0});
  GameObject* hand = world.create("RightHand", &hips->transform());
  hand->transform().set_local_position({0.3f, 0.4f, 0.3f});

  GameObject* cam = world.create("Camera");
  cam->set_tag("MainCamera");
  cam->add<engine::Camera>();
  auto* follow = cam->add<CharacterCamera>();
  follow->character = swimmer;
  follow->targetDistance = follow->currentDistance = 4;
  auto* fog = cam->add<CameraWaterFog>();
  fog->outSideState = {{0.6f, 0.7f, 0.8f, 1}, {0.5f, 0.5f, 0.5f, 1}, 20, 300};
  fog->underwaterState = {{0.0f, 0.2f, 0.3f, 1}, {0.1f, 0.2f, 0.3f, 1}, 0, 15};

  // A bank of mist over the pool that fades round the camera.
  GameObject* mist = world.create("Mist");
  mist->transform().set_position({0, 1, 15});
  auto* particles = mist->add<engine::ParticleSystem>();
  particles->play_on_awake = false;
  particles->max_particles = 2000;
  mist->add<Fog>()->relativeCamera = cam;
  mist->add<SetParticleSortingLayer>()->sortingLayerName = "Foreground";
  effects(world, *cam);

  auto* character = swimmer->add<Character3rdPerson>();
  character->relativeCamera = cam;
}

}  // namespace content
