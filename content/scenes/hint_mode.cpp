/*
 * Builds the scene for the hint nights: the compound from its map, the hero with the older escape
 * handler, two women, a stock of props and the HUD. Most props are made switched off and stored in
 * the spawn manager's fields, which is how a night gets at them. The order matters: the hero gets
 * his handler before the HUD is built, the message panel needs the handler and the canvas, and the
 * key door, wired last, needs the spawn manager's doors and the HUD's key count.
 */
#include "content/scenes/hint_mode.h"

#include <string>

#include "content/layers.h"
#include "content/scenes/compound_map.h"
#include "content/scenes/heat_meter_hud.h"
#include "content/scenes/quorvale.h"
#include "content/scenes/quorvale_hud.h"
#include "content/templates/bystander.h"
#include "content/templates/guard.h"
#include "content/templates/hero.h"
#include "core/constants.h"
#include "enemies/civilian.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/scene/service.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text_mesh.h"
#include "level_content/done_laser_blinking.h"
#include "level_content/door_unlocking.h"
#include "level_content/key_and_lock_pick.h"
#include "level_content/level7_escape_point.h"
#include "level_content/player_escape.h"
#include "level_flow/animate_tween_using_position_array.h"
#include "level_flow/begin_screen.h"
#include "level_flow/enemy_spawn_manager.h"
#include "level_flow/hint_desc.h"
#include "level_flow/hud_script_old.h"
#include "level_flow/tavrik_escape.h"
#include "player/follow.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Ref;

constexpr int kGuardKinds = 2;
constexpr int kHints = 4;
constexpr int kEach = 2;   // doors, keys, bombs, cylinders and writings of each kind
constexpr int kWatch = 4;  // cameras and laser fences

// One set per world, kept as a world service so that building the scene again reuses the
// templates.
struct HintModeTemplates : engine::Service {
  bool built = false;
  Ref<GameObject> hero, rig, wife;
  std::vector<Ref<GameObject>> guards;
};

HintModeTemplates& templates(engine::World& world) {
  HintModeTemplates& k = world.service<HintModeTemplates>();
  if (k.built) return k;
  // Marked before the building starts, so later calls return the stored set at once and no
  // template is made twice.
  k.built = true;
  k.hero = build_hero_template(world);
  k.rig = build_camera_rig_template(world);
  for (int i = 0; i < kGuardKinds; ++i) k.guards.emplace_back(build_guard_template(world));
  k.wife = build_wife_template(world);
  return k;
}

// A switched-off trigger the hero's handler knows by its tag.
GameObject* prop(engine::World& world, const std::string& name, const std::string& tag,
                 float radius = 0.7f) {
  GameObject* g = world.create(name);
  g->set_tag(tag);
  g->set_layer(kPickupLayer);
  auto* s = g->add<engine::SphereCollider>();
  s->is_trigger = true;
  s->radius = radius;
  // With the default radius of 0.7 the sphere spans y -0.2 to 1.2, so it meets a hero standing on
  // the ground.
  s->center = {0, 0.5f, 0};
  // An inactive object raises no trigger, so the prop does nothing until it is switched on.
  g->set_active(false);
  return g;
}

// Names carry the index and the tag is shared: four cameras become "CCTVCamera0" to "CCTVCamera3",
// all tagged "CCTVLight".
EnemySpawnManager::Objects props(engine::World& world, const std::string& name,
                                 const std::string& tag, int n) {
  EnemySpawnManager::Objects out;
  for (int i = 0; i < n; ++i) out.emplace_back(prop(world, name + std::to_string(i), tag));
  return out;
}

// The key door of a night: each hint lock is a key lock, the key icon the
// hero's handler shows with a key held is the key button, and unlocking
// shows the night's way out where the night hides its escape point.
void build_key_door(engine::World& world, EnemySpawnManager& b) {
  // The list must already be filled; doors added later would not become key locks.
  for (auto& lock : b.HintLockedDoors) lock->add<KeyAndLockPick>();
  GameObject* canvas = world.find("HUDCanvas");
  // The HUD's key indicator spends the key.
  auto* unlocking = world.find_object_of_type<DoorUnlocking>(true);
  // Without the canvas or the key count the locks keep their component, but neither the icon's
  // button nor the way out is made.
  if (!canvas || !unlocking) return;
  unlocking->PlayerPartner = b.wife;
  // `build_message_panel` creates a canvas child of this name, so it has to run before this
  // function.
  if (engine::Transform* icon = canvas->transform().find("KeyIcon")) {
    icon->game_object().add<engine::Image>();
    icon->game_object().add<engine::Button>()->bind(unlocking, "OpenTheDoor");
  }
  GameObject* way = world.create("Level7");
  way->set_tag("Level7");
  // Points at the same checkpoint object the spawn manager holds, so both act on one escape point.
  way->add<level7EscapePoint>()->EscapePoint = b.escapeCheckPoint;
}

// Leaves the hero with `PlayerEscape` as his escape handler: an existing one is kept and
// reconfigured, otherwise one is added. `wife` is stored as given.
void hand_over_the_hero(engine::World& world, GameObject& hero, Civilian* wife) {
  // The riot nights know only the older handler.
  if (auto* objectives = hero.get<TavrikEscape>()) world.destroy(objectives);
  auto* escape = hero.get<PlayerEscape>();
  if (!escape) escape = hero.add<PlayerEscape>();
  escape->wife = wife;
  escape->CollectSound = engine::make_clip("Collect", 0.5f);
  escape->alarmSound = engine::make_clip("Siren", 3);
  escape->alarmSound2 = engine::make_clip("AlarmShort", 0.5f);
  escape->ComputerOffSound = engine::make_clip("ComputerOff", 1);
}

// The hero's messages (a find explained, the game paused behind it) and the
// continue that resumes.
void build_message_panel(engine::World& world, GameObject& hero) {
  auto* escape = hero.get<PlayerEscape>();
  GameObject* canvas = world.find("HUDCanvas");
  // Needs the handler added by `hand_over_the_hero` and the canvas made with the HUD; lacking
  // either, no panel is built.
  if (!escape || !canvas) return;
  GameObject* panel = world.create("EquipPanel", &canvas->transform());
  auto* slide = panel->add<AnimateTweenUsingPositionArray>();
  slide->positionTarget = {engine::Vec3{0, 0, 0}, engine::Vec3{0, -1500, 0}};
  // Starts at the slide's second stop, 1500 units below the centre, so the message is out of view
  // until it slides to the first.
  panel->transform().set_local_position(slide->positionTarget[1]);
  escape->EquipPanel = slide;
  escape->EquipedText = world.create("EquipedText", &panel->transform())->add<engine::TextMesh>();
  GameObject* resume = world.create("MessageContinue", &panel->transform());
  resume->add<engine::Image>();
  // Bound to the handler component itself, so the press goes to its `ResumeGame` and to no other
  // component of the hero.
  resume->add<engine::Button>()->bind(escape, "ResumeGame");
  for (const char* icon : {"CardIcon", "KeyIcon", "GernadeIcon", "GasCylinderIcon", "ShoutIcon"}) {
    GameObject* g = world.create(icon, &canvas->transform());
    g->set_active(false);
    if (std::string(icon) == "CardIcon") escape->CardIcon = g;
    // Replaces any key icon the handler was given earlier, since this runs after the HUD is built.
    if (std::string(icon) == "KeyIcon") escape->keyicon = g;
    if (std::string(icon) == "GernadeIcon") escape->Gernadeicon = g;
    if (std::string(icon) == "GasCylinderIcon") escape->GasCylinderIcon = g;
    if (std::string(icon) == "ShoutIcon") escape->ShoutIcon = g;
  }
}

}  // namespace

// States how many objects of each kind the scene offers. It draws on the constants that also size
// the loops in `build_hint_mode`, so the two agree: for example 4 hints, 4 cameras and 2 of each
// kind of key prop. A new prop list needs a change in both places.
RiotSceneObjects hint_mode_objects() {
  RiotSceneObjects o;
  o.guards = kGuardKinds;
  o.hints = kHints;
  o.cameras = kWatch;
  o.laserFences = kWatch;
  o.lockedDoors = o.keys = o.timeBombs = o.blockedDoors = o.gasCylinders = o.guardDoors =
      o.wallTexts = kEach;
  o.wife = true;
  o.girlFriend = true;
  o.laserCard = true;
  o.computerRoom = true;
  // The same compound as the escape levels.
  o.area = quorvale_template_counts().area;
  return o;
}

void build_hint_mode(engine::World& world) {
  HintModeTemplates& k = templates(world);
  std::string error;
  // If the map can't be loaded, the error is logged and the scene is still built, but with no
  // compound and no navigation bake.
  if (std::optional<CompoundMap> map = load_compound_map(world, error)) {
    build_compound(world, *map);
    // The bake reads the compound, so it follows it, and it comes before the hero is spawned.
    world.service<engine::NavMesh>().bake(world);
  } else {
    world.log().error("hintMode: " + error);
  }

  // May give no hero; each later step that needs him checks for that.
  GameObject* hero = spawn_hero_with_rig(world, *k.hero, *k.rig);
  if (hero) {
    attach_heat_meter(world, *hero);
    GameObject* follow = world.create("PartnerFollowPoint", &hero->transform());
    follow->set_tag("PlayerTank");
    // As a child 0.8 m behind the hero, the point moves and turns with him.
    follow->transform().set_local_position({0, 0, -0.8f});
  }
  build_kill_hub(world);

  // Both women are separate copies of one template and differ here only in name; the first is the
  // one handed to the hero's handler.
  GameObject* wife = world.instantiate(*k.wife);
  wife->set_name("Wife");
  GameObject* girl = world.instantiate(*k.wife);
  girl->set_name("GirlFriend");
  // Done before the HUD is built, so a lookup of the hero's components from there finds
  // `PlayerEscape` in place.
  if (hero) hand_over_the_hero(world, *hero, wife->get<Civilian>());

  GameObject* spawner = world.create("SpawnManager");
  auto* b = spawner->add<EnemySpawnManager>();
  // Both lists hold the same two guard templates, so either one yields the same guards.
  b->enemyPrefabs = k.guards;
  b->enemyPrefabs_RiotMode = k.guards;
  b->survival_mode_started = true;
  b->wife = wife;
  b->GirlFriend = girl;
  for (int i = 0; i < kHints; ++i) {
    GameObject* h = prop(world, "Hint" + std::to_string(i), "Hint");
    // The manager keeps the description component, and reaches the trigger through it.
    b->PopUpDes.emplace_back(h->add<HintDesc>());
  }
  b->escapeCheckPoint = prop(world, "EscapeCheckPoint", Constants::MORLUN_TAG_ESCAPE_CHECKPOINT, 1);
  // Out of reach until the night places them: the hero is made at the origin too.
  const engine::Vec3 away{0, -100, 0};
  // `prop` returns it switched off, so it is woken here. Being active, it needs the remote
  // position below, or it would touch the hero at the origin straight away.
  b->escapeCheckPoint->set_active(true);
  b->escapeCheckPoint->transform().set_position(away);
  b->safeArea = world.create("SafeArea");
  b->inital_checkPoint = prop(world, "InitialCheckPoint", "initialCheckPoint");
  b->inital_checkPoint->set_active(true);
  b->inital_checkPoint->transform().set_position(away);
  b->LockedDoor = prop(world, "LockedDoor", "LockedDoor");
  b->BlockedDoor = prop(world, "BlockedDoor", "BlockedDoor");
  b->Grenade = prop(world, "Grenade", "Grenade");
  b->Key = prop(world, "Key", "Key");
  b->GasCylinder = prop(world, "GasCylinder", "GasCylinder");
  // A wider reach than the other props: 1.5 instead of the default 0.7.
  b->ComputerRoom = prop(world, "ComputerRoom", "ComputerRoom", 1.5f);
  b->WeaponBat = prop(world, "WeaponBat", Constants::MORLUN_TAG_Bat_Prop);
  b->LaserCARD = prop(world, "LaserCard", "LaserCard");
  b->CCTvCamera = props(world, "CCTVCamera", "CCTVLight", kWatch);
  b->LaserFence = props(world, "LaserFence", "LaserFence", kWatch);
  // Added while the fences are still inactive, so each already has its blinking when it is
  // switched on.
  for (auto& fence : b->LaserFence) fence->add<DoneLaserBlinking>();
  b->HintLockedDoors = props(world, "HintLockedDoor", "LockedDoor", kEach);
  b->HintKeys = props(world, "HintKey", "Key", kEach);
  b->HintTimeBombs = props(world, "HintTimeBomb", "TimeBomb", kEach);
  b->HintGasCylinders = props(world, "HintGasCylinder", "GasCylinder", kEach);
  b->HintBlockedDoors = props(world, "HintBlockedDoor", "BlockedDoor", kEach);
  b->Level1GuardDoors = props(world, "GuardDoor", "GuardDoor", kEach);
  // The wall texts have no collider or tag, as they are only read; each is hidden as an object
  // while the manager holds its text component.
  for (int i = 0; i < kEach; ++i) {
    GameObject* t = world.create("TextOnWall" + std::to_string(i));
    t->set_active(false);
    b->TextMeshOnWall.emplace_back(t->add<engine::TextMesh>());
  }

  // Follows the hero, whom the HUD's action buttons look up by tag when they are bound.
  build_quorvale_hud(world);
  auto* old = world.find_object_of_type<HudScript_old>(true);
  // May be null if the HUD has no such script; the binding below is then skipped.
  b->HUDscript = old;
  // The mission start also starts the earlier HUD, which wakes the night's guards.
  // The button stays hidden for its first seconds, so it is found through
  // its screen rather than by name.
  if (auto* screen = world.find_object_of_type<BeginScreen>(true))
    if (GameObject* begin = screen->beginButton.get())
      if (auto* press = begin->get<engine::Button>(); press && old)
        press->bind(old, "onMissionContinuePressed");
  if (hero) build_message_panel(world, *hero);
  // Comes last because it reads the manager's doors, wife and checkpoint, and the canvas with its
  // key icon.
  build_key_door(world, *b);
}

}  // namespace content
