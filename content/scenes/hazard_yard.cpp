/*
 * Lays the floor and bakes the navigation mesh from it, then brings in the hero and the HUD, and
 * last sets out the traps and beams. Each of these is a trigger volume carrying the component that
 * drives it, with its damage, times and angles set here as plain numbers. Positions come from the
 * header's layout, so moving a trap there moves its parts with it. The bake runs before the traps
 * exist, so they leave no mark on the mesh.
 */
#include "content/scenes/hazard_yard.h"

#include <string>

#include "content/layers.h"
#include "content/scenes/quorvale_hud.h"
#include "content/templates/hero.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "level_content/done_laser_blinking.h"
#include "level_content/dragon_head.h"
#include "level_content/drop_tiles.h"
#include "level_content/fire_collision.h"
#include "level_content/pendulum_oscilation.h"
#include "level_content/spike_tiles.h"
#include "level_content/tile_movement.h"
#include "level_flow/hud_script_old.h"
#include "level_flow/tavrik_escape.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vec3;
using Layout = HazardYardLayout;

// `at` is the base of the volume, not its middle: the centre is raised by half the height, so a
// size of {2, 1, 2} fills y 0 to 1 above that point.
GameObject* volume(engine::World& world, const char* name, Vec3 at, Vec3 size,
                   engine::Transform* parent = nullptr) {
  GameObject* g = world.create(name, parent);
  g->transform().set_position(at);
  auto* box = g->add<engine::BoxCollider>();
  box->is_trigger = true;
  box->size = size;
  box->center = {0, size.y / 2, 0};
  return g;
}

// Returns the new system so that a caller can hand it to a trap's field; the rate is in particles
// per second.
engine::ParticleSystem* particles(GameObject& g, float rate) {
  auto* p = g.add<engine::ParticleSystem>();
  p->emission.rate_over_time = rate;
  return p;
}

// The volume is 3 wide along x and only 0.2 deep along z, so a hero walking along z crosses it
// quickly. `on` and `off` are in seconds.
GameObject* beam(engine::World& world, const char* name, Vec3 at, float on, float off) {
  GameObject* b = volume(world, name, at, {3, 1.5f, 0.2f});
  b->set_tag("LaserFence");
  b->set_layer(kPickupLayer);
  b->add<engine::MeshRenderer>();
  b->add<engine::Light>();
  auto* blink = b->add<DoneLaserBlinking>();
  blink->onTime = on;
  blink->offTime = off;
  return b;
}

}  // namespace

void build_hazard_yard(engine::World& world) {
  setup_layers(world);
  GameObject* floor = world.create("Floor");
  floor->add<engine::NavMeshSource>(true);
  // Lowered by half its thickness, so the top surface lies at y 0, where the traps stand. It
  // covers -15 to 45 on x and z, enough for the last trap at x 36 and the last beam at z 24.
  floor->transform().set_position({15, -0.1f, 15});
  floor->add<engine::BoxCollider>()->size = {60, 0.2f, 60};
  // Must follow the floor's source and collider, and comes before the hero so that he is spawned
  // onto a finished mesh.
  world.service<engine::NavMesh>().bake(world);

  GameObject* hero =
      spawn_hero_with_rig(world, *build_hero_template(world), *build_camera_rig_template(world));
  GameObject* hudObject = build_quorvale_hud(world);
  // Only the component is switched off; the HUD object itself stays active.
  if (auto* old = hudObject->get<HudScript_old>()) old->set_enabled(false);
  // The lookups are not checked, so this relies on the HUD built just above having "HUDCanvas"
  // with a direct "HudItems" child.
  world.find("HUDCanvas")->transform().find("HudItems")->game_object().set_active(true);
  if (auto* escape = hero ? hero->get<TavrikEscape>() : nullptr)
    escape->HolyEffect = world.create_template("HolyEffect");

  GameObject* fire = volume(world, "Fire", Layout::trap(0), {2, 1, 2});
  particles(*fire, 10);
  auto* burning = fire->add<fire_collision>();
  burning->set_damage = 10;
  burning->emmision_decrease_rate = 2;
  // The sparkles and the glow are children with systems of their own, beside the one on the fire
  // itself, so the trap holds a reference to each of the two.
  burning->sparkles = particles(*world.create("Sparkles", &fire->transform()), 20);
  burning->Glow = particles(*world.create("Glow", &fire->transform()), 5);

  GameObject* head = volume(world, "FlameHead", Layout::trap(1), {2, 1, 2});
  particles(*head, 30);
  auto* flame = head->add<dragon_head>();
  flame->damage_cost = 2;
  flame->flame_in_time = 1;
  flame->flame_out_time = 1;

  auto* spikes = volume(world, "SpikeTile", Layout::trap(2), {2, 1, 2})->add<spike_tiles>();
  spikes->damage_cost = 5;
  // Half a metre separates the raised height, 0, from the lowered one, -0.5.
  spikes->tween_value_up = 0;
  spikes->tween_value_down = -0.5f;
  spikes->up_time = 1;
  spikes->down_time = 1;

  auto* ball = volume(world, "Pendulum", Layout::trap(3), {1, 1, 1})->add<pendulum_oscilation>();
  ball->damage_cost = 7;
  ball->angle = 40;
  ball->speed = 1.5f;

  auto* floating = volume(world, "FloatTile", Layout::trap(4), {2, 0.3f, 2})->add<TileMovement>();
  floating->is_floating = true;
  floating->Xaxis = false;
  floating->value = 3;
  floating->is_misc = true;
  floating->floating_speed = 2;

  GameObject* drop = volume(world, "DropTile", Layout::trap(5), {2, 0.5f, 2});
  drop->add<drop_tiles>()->drop_time = 1;
  // The volume at ground level senses the hero, while this separate body is what falls. As a child
  // at local y 3 it hangs directly over the trigger, at x 36.
  GameObject* slab = world.create("drop_tile", &drop->transform());
  slab->transform().set_local_position({0, 3, 0});  // above the hero, clear of him
  slab->add<engine::BoxCollider>()->size = {2, 0.2f, 2};
  // With all motion frozen, gravity can't pull the slab down; it stays up until its constraints
  // are loosened.
  slab->add<engine::Rigidbody>()->constraints = engine::RigidbodyConstraints::FreezeAll;

  beam(world, "Beam", Layout::beam(0), 2, 1);
  beam(world, "SteadyBeam", Layout::beam(1), 0, 0);
  beam(world, "BeamA", Layout::beam(2), 2, 1);
  beam(world, "BeamB", Layout::beam(3), 2, 1);
}

}  // namespace content
