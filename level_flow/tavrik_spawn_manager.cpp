/*
 * Builds a playable level out of a loaded definition. start() clears the shared run state and
 * launches one of two routines by game mode; each loads the file into def, and the placement
 * methods then read def together with the scene's template lists. Guards go into enemyObjects and
 * the wife into WifeObjects, which EnableEnemiesAndKids later walks to switch their scripts on.
 * def must be loaded before any placement method runs, and it stays in use after the build,
 * because the wake-up and the day and night step read it again.
 */
#include "level_flow/tavrik_spawn_manager.h"

#include "combat/day_night_cycle.h"

#include <algorithm>

#include "combat/health_controller.h"
#include "combat/weapon_collision_check.h"
#include "core/constants.h"
#include "enemies/ai_controller.h"
#include "enemies/bats_spawning.h"
#include "enemies/civilian.h"
#include "enemies/civilian_ai.h"
#include "enemies/cool_down_enemy_script.h"
#include "enemies/enemy_defualt_animation.h"
#include "enemies/enemy_petrol.h"
#include "enemies/guard_alertby_prisoner_ai.h"
#include "enemies/kill_bonus_manager.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/resources/resources.h"
#include "engine/scene/world.h"
#include "engine/ui/sprite_renderer.h"
#include "engine/ui/text_mesh.h"
#include "level_content/done_laser_blinking.h"
#include "level_content/dragon_head.h"
#include "level_content/drop_tiles.h"
#include "level_content/enable_escape_check_point_type.h"
#include "level_content/fire_collision.h"
#include "level_content/level19_cine1.h"
#include "level_content/pendulum_oscilation.h"
#include "level_content/player_level_end_escape.h"
#include "level_content/player_lift_controller.h"
#include "level_content/spike_tiles.h"
#include "level_content/stop_player_to_open_door.h"
#include "level_content/tile_movement.h"
#include "level_content/tutorial_scripts.h"
#include "level_flow/hint_desc.h"
#include "level_flow/spawned_guard.h"
#include "level_flow/switch_screen_script.h"
#include "menus/services/ga_manager.h"
#include "player/attack_animation_event_reciever.h"
#include "player/camera_second_option.h"
#include "player/controller_3d_example.h"
#include "player/follow.h"

using engine::GameObject;
using engine::Vec3;

namespace {

int count(const std::vector<engine::Ref<GameObject>>& v) {
  return static_cast<int>(v.size());
}

// Patrol and beat points are scene objects; the definition gives positions.
std::vector<engine::Ref<GameObject>> waypoints(engine::World& world,
                                               const std::vector<Vec3>& points,
                                               const std::string& name) {
  // The objects come out in the order of the points, one per point and all under the same name. An
  // empty list gives an empty result, so a caller that takes front() must pass at least one point.
  std::vector<engine::Ref<GameObject>> out;
  for (const Vec3& p : points) {
    GameObject* o = world.create(name);
    o->transform().set_position(p);
    out.emplace_back(o);
  }
  return out;
}

// Returns null both when no object carries the tag and when that object has no HealthController on
// itself; children are not searched. SurvivalSpawning turns null into a health of 0, which ends
// its loop.
HealthController* heroHealth(engine::World& world) {
  GameObject* hero = world.find_with_tag(Constants::MORLUN_TAG_PLAYER);
  return hero ? hero->get<HealthController>() : nullptr;
}

}  // namespace

// The strings are the names by which start_routine finds a routine, so renaming a method means
// changing its string here and at the call in start() or Survival().
void TavrikSpawnManager::register_methods(engine::MethodTable<TavrikSpawnManager>& m) {
  m.add("EscapeAndRiotLevels", &TavrikSpawnManager::EscapeAndRiotLevels);
  m.add("Survival", &TavrikSpawnManager::Survival);
  m.add("SurvivalSpawning", &TavrikSpawnManager::SurvivalSpawning);
  m.add("EnableEnemiesAndKids", &TavrikSpawnManager::EnableEnemiesAndKids);
  m.add("SetPositions", &TavrikSpawnManager::SetPositions);
  m.add("SelectPlayerLiftFloor", &TavrikSpawnManager::SelectPlayerLiftFloor);
  m.add("SetPlayerStartTexture", &TavrikSpawnManager::SetPlayerStartTexture);
  m.add("spawnDayNight", &TavrikSpawnManager::spawnDayNight);
  m.add("EnableCinematic", &TavrikSpawnManager::EnableCinematic);
}

// Each figure is the length of a list set in the scene, and a slot left unset still counts. An id
// can therefore be in range and yet lead to an empty template, which is why spawn() tests for one.
// A new list that is indexed by a definition id needs its count here too.
LevelTemplateCounts TavrikSpawnManager::templateCounts() const {
  LevelTemplateCounts c;
  c.guards = count(enemyPrefabs);
  c.civilians = count(civilianPrefabs);
  c.hurdles = count(hurdlesPrefabs);
  c.lights = count(Lights);
  c.fire = count(FireStuff);
  c.floorImages = static_cast<int>(topImages.size());
  c.enemyTextures = static_cast<int>(EnemiesTexture.size());
  c.music = static_cast<int>(BGMusic.size());
  c.hints = static_cast<int>(PopUpDes.size());
  return c;
}

// The resets have to come before the routine is started. The build writes some of the same
// switches, GuardKeyLevel in SetPositions and shouldRotateCamera in setCamAngle, and a later reset
// would wipe out what the level asked for.
void TavrikSpawnManager::start() {
  Constants::isBasketPic = false;
  Constants::isLevelComplete = false;
  Constants::isContinuePressed = false;
  Constants::AttackEnabled = true;
  Constants::GuardKeyLevel = false;
  Constants::KeyEquipped = false;
  Constants::enemieskilledinSession = 0;
  Constants::CardEquiped = false;
  // Keys and the opened door belong to one play of a level, never the next.
  Constants::NoOfKeys = 0;
  Constants::DoorOpened = false;
  Constants::firsttimedoorunlocked = false;
  Constants::shouldRotateCamera = false;

  isDevMode = Constants::is_Dev_mode;
  // Has to precede the routine start, since EscapeAndRiotLevels derives the definition's path from
  // Selected_Level.
  if (isDevMode) Constants::Selected_Level = selectedLevel;

  Constants::ColorChangedVariable = true;
  Constants::InDoorCollider = false;
  Constants::FileCutRemains = 3;
  // The level scripts' counters belong to one play of a level: a retried or
  // next level starts them again, whichever scene scripts it carries.
  PlayerLevelEndEscape::HINT_COUNT = 0;
  Level19Cine1::playerGetFirstHint = 0;
  StopPlayerToOpenDoor::hintCount = 0;
  StopPlayerToOpenDoor::isPlayerHasKey = false;
  StopPlayerToOpenDoor::isPlayerShoot = false;
  Constants::gunEquiped = false;
  Constants::superMoveEnemyCount = 0;
  tutorialScripts::reset_level_statics();

  // Runs at once up to its first wait, so the definition is in place below.
  if (Constants::SelectedGameMode == Constants::GAME_MODE::SURVIVAL)
    start_routine("Survival");
  else
    start_routine("EscapeAndRiotLevels");

  // After a failed load def holds no level and a scene change is already under way, so the camera
  // rig is left alone.
  if (!defLoaded) return;
  if (Follow* rig = world().find_object_of_type<Follow>()) rig->EnableCambyType(def.InitialCamType);
}

// Gives true only when def has been replaced by a complete definition. On failure def is left as
// it was, the errors are logged and the scene change is requested, so a caller only has to stop.
bool TavrikSpawnManager::loadDefinition(const std::string& path) {
  engine::World& w = world();
  // The placement methods use ids from the definition as direct indices into the template lists,
  // so the loader is handed the list lengths along with the path.
  DefinitionLoad loaded = load_definition(w.service<engine::Resources>(), path, templateCounts());
  if (!loaded.def) {
    // Building from nothing would leave a level with no hero position and no
    // way out; the player goes back to the menu instead.
    for (const std::string& e : loaded.errors) w.log().error(e);
    w.log().error("Level definition " + path + " cannot be built; returning to Menu");
    defLoaded = false;
    // The target is stored before the loading scene is requested, so it is in place when that
    // scene comes up.
    SwitchScreenScript::Target = Constants::SceneName::Menu;
    w.load_scene(Constants::SceneName::Loading);
    return false;
  }
  def = std::move(*loaded.def);
  defLoaded = true;
  return true;
}

// The whole level is placed before the first co_await. start() relies on this when it reads def
// straight after launching the routine, so a wait added further up would make it see an unloaded
// definition.
engine::Routine TavrikSpawnManager::EscapeAndRiotLevels() {
  const std::string path = escape_definition_path(Constants::Selected_Level);
  if (!loadDefinition(path)) co_return;
  // Logged only once the definition has loaded, so a level that cannot be built reports no start.
  // Level 7 gives "Mission7:Start".
  GAManager::Instance()->LogDesignEvent("Mission" + std::to_string(Constants::Selected_Level) +
                                        ":Start");

  if (Follow* rig = world().find_object_of_type<Follow>())
    rig->DisableSnowFall(def.InitialCamType, def.isSnowFall);
  Constants::is_in_snow = def.isInSnow;
  SetPlayerStartTexture();
  spawnBGMusic();
  spawnLights();
  spawnEnemies();
  spawnCivilians();
  spawnhurdles();
  spawnFloors();
  spawnFireStuff();
  setCamAngle();
  setCCTVCameras();
  setSnipers();
  setSearchLights();
  setLaserFencePositions();
  setSpiderWebPositions();
  setInvisibleLaserFencePositions();

  // missionstring takes the text as ResolveTextSize returns it, while Objective keeps the
  // description exactly as the definition has it.
  missionstring = Constants::ResolveTextSize(def.levelDescription, 25);
  Constants::startMission = true;
  Constants::Objective = def.levelDescription;
  Constants::timeToCompleteLevel = def.levelDuration;

  SetFriendPosition();
  SetWifePosition();
  SetPositions();
  SelectPlayerLiftFloor();

  world().find_with_tag(Constants::TAG_PLAYER_POSITION);
  co_await engine::fixed_step();
  LevelPoint = def.LevelPoint;
}

// Survival leaves out spawnEnemies and the scenery steps, so placedGuards_ stays 0 here and the
// guards come from SurvivalSpawning alone.
engine::Routine TavrikSpawnManager::Survival() {
  if (!loadDefinition(kSurvivalDefinitionPath)) co_return;
  setCamAngle();
  start_routine("SurvivalSpawning");
  SetPositions();
  // Held as a reference and looked up again after the wait, because the hero object may be gone by
  // the time the physics step has passed.
  engine::Ref<GameObject> hero = world().find_with_tag(Constants::TAG_PLAYER_POSITION);
  co_await engine::fixed_step();
  if (GameObject* h = hero.get())
    if (auto* agent = h->get_in_children<engine::NavMeshAgent>(true)) agent->set_enabled(true);
}

// Wakes every two seconds and sends at most one guard each time. With no hero in the scene at the
// start the health is 0 and the loop is never entered.
engine::Routine TavrikSpawnManager::SurvivalSpawning() {
  if (def.positions.empty()) {
    // Nothing to draw from; the level is the hero alone.
    world().log().warning("Survival level has no guard positions; no guard is sent");
    co_return;
  }
  int sent = 0;
  const float wait = 2;
  HealthController* hc = heroHealth(world());
  float health = hc ? hc->health : 0;
  while (health > 0) {
    // With maxspawned at 15 the first test passes while sent is 0 to 15. Beyond that kills must
    // make room: with sent at 18, at least 3 guards have to be dead, as 18 - 3 = 15. While
    // survival_mode_started is off nothing is sent, but the routine keeps polling.
    if ((sent <= maxspawned || sent - Constants::lastSurvKilled <= maxspawned) &&
        survival_mode_started) {
      // Raised before the guard is made, so armSurvivalGuard sees numbers from 1 upward, and an
      // unset template still uses one up.
      ++sent;
      hc = heroHealth(world());
      health = hc ? hc->health : 0;
      // Each guard draws its placement afresh, so the same entry can come up several times. Here
      // the list is a pool to pick from and not a set of guards to place once.
      const int c = world().random().range(0, static_cast<int>(def.positions.size()));
      const GuardMarker& entry = def.positions[static_cast<std::size_t>(c)];
      const LevelPositionData& d = *entry.data;
      GameObject* guard = spawn(enemyPrefabs[static_cast<std::size_t>(d.prefabID)], entry.pose);
      if (guard) {
        armSurvivalGuard(world(), *guard, d, sent, def.Target_Tag, def.runThreshold);
        enemyObjects.emplace_back(guard);
      }
    }
    // Sits outside the test so that a pass that sends nobody waits as well; otherwise the loop
    // would spin without ever giving control back to the engine.
    co_await engine::wait_seconds(wait);
  }
}

// Returns null for an unset template, and callers that go on to configure the object check for
// that. Only position and rotation are applied; a caller that wants the pose's scale sets it
// itself.
GameObject* TavrikSpawnManager::spawn(const Template& tmpl, const Pose& pose) {
  GameObject* t = tmpl.get();
  if (!t) return nullptr;
  return world().instantiate(*t, pose.position, pose.rotation);
}

void TavrikSpawnManager::SetPlayerStartTexture() {
  // A definition that names no texture leaves the material with the one it already has.
  if (playerMaterial && !def.playerStartTexture.empty())
    playerMaterial->set_main_texture(engine::make_texture(def.playerStartTexture));
}

void TavrikSpawnManager::spawnBGMusic() {
  engine::AudioSource* src = BGMusicAudioSrc.get();
  if (!src || BGMusic.empty()) return;
  int index = def.randomBGSound ? world().random().range(0, static_cast<int>(BGMusic.size()))
                                : def.BGMusicID;
  // Covers a fixed BGMusicID that does not fit the list. With three clips, 0 to 2 are played,
  // while -1 or 3 leaves the source as it was.
  if (index < 0 || index >= static_cast<int>(BGMusic.size())) return;
  src->clip = BGMusic[static_cast<std::size_t>(index)];
  src->stop();
  src->play();
}

void TavrikSpawnManager::spawnLights() {
  for (const LightsSpawner& m : def.Lights) {
    GameObject* t = Lights[static_cast<std::size_t>(m.LightNumber)].get();
    if (!t) continue;
    // The light keeps its template's rotation.
    GameObject* light = world().instantiate(*t);
    light->transform().set_position(m.pose.position);
  }
}

// Makes one guard per placement and copies the placement's data into whichever components the
// template has; a missing component just skips its part. Settings that the definition leaves
// empty, such as the target tag or the patrol points, keep the template's values.
void TavrikSpawnManager::spawnEnemies() {
  for (std::size_t i = 0; i < def.positions.size(); ++i) {
    const GuardMarker& entry = def.positions[i];
    const LevelPositionData& d = *entry.data;
    GameObject* guard = spawn(enemyPrefabs[static_cast<std::size_t>(d.prefabID)], entry.pose);
    if (!guard) continue;

    // The one damage figure of a placement serves twice: here for the weapon's hit and further
    // down as the brain's bullet_damage.
    if (WeaponCollisionCheck* w = guardWeapon(*guard)) w->hitDamage = d.damage;

    if (auto* h = guard->get<HealthController>()) {
      h->health = d.health;
      h->dropType = d.dropType;
      h->dropValue = d.dropValue;
      h->dropIncPerc = d.dropIncPerc;
      h->freezeMe = d.is_freeze_onStart;
      h->is_relive_enemy = d.is_relive_enemy;
      h->is_superMoveEnemy = d.is_superMove_enemy;
      // The guard's own material takes the chosen texture at once, and the same texture is stored
      // as PlayerTargetedTexture. The player's material and the civilian texture are handed over
      // as well, so the HealthController holds both sides of the change.
      if (d.is_TextureChangingEnemy) {
        engine::TextureRef tex = EnemiesTexture[static_cast<std::size_t>(d.TextureId)];
        h->CivilianTexture = civilianTexture;
        h->isTextureChangingEnemy = true;
        h->PlayerTargetedTexture = tex;
        h->playerMaterial = playerMaterial;
        h->HolyEffect = HolyEffect;
        if (h->EnemyMaterial) h->EnemyMaterial->set_main_texture(tex);
      }
    }

    auto* brain = guard->get<AIController>();
    if (brain && !def.Target_Tag.empty()) brain->PrimaryTarget_Tag = def.Target_Tag;

    // Ids start at 1 and follow the place in the definition's list, so positions[0] gives 1 and
    // positions[4] gives 5. A placement that produced no guard still uses up its number.
    if (engine::Transform* sensor = guard->transform().find("Cool Down Sensor"))
      if (auto* cool = sensor->game_object().get<CoolDownEnemyScript>())
        cool->ENEMY_ID = static_cast<int>(i) + 1;

    if (brain) {
      brain->runThreshold = d.runThreshold;
      brain->have_key = d.have_key;
      brain->have_gifts = d.have_gift;
      brain->have_card = d.have_card;
      brain->have_Gun = d.have_gun;
      brain->Droping_Uniform = d.dropUniform;
      brain->bullet_damage = d.damage;
      brain->is_firing_enemy = d.is_firing_enemy;
      brain->freezeMe = d.is_freeze_onStart;
      brain->unfreezeTime = d.unfreezeTime;
    }
    if (entry.AnimationState)
      if (auto* pose = guard->get<EnemyDefualtAnimation>()) pose->copyFrom(*entry.AnimationState);
    // The alarm component is added at run time, so its settings all have to be filled in here; no
    // template supplies them.
    if (d.hasAlertAI) {
      auto* alarm = guard->add<GuardAlertbyPrisonerAI>();
      if (auto* h = guard->get<HealthController>()) alarm->SetupHitCallBack(*h);
      alarm->id = d.aiID;
      alarm->guardIDs = d.guardsIDs;
      alarm->shouldReportGuard = d.canReportToGuards;
      // One point goes in, so exactly one object comes out and front() is valid.
      if (entry.targetCellposition)
        alarm->targetCellposition =
            waypoints(world(), {*entry.targetCellposition}, "TargetCell").front();
    }
    if (d.is_Vampire)
      if (auto* bats = guard->get_in_children<BatsSpawning>(true)) bats->maxBats = d.batCount;
    if (brain) brain->ActivateAfter = d.ActivateAfter;
    if (d.type == LevelPositionData::PositionType::STANDINGANGRY)
      if (auto* anim = guard->get_in_children<engine::Animator>(true))
        anim->set_bool("IsAngry", true);
    if (!entry.PetrolPositionsList.empty())
      if (auto* patrol = guard->get_in_children<EnemyPetrol>(true))
        patrol->points = waypoints(world(), entry.PetrolPositionsList, "PatrolPoint");
    // Only ever switches the flag on; in other levels the template's own setting stays.
    if (def.LevelFailOnPlayerDetection && brain) brain->OnPlayerDetectedLevelFail = true;
    enemyObjects.emplace_back(guard);
  }
  // Marks where the definition's guards end in enemyObjects. EnableEnemiesAndKids pairs entries
  // with def.positions by index up to this mark, so guards have to be appended in definition order
  // and nothing may be put in front of them.
  placedGuards_ = enemyObjects.size();
}

// Bystanders are complete once placed: their navigation is switched on here and no reference is
// kept, so EnableEnemiesAndKids does not touch them.
void TavrikSpawnManager::spawnCivilians() {
  for (const CivilianMarker& m : def.civilians) {
    GameObject* civ = spawn(civilianPrefabs[static_cast<std::size_t>(m.data.civID)], m.pose);
    if (!civ) continue;
    if (auto* ai = civ->get<CivilianAI>()) {
      ai->isRandomMovement = m.data.isRandomMovement;
      ai->turningStay = m.data.turningStay;
      if (!m.data.points.empty()) ai->points = waypoints(world(), m.data.points, "BeatPoint");
      ai->movementSpeed = m.data.movementSpeed;
      ai->State_ = m.data.State_;
    }
    if (auto* agent = civ->get_in_children<engine::NavMeshAgent>(true)) agent->set_enabled(true);
  }
}

// prefabID both picks the template and decides which components are configured, so the order of
// hurdlesPrefabs in the scene has to match the case numbers below. An id without a case is still
// placed, with its template's own settings.
void TavrikSpawnManager::spawnhurdles() {
  for (const HurdleMarker& m : def.hurdle_positions) {
    const hurdlesData& d = *m.data;
    GameObject* trap = spawn(hurdlesPrefabs[static_cast<std::size_t>(d.prefabID)], m.pose);
    if (!trap) continue;
    auto pendulum = [&d](pendulum_oscilation& p) {
      p.angle = d.spikes_ball_angle;
      p.speed = d.spikes_ball_speed;
      p.damage_cost = d.Damage_cost;
      p.is_around_x_axis = d.is_around_x_axis;
    };
    // Shared by cases 5 and 7. The flag is_around_x_axis does double duty: it sets the swing axis
    // for a pendulum and Xaxis for a moving tile.
    auto tile = [&d, trap] {
      if (auto* t = trap->get_in_children<TileMovement>(true)) {
        t->Xaxis = d.is_around_x_axis;
        t->value = d.Tile_movement;
        t->is_floating = d.is_floating_tile;
        t->is_misc = d.is_misc;
        t->floating_speed = d.floating_speed;
      }
    };
    switch (d.prefabID) {
      case 0:
        if (auto* f = trap->get<fire_collision>()) {
          f->emmision_decrease_rate = d.fire_emmission_rate;
          f->set_damage = d.Damage_cost;
        }
        break;
      case 1:
        for (spike_tiles* s : trap->get_all_in_children<spike_tiles>(true)) {
          s->tween_value_up = d.Twean_value_up;
          s->tween_value_down = d.Twean_value_down;
          s->up_time = d.spike_up_time;
          s->down_time = d.spike_down_time;
          s->damage_cost = d.Damage_cost;
        }
        break;
      case 2:
        // spawn() does not apply scale, so the two pendulum kinds, 2 and 6, take theirs from the
        // placement here. The other kinds keep the template's size.
        trap->transform().set_local_scale(m.pose.scale);
        if (auto* p = trap->get<pendulum_oscilation>()) pendulum(*p);
        break;
      case 3:
        for (dragon_head* h : trap->get_all_in_children<dragon_head>(true)) {
          h->damage_cost = d.Damage_cost;
          h->flame_in_time = d.flame_in_time;
          h->flame_out_time = d.flame_out_time;
          h->fire_range = d.flame_range;
        }
        break;
      case 5:
        tile();
        break;
      case 6:
        trap->transform().set_local_scale(m.pose.scale);
        // This kind may carry several pendulums below its root and all get the same values,
        // whereas case 2 looks only at the root object.
        for (pendulum_oscilation* p : trap->get_all_in_children<pendulum_oscilation>(true))
          pendulum(*p);
        break;
      case 7:
        tile();
        if (auto* drop = trap->get<drop_tiles>()) {
          drop->drop_time = d.tile_drop_time;
          drop->destroy_time = d.tile_destroy_time;
        }
        break;
      default:
        break;
    }
  }
}

// There is one renderer, so each entry replaces the sprite before it: with floors 2 and 5 it ends
// up showing topImages[5]. An empty list keeps the sprite set in the scene.
void TavrikSpawnManager::spawnFloors() {
  engine::SpriteRenderer* top = topRenderer.get();
  for (int f : def.Floors)
    if (top) top->sprite = topImages[static_cast<std::size_t>(f)];
}

void TavrikSpawnManager::spawnFireStuff() {
  for (const FireMarker& m : def.FireStuff)
    spawn(FireStuff[static_cast<std::size_t>(m.FireItemNumber)], m.pose);
}

void TavrikSpawnManager::setCamAngle() {
  // Written before the camera's setCamAngle() call, which is given no angle of its own.
  Constants::SelectedCamAngle = def.CameraAngle;
  Constants::shouldRotateCamera = !def.isEscapeLevel;
  if (GameObject* cam = PlayerCamera.get())
    if (auto* second = cam->get<CameraSecondOption>()) second->setCamAngle();
}

void TavrikSpawnManager::setCCTVCameras() {
  for (const Pose& p : def.CameraPositions) spawn(CCTVCamera, p);
}

void TavrikSpawnManager::setSnipers() {
  for (const Pose& p : def.SniperPositions) spawn(Sniper, p);
}

void TavrikSpawnManager::setSearchLights() {
  for (const Pose& p : def.SearchLightPositions) spawn(SearchLight, p);
}

void TavrikSpawnManager::setLaserFencePositions() {
  for (const LaserMarker& m : def.LaserPositions) {
    GameObject* laser = spawn(LaserFence, m.pose);
    // Without blinking data the fence keeps both the timing and the size of its template; the
    // placement's scale is applied only together with the timing. Spider webs follow the same
    // rule.
    if (!laser || !m.DoneLaserBlinking) continue;
    laser->transform().set_local_scale(m.pose.scale);
    if (auto* blink = laser->get<DoneLaserBlinking>()) {
      blink->offTime = m.DoneLaserBlinking->offTime;
      blink->onTime = m.DoneLaserBlinking->onTime;
    }
  }
}

void TavrikSpawnManager::setSpiderWebPositions() {
  for (const LaserMarker& m : def.SpiderWebPositions) {
    GameObject* web = spawn(SpiderWeb, m.pose);
    if (!web || !m.DoneLaserBlinking) continue;
    web->transform().set_local_scale(m.pose.scale);
    if (auto* blink = web->get<DoneLaserBlinking>()) {
      blink->offTime = m.DoneLaserBlinking->offTime;
      blink->onTime = m.DoneLaserBlinking->onTime;
    }
  }
}

// Unlike the visible fence and the webs, these take the placement's scale whether or not they
// blink, so the three loops are not interchangeable.
void TavrikSpawnManager::setInvisibleLaserFencePositions() {
  for (const LaserMarker& m : def.InvisibleLaserPositions) {
    GameObject* laser = spawn(InvisibleLaserFence, m.pose);
    if (!laser) continue;
    laser->transform().set_local_scale(m.pose.scale);
    if (m.DoneLaserBlinking)
      if (auto* blink = laser->get<DoneLaserBlinking>()) {
        blink->offTime = m.DoneLaserBlinking->offTime;
        blink->onTime = m.DoneLaserBlinking->onTime;
      }
  }
}

void TavrikSpawnManager::setFencePosition() {
  for (const Pose& p : def.FencePositions)
    if (GameObject* fence = spawn(SimpleFence, p)) fence->transform().set_local_scale(p.scale);
}

void TavrikSpawnManager::SetFriendPosition() {
  if (def.friendPosition) spawn(friendPrefab, *def.friendPosition);
}

void TavrikSpawnManager::SetWifePosition() {
  if (!def.wifePosition) return;
  GameObject* wife = spawn(wifePrefab, *def.wifePosition);
  if (!wife) return;
  if (auto* c = wife->get<Civilian>()) c->isEscapeLevel = def.isEscapeLevel;
  // Remembered so that EnableEnemiesAndKids can switch on her Civilian script. The friend needs no
  // such step and is not recorded.
  WifeObjects.emplace_back(wife);
}

// Used by both game modes. It is meant to run once per build: each call makes the electric fence
// and the props again, because it does not look for earlier ones.
void TavrikSpawnManager::SetPositions() {
  engine::World& w = world();
  Constants::finalroom = def.finalDestRoomNo;
  Constants::Password = def.password;
  Constants::GuardKeyLevel = def.GuardKeyLevel;
  if (def.ElectricFenceLevel)
    if (GameObject* t = ElectricFence.get()) w.instantiate(*t);

  // Runs to the end of the shorter list. With 3 hints in the definition and 5 in the scene, the
  // first 3 are filled and the last 2 stay untouched. An unset slot is skipped without shifting
  // the others.
  for (std::size_t i = 0; i < def.PopUpDes.size() && i < PopUpDes.size(); ++i) {
    HintDesc* hint = PopUpDes[i].get();
    if (!hint) continue;
    const HintMarker& m = def.PopUpDes[i];
    hint->IsAcTive = true;
    hint->transform().set_position(m.pose.position);
    hint->transform().set_rotation(m.pose.rotation);
    hint->desc = m.data->desc;
    hint->EnemyKillTutorial1 = m.data->EnemyKillTutorial1;
    hint->JumpHint = m.data->JumpHint;
    hint->enemiesNeedtokilled = m.data->enemiesNeedtokilled;
  }

  // This tag marks the object that is moved to the start point, with the hero's components looked
  // up among its children. heroHealth and spawnDayNight use the other tag, whose object carries
  // its components directly.
  if (GameObject* hero = w.find_with_tag(Constants::TAG_PLAYER_POSITION)) {
    if (def.playerPosition) {
      hero->transform().set_position(def.playerPosition->position);
      hero->transform().set_rotation(def.playerPosition->rotation);
    }
    // Comes after the move, so navigation takes over from the level's start point and not from
    // where the scene had the hero.
    if (auto* agent = hero->get_in_children<engine::NavMeshAgent>(true)) agent->set_enabled(true);
    if (auto* ctrl = hero->get_in_children<Controller3DExample>(true))
      ctrl->freezeDistance = def.freezeRange;
    if (auto* rec = hero->get_in_children<AttackAnimationEventReciever>(true))
      rec->magic_range = def.magicRange;
  }

  // Counts the placements in the definition, not the objects in enemyObjects.
  Constants::totalEnemies = static_cast<int>(def.positions.size());

  if (GameObject* cp = escapeCheckPoint.get()) {
    // The checkpoint stays only when the level is an escape level and also gives a position; if
    // either is lacking it is switched off.
    if (def.isEscapeLevel && def.EscapeCheckPint) {
      cp->transform().set_position(def.EscapeCheckPint->position);
      cp->transform().set_rotation(def.EscapeCheckPint->rotation);
      if (auto* type = cp->get_in_children<EnableEscapeCheckPointType>(true))
        type->CheckPointType = def.RewardType;
    } else {
      cp->set_active(false);
    }
  }
  placeProps();
}

void TavrikSpawnManager::placeProps() {
  engine::World& w = world();
  // A pose the definition leaves out places nothing and gives null, so optional props need no test
  // at the call. The lift raises an object above its marked point: a bat marked at height 0.5 ends
  // up at 1.5, a diamond at 0 ends up at 1.2.
  auto place = [this](const std::optional<Pose>& pose, const Template& tmpl,
                      Vec3 lift = Vec3{}) -> GameObject* {
    if (!pose) return nullptr;
    GameObject* o = spawn(tmpl, *pose);
    if (o) o->transform().set_position(pose->position + lift);
    return o;
  };
  place(def.HammerPos, Hammer);
  place(def.WrenchPos, Wrench);
  place(def.Bat, Bat, Vec3{0, 1, 0});
  place(def.KnifePos, Knife, Vec3{0, 1, 0});
  place(def.GameCompleteObject, GameComp);
  // place() stands first in the condition, so the key is made on any level that has one. The level
  // test only decides whether it is then stored in Constants::key and hidden.
  if (place(def.Key, KeyPrefab) && Constants::Selected_Level == Constants::playerFireLevel) {
    if (GameObject* key = w.find_with_tag("Key")) {
      Constants::key = key;
      key->set_active(false);
    }
  }
  place(def.Cash, CashPrefab);
  place(def.firstAid, firstAidPrefab);
  place(def.foodItem, foodItemPrefab);
  place(def.gun, GunPrefab);
  for (const Pose& p : def.WrongKey) spawn(WrongKeyPrefab, p);
  place(def.Lever, Lever);
  place(def.TelePort, TelePort);
  place(def.CardPosition, Card);
  if (def.TutorialColliderObj) {
    // A plain trigger box where the level asks for its tutorial volume.
    GameObject* box = w.create("TutorialCollider");
    box->transform().set_position(def.TutorialColliderObj->position);
    box->transform().set_rotation(def.TutorialColliderObj->rotation);
    auto* c = box->add<engine::BoxCollider>();
    // The pose's scale is used as the size of the box; the object's own transform scale is not
    // changed.
    c->size = def.TutorialColliderObj->scale;
    c->is_trigger = true;
  }
  for (const WallText& t : def.TextOnWall) {
    GameObject* o = spawn(TextMeshOnWall, t.pose);
    if (!o) continue;
    if (auto* mesh = o->get_in_children<engine::TextMesh>(true)) {
      mesh->text = t.text;
      mesh->font_size = t.fontSize;
    }
  }
  place(def.ComputerRoomPos, computerRoom);
  place(def.GasCylinder, GasCylinder);
  // This camera already exists in the scene, so it is moved and not spawned.
  if (def.SecondCameraPos)
    if (GameObject* cam = SecondCamera.get()) {
      cam->transform().set_position(def.SecondCameraPos->position);
      cam->transform().set_rotation(def.SecondCameraPos->rotation);
    }
  place(def.TimeBomb, TimeBomb);
  place(def.DiamondPosition, Diamond, Vec3{0, 1.2f, 0});
}

// The definition's floor values pass through LiftFloors::name, since the lift controller is given
// floors by name. Without a hero or a lift controller nothing is set.
void TavrikSpawnManager::SelectPlayerLiftFloor() {
  GameObject* hero = world().find_with_tag(Constants::TAG_PLAYER_POSITION);
  if (!hero) return;
  if (auto* lift = hero->get_in_children<PlayerLiftController>(true)) {
    lift->floorSelected = LiftFloors::name(def.selectLiftFloor);
    lift->currentFloor = LiftFloors::name(def.currentFloor);
    lift->useLiftAllow = def.allowLiftInThisLevel;
  }
}

// Works in two passes: the first switches on the brain of each recorded guard, survival guards
// included, and the second applies what only a definition entry can supply. Both write fixed
// values, so a repeated call adds no objects.
void TavrikSpawnManager::EnableEnemiesAndKids() {
  for (auto& ref : enemyObjects)
    if (GameObject* g = ref.get())
      if (auto* brain = g->get<AIController>()) brain->set_enabled(true);

  // Only the guards placed from the definition's list have an entry there;
  // survival guards come after them.
  const std::size_t n = std::min({placedGuards_, enemyObjects.size(), def.positions.size()});
  // With 6 guards placed from the list, n is 6. In survival placedGuards_ is 0, so this pass does
  // nothing there, even though def.positions has entries.
  for (std::size_t i = 0; i < n; ++i) {
    // An empty reference is skipped but keeps its slot, so the guards after it still match their
    // own placements.
    GameObject* g = enemyObjects[i].get();
    if (!g) continue;
    auto* brain = g->get<AIController>();
    if (!brain) continue;
    const LevelPositionData& d = *def.positions[i].data;
    brain->ActivateAfter = d.ActivateAfter;
    brain->isNeedToChase = d.is_need_to_chase;
    // A frozen guard has its brain enabled like the others, but its animator and its sight object
    // are switched off, so it stands still and shows no view.
    if (brain->freezeMe) {
      if (auto* anim = g->get_in_children<engine::Animator>(true)) anim->set_enabled(false);
      if (GameObject* los = brain->lineofsight.get()) los->set_active(false);
    }
    // Only a placement that carries a pose plays one: the template's defaults
    // would show the cone of a guard frozen from the start again.
    if (def.positions[i].AnimationState)
      if (auto* pose = g->get<EnemyDefualtAnimation>()) pose->setAnimation();
  }
  for (auto& ref : WifeObjects)
    if (GameObject* g = ref.get())
      if (auto* c = g->get<Civilian>()) c->set_enabled(true);
}

void TavrikSpawnManager::spawnDayNight() {
  // Level 1 keeps the sky as the scene has it, though the torch test below still applies to it.
  // The sky is set before the TorchLevel exit, so that level gets its time of day too.
  if (Constants::Selected_Level != 1)
    if (DayNightCycle* sky = dayNight.get()) sky->setTime(def.DayNightSlider);
  if (Constants::Selected_Level == Constants::TorchLevel) return;
  const float hour = def.DayNightSlider;
  // Both limits count as day. With 6 and 18, the hours 6 and 18 need no torch, while 5.5 or 19
  // puts one in the hero's hand.
  if (hour >= dayMin && hour <= dayMax) return;
  GameObject* hero = world().find_with_tag(Constants::MORLUN_TAG_PLAYER);
  if (!hero) return;
  if (auto* ctrl = hero->get<Controller3DExample>())
    if (GameObject* torch = ctrl->Torch.get()) torch->set_active(true);
  Constants::isTourchUsing = true;
  Constants::isUsingOtherComponent = false;
  if (auto* anim = hero->get_in_children<engine::Animator>(true))
    anim->set_bool("isHoldingTourch", true);
}
