/*
 * Builds the yard in an order set by what each part needs. The floor is baked into the navigation
 * mesh first, then the hero and HUD are created, and the prop panels go onto the HUD's canvas. The
 * props come last and take their links from what already stands: the panels get the HUD and hints,
 * and the vault gets the camera, the HUD, a timer and the hero. The hero may be null after
 * spawning, so its components are looked up only behind a check.
 */
#include "content/scenes/props_yard.h"

#include "content/layers.h"
#include "content/scenes/prop_panels.h"
#include "content/scenes/quorvale_hud.h"
#include "content/scenes/scene_ui.h"
#include "content/templates/hero.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/light.h"
#include "level_content/enter_locker_code.h"
#include "level_content/locker_break.h"
#include "level_content/open_vault.h"
#include "level_content/passwordpanel.h"
#include "level_content/player_escape.h"
#include "level_content/toilet_disassamble.h"
#include "level_content/wallbreak.h"
#include "level_flow/animate_tween_using_position_array.h"
#include "level_flow/hints_serial_activation.h"
#include "level_flow/hud_script.h"
#include "level_flow/hud_script_old.h"
#include "level_flow/tavrik_escape.h"
#include "player/follow.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vec3;
using Layout = PropsYardLayout;

// The given point is the middle of the block's foot, not its centre. The object is raised by half
// its height, so a block 2 high placed at y 0 has its position at y 1 and rests on the floor.
GameObject* block(engine::World& world, const char* name, Vec3 at, Vec3 size) {
  GameObject* g = world.create(name);
  g->transform().set_position(at + Vec3{0, size.y / 2, 0});
  g->add<engine::BoxCollider>()->size = size;
  return g;
}

// Offers two ways to hold a body in place. A kinematic one is not moved by forces at all; the
// other stays a simulated body held only by its frozen constraints, so lifting those is enough to
// let it move.
engine::Rigidbody* still(GameObject& g, bool kinematic) {
  auto* body = g.add<engine::Rigidbody>();
  body->use_gravity = false;
  body->is_kinematic = kinematic;
  if (!kinematic) body->constraints = engine::RigidbodyConstraints::FreezeAll;
  return body;
}

// Puts the given number of sources on one tagged object, for a prop that needs more than one
// sound.
GameObject* soundObject(engine::World& world, const char* tag, int sources) {
  GameObject* g = world.create(tag);
  g->set_tag(tag);
  for (int i = 0; i < sources; ++i) scene_ui::sound(*g, tag, 0.5f);
  return g;
}

}  // namespace

void build_props_yard(engine::World& world) {
  setup_layers(world);
  GameObject* floor = world.create("Floor");
  floor->add<engine::NavMeshSource>(true);
  // The box is 0.2 thick, so this puts its upper face exactly at y 0, the height the layout's
  // points use.
  floor->transform().set_position({0, -0.1f, 0});
  floor->add<engine::BoxCollider>()->size = {60, 0.2f, 60};
  // Runs after the floor has its collider and before any prop is created, so the props do not
  // shape the mesh.
  world.service<engine::NavMesh>().bake(world);

  GameObject* hero =
      spawn_hero_with_rig(world, *build_hero_template(world), *build_camera_rig_template(world));
  GameObject* hudObject = build_quorvale_hud(world);
  // The HUD object carries two scripts: the computer panel takes this one, while the vault further
  // down takes the other.
  auto* old = hudObject->get<HudScript_old>();
  GameObject* canvas = world.find("HUDCanvas");
  canvas->transform().find("HudItems")->game_object().set_active(true);
  if (auto* escape = hero ? hero->get<TavrikEscape>() : nullptr)
    escape->HolyEffect = world.create_template("HolyEffect");

  // --- the computer room --------------------------------------------------------------
  passwordpanel* computer = build_computer_panel(world, *canvas);
  computer->hud = old;
  // Found by type, so the HUD that was built above has to come first.
  computer->currentHint = world.find_object_of_type<HintsSerialActivation>();
  if (auto* escape = hero ? hero->get<PlayerEscape>() : nullptr)
    escape->PasswordPanel = computer->game_object().get<AnimateTweenUsingPositionArray>();
  GameObject* room = world.create("ComputerRoom");
  room->set_tag("ComputerRoom");
  room->set_layer(kPickupLayer);
  room->transform().set_position(Layout::computerRoom);
  auto* roomBox = room->add<engine::BoxCollider>();
  roomBox->is_trigger = true;
  roomBox->size = {2, 2, 2};
  // Raises the trigger by half its height, so that it spans y 0 to 2 above the floor instead of
  // being half buried.
  roomBox->center = {0, 1, 0};
  for (float z : {5.f, -5.f}) {
    GameObject* fence = world.create("LaserFence");
    fence->set_tag("LaserFence");
    // With the room at (10, 0, 0) the two fences stand at (20, 0, 5) and (20, 0, -5).
    fence->transform().set_position(Layout::computerRoom + Vec3{10, 0, z});
  }

  // --- the keypad's locker door ---------------------------------------------------------
  EnterLockerCode* pad = build_keypad_panel(world, *canvas);
  // The foot is at (-10, 0.2, 3), which leaves the door 0.2 clear of the floor and its centre at y
  // 1.2.
  GameObject* lockerDoor =
      block(world, "LockerDoor", Layout::locker + Vec3{0, 0.2f, 3}, {1, 2, 0.1f});
  still(*lockerDoor, false);
  pad->door = lockerDoor;

  // --- things to break ------------------------------------------------------------------------
  soundObject(world, "LockBreakSound", 2);
  soundObject(world, "WallBreakSound", 1);
  soundObject(world, "SpannerSound", 1);
  soundObject(world, "VaultSound", 1);
  GameObject* locker = block(world, "Locker", Layout::locker, {1, 2, 1});
  still(*locker, false);
  auto* breaker = locker->add<LockerBreak>();
  breaker->gems = world.create_template("Gems");
  GameObject* wall = block(world, "BreakWall", Layout::wall, {3, 2, 0.3f});
  // Gravity is turned back on after the helper cleared it. It has no effect while the wall is
  // kinematic, but lets the wall fall once that flag is cleared.
  still(*wall, true)->use_gravity = true;
  wall->add<Wallbreak>();
  GameObject* toilet = block(world, "Toilet", Layout::toilet, {0.6f, 0.8f, 0.6f});
  still(*toilet, true);
  auto* flush = toilet->add<ToiletDisassamble>();
  // The end position is one unit along x from the start, at (-9, 0.4, -8). The height equals half
  // of the block's 0.8, the same centre height it starts with.
  flush->final_Position_x = Layout::toilet.x + 1;
  flush->final_Position_y = 0.4f;
  flush->final_Position_z = Layout::toilet.z;
  flush->final_Rotation_z = 90;

  // --- the vault -------------------------------------------------------------------------------
  GameObject* vault = block(world, "Vault", Layout::vault, {3, 3, 1});
  auto* opener = vault->add<OpenVault>();
  opener->vaultAnimator = vault->add<engine::Animator>();
  // A child of the vault, so it is placed relative to it and moves with it.
  opener->vault = world.create("VaultDoor", &vault->transform());
  // The slot is filled only if a camera with this component was spawned; otherwise it keeps its
  // default.
  if (auto* follow = world.find_object_of_type<Follow>()) opener->CAM = &follow->game_object();
  opener->HUD = hudObject->get<HudScript>();
  // Created hidden under the HUD canvas, so no timer shows when the scene starts.
  opener->timer = scene_ui::node(world, "BankTimer", *canvas, false);
  opener->light = world.create("AlertLight")->add<engine::Light>();
  opener->bankAlerm = scene_ui::sound(*vault, "BankAlarm", 3);
  opener->player = hero;
}

}  // namespace content
