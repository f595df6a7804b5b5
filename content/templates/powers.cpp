/*
 * Wires the HUD's powers, the pooled effects, the vaults and the barrels out of components,
 * without running any of their behaviour. The helpers at the top build bodies, sounds and
 * templates; add_powers and add_effect_pools hand those templates, the hero and the HUD parts to
 * the scripts as plain pointers. The hero and the HUD must therefore exist first and stay alive as
 * long as the scripts use them. The vault and barrel builders place one object for each call.
 */
#include "content/templates/powers.h"

#include "combat/air_strike_bomb.h"
#include "combat/air_strike_script.h"
#include "combat/blood_splat_script.h"
#include "combat/destroy_bullet.h"
#include "combat/explode_barrels.h"
#include "combat/explosion_script.h"
#include "combat/explosion_timer.h"
#include "combat/fire_effect_particle_script.h"
#include "combat/gas_cylinder_script.h"
#include "combat/gernade_script.h"
#include "combat/health_controller.h"
#include "combat/mine_item_script.h"
#include "combat/player_health_controller.h"
#include "combat/pool_handler.h"
#include "combat/power_mine_script.h"
#include "content/layers.h"
#include "content/scenes/scene_ui.h"
#include "engine/audio/audio_source.h"
#include "engine/kits/mesh_breaker.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text_mesh.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vec3;

// Held still by constraints and not by is_kinematic, because the guards' kinematic bodies would
// not meet another kinematic one.
engine::Rigidbody* frozenBody(GameObject& g) {
  auto* body = g.add<engine::Rigidbody>();
  body->use_gravity = false;
  body->constraints = engine::RigidbodyConstraints::FreezeAll;
  return body;
}

// With play_on_awake off the clip waits for a script to play it. The pointer is returned for
// scripts that keep their own reference to the source.
engine::AudioSource* source(GameObject& g, const char* clip, float length) {
  auto* s = g.add<engine::AudioSource>();
  s->clip = engine::make_clip(clip, length);
  s->play_on_awake = false;
  return s;
}

// One `life` sets both the particles' duration and the script's timeOut, so the two stay equal: 2
// gives 2 and 2. explosionScript, with a small e, is a different type from the ExplosionScript
// used below.
GameObject* effect(engine::World& world, const char* name, float life) {
  GameObject* t = world.create_template(name);
  auto* p = t->add<engine::ParticleSystem>();
  p->loop = false;
  p->duration = life;
  t->add<explosionScript>()->timeOut = life;
  return t;
}

GameObject* explosionTemplate(engine::World& world) {
  GameObject* t = world.create_template("Explosion");
  t->set_layer(kBlastLayer);
  auto* capsule = t->add<engine::CapsuleCollider>();
  // The height is twice the radius, so the capsule has no straight part and is in effect a ball of
  // radius 3. With its centre at 0.5 it reaches from -2.5 to 3.5 around the origin.
  capsule->radius = 3;
  capsule->height = 6;
  capsule->center = {0, 0.5f, 0};
  frozenBody(*t);
  source(*t, "Explosion", 2);
  auto* blast = t->add<ExplosionScript>();
  blast->ExplosionSound = engine::make_clip("Explosion", 2);
  blast->DoorExplosion = effect(world, "DoorExplosion", 2);
  return t;
}

GameObject* airBombTemplate(engine::World& world) {
  GameObject* t = world.create_template("AirBomb");
  t->add<engine::MeshRenderer>();
  source(*t, "BombBlast", 1);
  auto* bomb = t->add<AirStrikeBomb>();
  // Only this child is on the blast layer; the bomb itself keeps its default layer. Being parented
  // to the template makes the child part of it.
  GameObject* blast = world.create("Blast", &t->transform());
  blast->set_layer(kBlastLayer);
  auto* ball = blast->add<engine::SphereCollider>();
  ball->radius = 3;
  // The collider and the emitter both start off, so a bomb that has not gone off touches nothing
  // and shows no particles. The bomb keeps the emitter through `particles`.
  ball->set_enabled(false);
  frozenBody(*blast);
  auto* emitter = blast->add<engine::ParticleEmitter>();
  emitter->emit = false;
  blast->add<AirStrikeBlast>();
  bomb->particles = emitter;
  return t;
}

// Unlike the air bomb, the mine carries its collider, body and emitter on the root, and the
// collider is live from the start; only the emitter waits.
GameObject* mineTemplate(engine::World& world) {
  GameObject* t = world.create_template("MineItem");
  t->set_layer(kBlastLayer);
  auto* ball = t->add<engine::SphereCollider>();
  ball->radius = 0.6f;
  frozenBody(*t);
  t->add<engine::MeshRenderer>();
  auto* emitter = t->add<engine::ParticleEmitter>();
  emitter->emit = false;
  t->add<MineItemScript>()->particles = emitter;
  return t;
}

// A HUD panel with the countdown text, hidden until a countdown runs.
GameObject* timePanel(engine::World& world, GameObject& hud, const char* name,
                      engine::TextMesh*& text) {
  GameObject* panel = scene_ui::node(world, name, hud, false);
  // Parented to the panel, so it shows and hides with it. It goes back through `text` because the
  // return value is the panel, and the script needs both.
  text = world.create("RemainingTime", &panel->transform())->add<engine::TextMesh>();
  return panel;
}

}  // namespace

// Builds every power around the same hero and returns the objects for the caller to reach later.
// Each call makes new objects, buttons and templates; only the barrels' blast template is shared
// between calls.
PowerObjects add_powers(engine::World& world, GameObject& hud, GameObject& hero, float jetBehind) {
  setup_layers(world);
  auto& resources = world.service<engine::Resources>();
  // The registry belongs to the world, so a second call finds the name taken and leaves the first
  // builder in place. The lambda captures nothing and uses the world it is given, so it may run
  // after this function has returned.
  if (!resources.has_template(BarrelBlasts::kBlast))
    resources.register_template(BarrelBlasts::kBlast,
                                [](engine::World& w) { return effect(w, "BarrelBlasts", 2); });
  PowerObjects out;
  const engine::ClipRef tick = engine::make_clip("ClockTick", 0.2f);

  // --- the time bomb ------------------------------------------------------------
  out.timeBomb = world.create("TimeBomb");
  source(*out.timeBomb, "ClockTick", 0.2f);
  auto* bomb = out.timeBomb->add<GernadeScript>();
  bomb->Gernade = world.create_template("PlacedBomb");
  bomb->Gernade->add<engine::MeshRenderer>();
  bomb->explosions = explosionTemplate(world);
  bomb->Player = &hero;
  bomb->ClockTick = tick;
  bomb->Offset = {0.3f, 0.3f, 0};
  engine::TextMesh* bombText = nullptr;
  bomb->timePanel = timePanel(world, hud, "BombTimePanel", bombText);
  bomb->Remtime = bombText;
  // The button gets its handler as a string, which the compiler does not check against the script.
  // Renaming throwGernade means changing it here too; the same holds for the other three buttons.
  bomb->GernadeSprite = scene_ui::button(world, "GrenadeButton", hud, bomb, "throwGernade");

  // --- the gas cylinder -----------------------------------------------------------
  out.gas = world.create("GasCylinder");
  source(*out.gas, "ClockTick", 0.2f);
  auto* gas = out.gas->add<gasCylinderScript>();
  gas->GasCylinder = world.create_template("PlacedCylinder");
  gas->GasCylinder->add<engine::MeshRenderer>();
  gas->Player = &hero;
  gas->ClockTick = tick;
  engine::TextMesh* gasText = nullptr;
  gas->timePanel = timePanel(world, hud, "GasTimePanel", gasText);
  gas->Remtime = gasText;
  gas->CylinderSprite = scene_ui::button(world, "GasButton", hud, gas, "UseCylinder");

  // --- the air strike ---------------------------------------------------------------
  out.jet = world.create("Jet");
  out.jet->add<engine::MeshRenderer>();
  // Behind means along the world's z, whichever way the hero faces, and the position is read once,
  // here. A hero at (10, 0, 5) with jetBehind 40 puts the jet at (10, 15, -35).
  out.jet->transform().set_position(hero.transform().position() + Vec3{0, 15, -jetBehind});
  out.jet->set_active(false);
  out.airStrike = world.create("AirStrike");
  auto* strike = out.airStrike->add<AirStrikeScript>();
  strike->jet = out.jet;
  strike->player = &hero;
  strike->bombPrefab = airBombTemplate(world);
  // The fly-by sounds from the strike's own object, which stays active here, and the release from
  // the jet, which starts inactive.
  strike->jetSound = source(*out.airStrike, "JetFlyBy", 3);
  strike->launchSound = source(*out.jet, "BombRelease", 1);
  scene_ui::button(world, "AirStrikeButton", hud, strike, "launchStrike");

  // --- the mine ring -----------------------------------------------------------------
  out.mines = world.create("PowerMines");
  auto* mines = out.mines->add<PowerMineScript>();
  mines->minePrefab = mineTemplate(world);
  mines->player = &hero;
  scene_ui::button(world, "MinesButton", hud, mines, "deployMines");
  return out;
}

// Hands three templates to one PoolHandler, then sets up the health drain, which shares nothing
// with the pools but the hero and the HUD.
void add_effect_pools(engine::World& world, GameObject& hud, GameObject& hero) {
  GameObject* holder = world.create("PoolHandler");
  auto* pools = holder->add<PoolHandler>();
  GameObject* splat = world.create_template("PooledSplat");
  splat->add<engine::ParticleSystem>()->loop = false;
  splat->add<BloodSplatScript>()->recycleTime = 1;
  pools->bslpatPrefab = splat;
  GameObject* shell = world.create_template("SpinningShell");
  shell->add<engine::MeshRenderer>();
  shell->add<DestroyBullet>();
  pools->bulletPrefab = shell;
  GameObject* jet = world.create_template("FireJet");
  jet->add<engine::ParticleSystem>();
  auto* fire = jet->add<FireEffectParticleScript>();
  fire->recycleTime = 1.5f;
  fire->movementSpeed = 4;
  fire->currentMaterial = engine::Material::create("FireJet");
  for (const char* t : {"Fire0", "Fire1", "Fire2"})
    fire->fireTextures.push_back(engine::make_texture(t));
  pools->fireEffectPrefab = jet;

  GameObject* drain = world.create("HealthDrain");
  auto* drainer = drain->add<PlayerHealthController>();
  // Looked up on `hero` itself, so pass the object that carries the HealthController, not a parent
  // of it.
  drainer->playerHealth = hero.get<HealthController>();
  GameObject* bar = scene_ui::node(world, "HealthBar", hud);
  auto* image = bar->add<engine::Image>();
  image->set_fill_amount(1);
  drainer->playerHealthBar = image;
}

// `body` decides only whether a Rigidbody is added; the tag, the box and the renderer are the same
// either way. The body is frozen on every axis, so a vault with one stays put too.
GameObject* add_vault(engine::World& world, const char* name, Vec3 at, bool body) {
  GameObject* v = world.create(name);
  v->set_tag("Vault");
  v->transform().set_position(at);
  v->add<engine::BoxCollider>()->size = {1.5f, 2, 1.5f};
  v->add<engine::MeshRenderer>();
  if (body) {
    auto* rb = v->add<engine::Rigidbody>();
    rb->constraints = engine::RigidbodyConstraints::FreezeAll;
  }
  return v;
}

GameObject* add_exploding_barrel(engine::World& world, const char* name, Vec3 at) {
  GameObject* b = world.create(name);
  b->transform().set_position(at);
  b->add<engine::BoxCollider>()->size = {0.8f, 1.6f, 0.8f};
  b->add<engine::MeshRenderer>();
  b->add<engine::MeshBreaker>();
  auto* barrel = b->add<ExplodeBarrels>();
  barrel->blastSFX = source(*b, "BarrelBlast", 1.5f);
  // A child of the barrel, so it sits where the barrel stands. It stays inactive until it is
  // needed, and the barrel's script holds the pointer that reaches it.
  GameObject* fire = world.create("BlastParticle", &b->transform());
  fire->add<engine::ParticleSystem>();
  fire->set_active(false);
  barrel->blastParticle = fire;
  return b;
}

// Carries no effect of its own. The template named BarrelBlasts::kBlast is registered in
// add_powers, not here, so a world that uses these barrels without the powers has to register it
// itself.
GameObject* add_blast_barrel(engine::World& world, const char* name, Vec3 at) {
  GameObject* b = world.create(name);
  b->transform().set_position(at);
  b->add<engine::BoxCollider>()->size = {0.8f, 1.6f, 0.8f};
  b->add<engine::MeshRenderer>();
  b->add<BarrelBlasts>();
  return b;
}

}  // namespace content
