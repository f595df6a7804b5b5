/*
 * Sets up a row of doors, each with a different way of opening, on one baked floor. The floor and
 * its bake come first, then the hero and the HUD, whose objects are looked up by name, and the
 * doors last. leaf makes the solid, frozen panel, volume adds the trigger in front of it, and the
 * door script goes on after them. The doors are created after the bake and carry no navigation
 * source, so the mesh runs on unbroken beneath them.
 */
#include "content/scenes/door_yard.h"

#include <string>

#include "content/layers.h"
#include "content/scenes/quorvale_hud.h"
#include "content/templates/hero.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text_mesh.h"
#include "level_content/door.h"
#include "level_content/door_breakwith_hammerhit.h"
#include "level_content/door_cut.h"
#include "level_content/door_open_with_gun.h"
#include "level_content/door_unlocking.h"
#include "level_content/fence_cut.h"
#include "level_content/key_and_lock_pick.h"
#include "level_content/sliding_door.h"
#include "level_flow/hud_script_old.h"
#include "level_flow/tavrik_escape.h"
#include "player/controller_3d_example.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vec3;
using Layout = DoorYardLayout;

// A leaf 2 m wide across the way, with a body held still until something frees it.
GameObject* leaf(engine::World& world, const std::string& name, const std::string& tag, Vec3 at) {
  GameObject* g = world.create(name);
  g->set_tag(tag);
  // Lifted by half of the 2.2 m height, so that the lower edge rests on the floor at y = 0.
  g->transform().set_position(at + Vec3{0, 1.1f, 0});
  g->add<engine::BoxCollider>()->size = {2, 2.2f, 0.2f};
  auto* body = g->add<engine::Rigidbody>();
  body->use_gravity = false;
  // With gravity off and every axis frozen the leaf neither falls nor gives way when pushed.
  // Freeing the constraints is enough to let it move.
  body->constraints = engine::RigidbodyConstraints::FreezeAll;
  return g;
}

// The volume before a door (on the pick-up layer, so only the hero's body meets it).
engine::BoxCollider* volume(GameObject& door, float depth = 2) {
  auto* box = door.add<engine::BoxCollider>();
  box->is_trigger = true;
  box->size = {2, 2.2f, depth};
  // Shifted by half its depth, so the trigger runs from the door's middle towards the hero's side.
  // For a door at z = 6, a depth of 2 covers z = 4 to 6 and a depth of 0.6 covers 5.4 to 6. The
  // layer is not set here but by the caller, as for "KeyDoor" and "Fence".
  box->center = {0, 0, -depth / 2};
  return box;
}

GameObject* hidden(engine::World& world, const char* name, GameObject& under) {
  GameObject* g = world.create(name, &under.transform());
  g->set_active(false);
  return g;
}

// The tag, not the name, picks the kind: "GlassDoor" gets two crack objects, switched off until
// they are needed, and any other tag gets an animator and a splinter effect. Hit count and sound
// are the same for both.
void buildHammerDoor(engine::World& world, const char* name, const std::string& tag, Vec3 at) {
  GameObject* door = leaf(world, name, tag, at);
  volume(*door, 0.6f);
  auto* breaker = door->add<DoorBreakwithHammerhit>();
  breaker->HitCount = Layout::kHammerHits;
  breaker->audi = engine::make_clip("DoorHit", 0.4f);
  if (tag == "GlassDoor") {
    breaker->CrackedEffect1 = hidden(world, "Crack1", *door);
    breaker->CrackedEffect2 = hidden(world, "Crack2", *door);
  } else {
    door->add<engine::Animator>();
    GameObject* splinters = world.create("Splinters", &door->transform());
    breaker->WoodenDoorBreakEffect = splinters->add<engine::ParticleSystem>();
  }
}

}  // namespace

void build_door_yard(engine::World& world) {
  setup_layers(world);
  GameObject* floor = world.create("Floor");
  floor->add<engine::NavMeshSource>(true);
  // Centred at x = 35 and 90 m long, the floor runs from x = -10 to 80, under the hero at the
  // origin and past the last door at x = 64. Its top face is at y = 0.
  floor->transform().set_position({35, -0.1f, 0});
  floor->add<engine::BoxCollider>()->size = {90, 0.2f, 40};
  world.service<engine::NavMesh>().bake(world);

  GameObject* hero =
      spawn_hero_with_rig(world, *build_hero_template(world), *build_camera_rig_template(world));
  GameObject* hudObject = build_quorvale_hud(world);
  if (auto* old = hudObject->get<HudScript_old>()) old->set_enabled(false);
  // These lookups are used without a null check, so build_quorvale_hud must have run and must
  // provide "HUDCanvas" with "HudItems" directly reachable by that name.
  GameObject* canvas = world.find("HUDCanvas");
  GameObject* items = &canvas->transform().find("HudItems")->game_object();
  items->set_active(true);
  if (auto* escape = hero ? hero->get<TavrikEscape>() : nullptr)
    escape->HolyEffect = world.create_template("HolyEffect");

  // The HUD's key count spends the keys; its key button unlocks.
  if (engine::Transform* indicator = items->transform().find("KeyIndicator"))
    indicator->game_object().set_active(true);

  GameObject* cutSound = world.create("FileCutSound");
  // No door is given a pointer to this object; the tag is how it can be found. It stays silent
  // until something plays it.
  cutSound->set_tag("FileCutSound");
  cutSound->add<engine::AudioSource>()->play_on_awake = false;

  // --- the doors ---------------------------------------------------------------------
  GameObject* keyDoor = leaf(world, "KeyDoor", "Untagged", Layout::door(0));
  keyDoor->set_layer(kPickupLayer);
  volume(*keyDoor);
  keyDoor->add<KeyAndLockPick>();

  GameObject* fence = leaf(world, "Fence", "Untagged", Layout::door(1));
  fence->set_layer(kPickupLayer);
  volume(*fence);
  fence->add<FenceCut>();

  GameObject* cutDoor = leaf(world, "CutDoor", "Untagged", Layout::door(2));
  auto* hinge = cutDoor->add<engine::HingeJoint>();
  // Half the 2 m width to the left, so the hinge sits on the leaf's edge: for the door at x = 24
  // that is x = 23. The body is still frozen by leaf and cannot turn yet.
  hinge->anchor = {-1, 0, 0};
  cutDoor->add<DoorCut>();

  buildHammerDoor(world, "WoodenDoor", "HammerDoor", Layout::door(3));
  buildHammerDoor(world, "GlassDoor", "GlassDoor", Layout::door(4));

  GameObject* gunDoor = leaf(world, "GunDoor", "Untagged", Layout::door(5));
  auto* gun = gunDoor->add<DoorOpenWithGun>();
  gun->level = Layout::kGunDoorLevel;
  // Unlike the other leaves this one is free from the start. Gravity is still off, so it hangs in
  // place until something pushes it.
  gunDoor->get<engine::Rigidbody>()->constraints = engine::RigidbodyConstraints::None;
  if (hero) gun->playerController = hero->get<Controller3DExample>();

  // Made without leaf, so it has no solid box or body here, only a trigger 3 m deep. The 1.1 m
  // lift is repeated by hand to match the others.
  GameObject* sliding = world.create("SlidingDoor");
  sliding->transform().set_position(Layout::door(6) + Vec3{0, 1.1f, 0});
  volume(*sliding, 3);
  sliding->add<SlidingDoor>();

  GameObject* swing = leaf(world, "SwingDoor", "Untagged", Layout::door(7));
  swing->get<engine::Rigidbody>()->constraints = engine::RigidbodyConstraints::FreezeAll;
  swing->add<Door>();
}

}  // namespace content
