/*
 * Builds a level from its definition: start clears the shared flags and picks a routine by game
 * mode, the routine loads def, and SetPositions arranges the scene's pre-built objects by it. In
 * the escape and riot modes the guards are all created up front and sleep until EnableEnemies; in
 * survival SurvivalSpawning sends them one at a time while the hero lives. Other code learns what
 * the level asks for through Constants, so the resets in start must come before SetPositions. If
 * loading fails, the routine ends and nothing is placed.
 */
#include "level_flow/enemy_spawn_manager.h"

#include "combat/health_controller.h"
#include "combat/weapon_collision_check.h"
#include "core/constants.h"
#include "enemies/ai_controller.h"
#include "enemies/civilian.h"
#include "enemies/enemy_petrol.h"
#include "enemies/kill_bonus_manager.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/resources/resources.h"
#include "engine/scene/world.h"
#include "engine/ui/text_mesh.h"
#include "level_content/done_laser_blinking.h"
#include "level_flow/hint_desc.h"
#include "level_flow/hud_script_old.h"
#include "level_flow/level_definition_loader.h"
#include "level_flow/spawned_guard.h"
#include "menus/services/ga_manager.h"
#include "player/attack_animation_event_reciever.h"
#include "player/camera_second_option.h"

namespace {

using engine::GameObject;

void show(const engine::Ref<GameObject>& object, bool on) {
  if (GameObject* g = object.get()) g->set_active(on);
}

void place(GameObject& g, const Pose& pose) {
  g.transform().set_position(pose.position);
  g.transform().set_rotation(pose.rotation);
}

// Without a pose the object stays where it is. Its active state is not touched, so callers switch
// it on or off separately.
void place(const engine::Ref<GameObject>& object, const std::optional<Pose>& pose) {
  if (GameObject* g = object.get(); g && pose) place(*g, *pose);
}

// Entry i of `poses` switches on and stands pre-built object i.
void stand(const std::vector<Pose>& poses, const EnemySpawnManager::Objects& objects) {
  // Stops at the shorter list: 3 poses with 2 objects stand two. Objects beyond the poses keep
  // their state, and the scale of a pose is not applied.
  for (std::size_t i = 0; i < poses.size() && i < objects.size(); ++i)
    if (GameObject* g = objects[i].get()) {
      g->set_active(true);
      place(*g, poses[i]);
    }
}

int count(const EnemySpawnManager::Objects& objects) {
  return static_cast<int>(objects.size());
}

// Null when the object is absent or carries no Civilian, so callers have to test the result.
Civilian* partner(const engine::Ref<GameObject>& object) {
  GameObject* g = object.get();
  return g ? g->get<Civilian>() : nullptr;
}

}  // namespace

RiotSceneObjects EnemySpawnManager::sceneObjects(bool survival) const {
  RiotSceneObjects o;
  // Must count the same list that prefabID will index later: enemyPrefabs in survival,
  // enemyPrefabs_RiotMode otherwise.
  o.guards = static_cast<int>(survival ? enemyPrefabs.size() : enemyPrefabs_RiotMode.size());
  o.hints = static_cast<int>(PopUpDes.size());
  o.cameras = count(CCTvCamera);
  o.laserFences = count(LaserFence);
  o.lockedDoors = count(HintLockedDoors);
  o.keys = count(HintKeys);
  o.timeBombs = count(HintTimeBombs);
  o.blockedDoors = count(HintBlockedDoors);
  o.gasCylinders = count(HintGasCylinders);
  o.guardDoors = count(Level1GuardDoors);
  o.wallTexts = static_cast<int>(TextMeshOnWall.size());
  o.wife = bool(wife);
  o.girlFriend = bool(GirlFriend);
  o.laserCard = bool(LaserCARD);
  o.computerRoom = bool(ComputerRoom);
  return o;
}

void EnemySpawnManager::start() {
  // Comes before the mode test below, so developer mode always takes the escape and riot route.
  if (isDevMode) {
    Constants::Selected_Level = selectedLevel;
    Constants::SelectedGameMode = Constants::GAME_MODE::RIOT;
  }
  // These are statics and outlive the scene, so without the reset a level would begin with the
  // flags of the one before.
  Constants::ColorChangedVariable = true;
  Constants::InDoorCollider = false;
  Constants::NoOfKeys = 0;
  Constants::NoOfTimeBombs = 0;
  Constants::NoOfGasCylinders = 0;
  Constants::CardEquiped = false;
  Constants::TimeBombUsed = false;
  Constants::WeaponEquippedLevel = false;
  Constants::CCTVFirstLevel = false;
  Constants::ComputerRoomLevel = false;
  Constants::isGernadeLevel = false;
  Constants::isGasCylinderLevel = false;
  // DoorOpened and ComputerRoomReached begin as true, meaning there is nothing to wait for;
  // SetPositions makes them false on the levels that need the step.
  Constants::DoorOpened = true;
  Constants::ComputerRoomReached = true;
  Constants::FirstLaserLevel = false;
  // All four items start hidden, and SetPositions shows at most one of them.
  show(Grenade, false);
  show(Key, false);
  show(GasCylinder, false);
  show(WeaponBat, false);
  if (Constants::SelectedGameMode != Constants::GAME_MODE::SURVIVAL) {
    start_routine("EscapeAndRiotLevels");
  } else {
    show(wife, false);
    start_routine("Survival");
  }
}

// On failure the reason is logged, def keeps its old content and the caller has to stop.
bool EnemySpawnManager::load(const std::string& path, bool survival) {
  RiotDefinitionLoad loaded =
      load_riot_definition(world().service<engine::Resources>(), path, sceneObjects(survival));
  if (!loaded.def) {
    world().log().error("EnemySpawnManager: " + loaded.error());
    return false;
  }
  def = std::move(*loaded.def);
  return true;
}

engine::Routine EnemySpawnManager::EscapeAndRiotLevels() {
  GAManager::Instance()->LogDesignEvent("Mission" + std::to_string(Constants::Selected_Level) +
                                        ":Start");
  if (!load(riot_definition_path(Constants::Selected_Level), false)) co_return;
  spawnEnemies(enemyPrefabs_RiotMode);
  setCamAngle();
  missionstring = Constants::ResolveTextSize(def.levelDescription, 35);
  if (HudScript_old* hud = HUDscript.get()) hud->setMissionDetailText(missionstring);
  SetPositions();
  start_routine(enablePlayerAgent());
}

engine::Routine EnemySpawnManager::Survival() {
  if (!load(kSurvivalDefinitionPath, true)) co_return;
  setCamAngle();
  if (HudScript_old* hud = HUDscript.get()) hud->setMissionDetailText(def.levelDescription);
  start_routine("SurvivalSpawning");
  SetPositions();
  start_routine(enablePlayerAgent());
}

// Runs after SetPositions has moved the tagged object, so the agent below it comes on one fixed
// step later, at the final place. The reference is looked at again after the wait because the
// object may be gone by then.
engine::Routine EnemySpawnManager::enablePlayerAgent() {
  engine::Ref<GameObject> spot = world().find_with_tag(Constants::TAG_PLAYER_POSITION);
  co_await engine::fixed_step();
  if (GameObject* g = spot.get())
    if (auto* agent = g->get_in_children<engine::NavMeshAgent>(true)) agent->set_enabled(true);
}

void EnemySpawnManager::setCamAngle() {
  // Stored first because setCamAngle on the camera is given no argument.
  Constants::SelectedCamAngle = def.CameraAngle;
  if (GameObject* cam = world().find_with_tag("MainCamera"))
    if (auto* option = cam->get<CameraSecondOption>()) option->setCamAngle();
}

void EnemySpawnManager::spawnEnemies(const std::vector<Template>& templates) {
  for (const GuardMarker& entry : def.positions) {
    const LevelPositionData& d = *entry.data;
    // prefabID is not checked here, so the list passed in has to be the one counted for the
    // loader.
    GameObject* t = templates[static_cast<std::size_t>(d.prefabID)].get();
    if (!t) continue;
    GameObject* guard = world().instantiate(*t, entry.pose.position, entry.pose.rotation);
    if (WeaponCollisionCheck* w = guardWeapon(*guard)) w->hitDamage = d.damage;
    if (auto* h = guard->get<HealthController>()) {
      h->health = d.health;
      h->dropType = d.dropType;
      h->dropValue = d.dropValue;
    }
    if (auto* brain = guard->get<AIController>()) {
      // Without a tag in the definition the guard keeps the target of its template.
      if (!def.Target_Tag.empty()) brain->PrimaryTarget_Tag = def.Target_Tag;
      brain->runThreshold = def.runThreshold;
      // Asleep until the mission start.
      brain->isEnabled = false;
      // The flag and the component's own switch go off together, and EnableEnemies sets both
      // again.
      brain->set_enabled(false);
    }
    if (d.type == LevelPositionData::PositionType::STANDINGANGRY)
      if (auto* anim = guard->get_in_children<engine::Animator>(true))
        anim->set_bool("IsAngry", true);
    // A guard without patrol positions keeps the points of its template.
    if (!entry.PetrolPositionsList.empty())
      if (auto* patrol = guard->get_in_children<EnemyPetrol>(true)) {
        patrol->points.clear();
        for (const engine::Vec3& p : entry.PetrolPositionsList) {
          // EnemyPetrol takes objects, not coordinates, so each position gets an empty object to
          // mark it. The list order is kept.
          GameObject* point = world().create("PatrolPoint");
          point->transform().set_position(p);
          patrol->points.emplace_back(point);
        }
      }
    enemyObjects.emplace_back(guard);
  }
}

void EnemySpawnManager::EnableEnemies() {
  // Guards destroyed since they were created no longer resolve and are skipped.
  for (const auto& ref : enemyObjects)
    if (GameObject* g = ref.get())
      if (auto* brain = g->get<AIController>()) {
        brain->isEnabled = true;
        brain->set_enabled(true);
      }
  // The wife walks from the mission start, as the escape levels' partner does.
  if (Civilian* c = partner(wife)) c->set_enabled(true);
}

// Tries to send one guard every 2 s and ends once the hero's health is read as 0 or less.
engine::Routine EnemySpawnManager::SurvivalSpawning() {
  int sent = 0;
  const double wait = 2;
  auto heroHealth = [this]() -> float {
    GameObject* hero = world().find_with_tag(Constants::MORLUN_TAG_PLAYER);
    HealthController* h = hero ? hero->get<HealthController>() : nullptr;
    // A missing hero or health component counts as 0, which ends the loop, or keeps it from
    // starting.
    return h ? h->health : 0.0f;
  };
  float health = heroHealth();
  while (health > 0) {
    // Limits how far sent may run ahead of lastSurvKilled. With maxspawned at 5 and no kills, sent
    // passes at 0 to 5, so six guards go out; the seventh waits until lastSurvKilled is 1, as 6 -
    // 1 = 5.
    if ((sent <= maxspawned || sent - Constants::lastSurvKilled <= maxspawned) &&
        survival_mode_started && !def.positions.empty()) {
      sent += 1;
      health = heroHealth();
      // Drawn anew each time, so a position can repeat. The empty test above ensures there is one
      // to draw.
      const GuardMarker& entry = def.positions[static_cast<std::size_t>(
          world().random().range(0, static_cast<int>(def.positions.size())))];
      const LevelPositionData& d = *entry.data;
      if (GameObject* t = enemyPrefabs[static_cast<std::size_t>(d.prefabID)].get()) {
        GameObject* guard = world().instantiate(*t, entry.pose.position, entry.pose.rotation);
        armSurvivalGuard(world(), *guard, d, sent, def.Target_Tag, def.runThreshold);
        enemyObjects.emplace_back(guard);
      }
    }
    // Outside the condition on purpose: a round that sends nobody must still wait, or the loop
    // would never give control back.
    co_await engine::wait_seconds(wait);
  }
}

// Expects a loaded def and the resets made by start, because several flags are only written here
// when the level needs them.
void EnemySpawnManager::SetPositions() {
  Constants::Password = def.password;
  if (HudScript_old* hud = HUDscript.get()) hud->timeToComplete = def.levelDuration;
  for (std::size_t i = 0; i < def.TextOnWall.size() && i < TextMeshOnWall.size(); ++i)
    if (engine::TextMesh* t = TextMeshOnWall[i].get()) {
      t->game_object().set_active(true);
      place(t->game_object(), def.TextOnWall[i].pose);
      t->text = def.TextOnWall[i].text;
      t->font_size = def.TextOnWall[i].fontSize;
    }
  stand(def.GuardDoors, Level1GuardDoors);
  stand(def.LockedDoors, HintLockedDoors);
  stand(def.BlockedDoors, HintBlockedDoors);
  stand(def.Keys, HintKeys);
  stand(def.TimeBombs, HintTimeBombs);
  stand(def.Gas_Cylinders, HintGasCylinders);
  for (std::size_t i = 0; i < def.PopUpDes.size() && i < PopUpDes.size(); ++i)
    if (HintDesc* hint = PopUpDes[i].get()) {
      const HintMarker& m = def.PopUpDes[i];
      hint->IsAcTive = true;
      hint->game_object().set_active(true);
      place(hint->game_object(), m.pose);
      hint->desc = m.data->desc;
      hint->ShoutIconHint = m.data->ShoutIconHint;
    }
  std::vector<Pose> cameras = def.CCTVCameraPos;
  stand(cameras, CCTvCamera);
  if (def.CardPosition)
    if (GameObject* card = LaserCARD.get()) {
      card->set_active(true);
      // Only the position is used; the card keeps its own rotation.
      card->transform().set_position(def.CardPosition->position);
    }
  for (std::size_t i = 0; i < def.LaserFencePos.size() && i < LaserFence.size(); ++i)
    if (GameObject* fence = LaserFence[i].get()) {
      const LaserMarker& m = def.LaserFencePos[i];
      fence->set_active(true);
      // A fence without blink data in the definition keeps the times it was built with.
      if (auto* blink = fence->get<DoneLaserBlinking>(); blink && m.DoneLaserBlinking) {
        blink->offTime = m.DoneLaserBlinking->offTime;
        blink->onTime = m.DoneLaserBlinking->onTime;
      }
      place(*fence, m.pose);
      const engine::Vec3 own = fence->transform().local_scale();
      // Width and depth come from the definition, while the height stays the fence's own: a scale
      // of (1, 3, 1) with a pose scale of (4, 1, 2) becomes (4, 3, 2).
      fence->transform().set_local_scale({m.pose.scale.x, own.y, m.pose.scale.z});
    }
  Constants::ComputerRoomReached = !def.ComputerRoomLevel;
  Constants::ComputerRoomLevel = def.ComputerRoomLevel;
  if (GameObject* spot = world().find_with_tag(Constants::TAG_PLAYER_POSITION))
    if (def.playerPosition) place(*spot, *def.playerPosition);

  if (def.wifePosition) {
    // Moves her without switching her on, so in survival, where start hid her, she stays hidden.
    place(wife, def.wifePosition);
    if (Civilian* c = partner(wife)) c->ismovingPartnerLevel = def.MovingPartnerLevel;
  } else {
    show(wife, false);
  }
  if (def.GirlFriendPosition) {
    place(GirlFriend, def.GirlFriendPosition);
    if (Civilian* c = partner(GirlFriend)) c->ismovingPartnerLevel = def.MovingPartnerLevel;
  } else {
    show(GirlFriend, false);
  }

  if (def.isEscapeLevel) {
    if (def.ComputerRoomLevel) {
      show(ComputerRoom, true);
      if (GameObject* room = ComputerRoom.get(); room && def.ComputerRoomPos)
        room->transform().set_position(def.ComputerRoomPos->position);
      if (def.lockedDoor) {
        show(LockedDoor, true);
        place(LockedDoor, def.lockedDoor);
      }
    }
    // An initial check point means one task has to be done first. The tests run in order and the
    // first match wins, so a definition marked for both grenade and weapon becomes a grenade
    // level; with no mark at all it is the key that is shown.
    if (def.initaL_check_point) {
      place(inital_checkPoint, def.initaL_check_pos);
      Constants::initalReached = false;
      // Only a third check point makes the door count as closed; otherwise the true set by start
      // stands.
      if (def.thirdCheckPoint) Constants::DoorOpened = false;
      // Stays empty for the weapon, CCTV and laser tasks, so the placing after the chain is
      // skipped for them.
      engine::Ref<GameObject> door;
      if (def.isGrenadeLevel) {
        show(Grenade, true);
        Constants::isGernadeLevel = true;
        door = BlockedDoor;
      } else if (def.isGasCylinderLevel) {
        show(GasCylinder, true);
        Constants::isGasCylinderLevel = true;
        door = BlockedDoor;
      } else if (def.WeaponLevel) {
        show(WeaponBat, true);
        Constants::WeaponEquippedLevel = true;
      } else if (def.CCTVFirstLevel) {
        Constants::CCTVFirstLevel = true;
      } else if (def.FirstLaserLevel) {
        Constants::FirstLaserLevel = true;
      } else {
        show(Key, true);
        door = LockedDoor;
      }
      // The same lockedDoor pose serves whichever door was chosen, the blocked one included.
      if (door && def.lockedDoor) place(door, def.lockedDoor);
    } else {
      show(inital_checkPoint, false);
      // With no first task, the step counts as reached from the beginning.
      Constants::initalReached = true;
    }
    // True for any level with an initial check point, not just those that show the key.
    if (Civilian* c = partner(wife)) c->isKeyLevel = def.initaL_check_point;
    place(escapeCheckPoint, def.EscapeCheckPint);
    if (Civilian* c = partner(wife)) c->isEscapeLevel = def.isEscapeLevel;
    if (GameObject* area = safeArea.get(); area && def.SafeArea)
      area->transform().set_position(def.SafeArea->position);
    if (Civilian* c = partner(wife)) c->safeArea = safeArea;
  } else {
    // Outside escape levels the check points, the arrow and the safe area have no use, so the
    // scene's objects are hidden.
    show(escapeCheckPoint, false);
    show(guidingArrow, false);
    show(safeArea, false);
    show(inital_checkPoint, false);
  }
  // Placed last so that it overrides the branches above: on riot level 7 the check point is hidden
  // even if the definition is an escape level.
  if (Constants::SelectedGameMode == Constants::GAME_MODE::RIOT && Constants::Selected_Level == 7)
    show(escapeCheckPoint, false);
}

// start launches its routines by these names, so the strings have to match the ones used there.
void EnemySpawnManager::register_methods(engine::MethodTable<EnemySpawnManager>& m) {
  m.add("SetPositions", &EnemySpawnManager::SetPositions);
  m.add("EnableEnemies", &EnemySpawnManager::EnableEnemies);
  m.add("EscapeAndRiotLevels", &EnemySpawnManager::EscapeAndRiotLevels);
  m.add("Survival", &EnemySpawnManager::Survival);
  m.add("SurvivalSpawning", &EnemySpawnManager::SurvivalSpawning);
}
