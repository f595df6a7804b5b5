/*
 * Builds the gun equipment on a hero that already exists and makes separate pick-up objects for a
 * level. The hero-side function hangs the gun models and the shooter under the hand and the sound
 * sources under the hero, then adds the scripts and hands them references to those parts. The gun
 * models start inactive and GunFire and PlayerFiring start disabled. A pick-up carries only a tag,
 * a trigger box and a renderer.
 */
#include "content/templates/tap_gun.h"

#include "combat/agent_firing.h"
#include "combat/check_point_guns.h"
#include "combat/gun_enable.h"
#include "combat/gun_fire.h"
#include "combat/player_firing.h"
#include "combat/player_shooting.h"
#include "content/layers.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace content {

namespace {

using engine::GameObject;

// Making each piece here puts it on the player parts layer as well as under its parent.
GameObject* part(engine::World& world, GameObject& parent, const char* name) {
  GameObject* g = world.create(name, &parent.transform());
  g->set_layer(kPlayerPartsLayer);
  return g;
}

engine::AudioSource* sound(GameObject& g, const char* clip, float length) {
  auto* s = g.add<engine::AudioSource>();
  s->clip = engine::make_clip(clip, length);
  s->play_on_awake = false;
  return s;
}

}  // namespace

void add_tap_gun(engine::World& world, GameObject& hero, GameObject& hand) {
  GameObject* model = part(world, hand, "TapGun");
  model->add<engine::MeshRenderer>();
  model->set_active(false);

  GameObject* shooter = part(world, hand, "Shooter");
  shooter->transform().set_local_position({0, 0, 0.4f});
  auto* flash = shooter->add<engine::ParticleSystem>();
  flash->play_on_awake = false;
  flash->loop = false;
  shooter->add<engine::LineRenderer>()->set_enabled(false);
  shooter->add<engine::Light>()->set_enabled(false);
  sound(*shooter, "Laser", 0.1f);
  shooter->add<PlayerShooting>();

  GameObject* shot = part(world, hero, "GunSound");
  shot->set_tag("GunSound");
  sound(*shot, "GunShot", 0.2f);
  GameObject* reload = part(world, hero, "ReloadSound");
  reload->set_tag("ReloadSound");
  sound(*reload, "Reload", 0.2f);

  auto* gun = hero.add<GunFire>();
  gun->Gun = model;
  // Starts disabled because GunEnable, which receives this reference below, decides by level
  // whether it runs.
  gun->set_enabled(false);
  hero.add<PlayerFiring>()->set_enabled(false);
  auto* enable = hero.add<GunEnable>();
  enable->MinimumGunLevel = TapGunTuning::minimumGunLevel;
  enable->GunModule = gun;

  auto* picker = hero.add<AgentFiring>();
  picker->gunLoadSound = sound(*part(world, hero, "GunLoad"), "GunLoad", 0.5f);
  picker->HolyEffect = world.create_template("PickFlash");

  GameObject* guns = part(world, hand, "CheckPointGuns");
  auto* models = guns->add<CheckPointGuns>();
  // Slots and names are parallel arrays: index 0 pairs Gun1 with "Gun1", index 4 pairs Gun5 with
  // "Gun5". A sixth model needs an entry in both and a higher loop bound.
  engine::Ref<GameObject>* slots[] = {&models->Gun1, &models->Gun2, &models->Gun3, &models->Gun4,
                                      &models->Gun5};
  const char* names[] = {"Gun1", "Gun2", "Gun3", "Gun4", "Gun5"};
  for (int i = 0; i < 5; ++i) {
    GameObject* g = part(world, *guns, names[i]);
    g->add<engine::MeshRenderer>();
    g->set_active(false);
    *slots[i] = g;
  }
}

GameObject* add_gun_pickup(engine::World& world, const char* name, const char* tag, float x,
                           float z) {
  GameObject* g = world.create(name);
  g->set_tag(tag);
  g->set_layer(kPickupLayer);
  g->transform().set_position({x, 0, z});
  auto* box = g->add<engine::BoxCollider>();
  box->is_trigger = true;
  box->size = {0.8f, 1, 0.8f};
  // Half the box height of 1, so the trigger spans y 0 to 1 and rests on the object's origin.
  box->center = {0, 0.5f, 0};
  g->add<engine::MeshRenderer>();
  return g;
}

}  // namespace content
