/*
 * Assembles the tank mode in dependency order: the baked yard, sounds, HUD, vehicles, camera rig,
 * loader, enemies and level controller. Components are joined by setting fields on them, so each
 * object is made before the one that refers to it. The vehicles share one aim marker, one pair of
 * drive and turret sticks and two rocket templates. The loader then receives the vehicles, the
 * camera holder and the control switcher, and the level controller receives the older HUD script.
 */
#include "content/scenes/tank_level.h"

#include <string>
#include <vector>

#include "combat/health_controller.h"
#include "content/scenes/quorvale_hud.h"
#include "content/scenes/scene_ui.h"
#include "content/templates/tank.h"
#include "core/constants.h"
#include "engine/animation/legacy_animation.h"
#include "engine/audio/audio_source.h"
#include "engine/input/touch_stick.h"
#include "engine/kits/screen_fader.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_source.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/text_mesh.h"
#include "level_flow/hud_script_old.h"
#include "modes/tank/camera_effects.h"
#include "modes/tank/camera_intro_animation_controller.h"
#include "modes/tank/control_schemes.h"
#include "modes/tank/morlun_casualty.h"
#include "modes/tank/morlun_level_controller.h"
#include "modes/tank/morlun_sound_manager.h"
#include "modes/tank/player_controller_old.h"
#include "modes/tank/sam_surface_handler.h"
#include "modes/tank/ship_controller.h"
#include "modes/tank/temp_event.h"
#include "modes/tank/tmp_joy_control.h"
#include "modes/tank/turret_aim_script.h"
#include "modes/tank/turret_controller.h"
#include "modes/tank/zombie.h"
#include "player/smooth_follow.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vec3;
using scene_ui::button;
using scene_ui::node;
using scene_ui::sound;

// The yard is centred on the origin, so it reaches from -45 to 45 on x and z; start point and
// units must lie inside that.
constexpr float kYard = 90;  // side of the square yard
constexpr int kVehicles = 12;
const Vec3 kStart{0, 1.6f, -30};

// The yard's floor is a mesh of two triangles; the walls are boxes that cut the navigation mesh.
void build_yard(engine::World& world) {
  scene_ui::square_floor(world, "Yard", kYard);
  const float h = kYard / 2;
  GameObject* walls = world.create("YardWalls");
  // The source sits on the parent of the four walls and passes false, where the floor passes true
  // for walkable.
  walls->add<engine::NavMeshSource>(false);
  struct Wall {
    Vec3 at, size;
  };
  // Each wall is centred on an edge of the floor: with h = 45 and a thickness of 1 it covers 44.5
  // to 45.5, and a centre at y 2 with height 4 makes it stand on y 0.
  for (Wall w : {Wall{{0, 2, h}, {kYard, 4, 1}}, Wall{{0, 2, -h}, {kYard, 4, 1}},
                 Wall{{h, 2, 0}, {1, 4, kYard}}, Wall{{-h, 2, 0}, {1, 4, kYard}}}) {
    GameObject* g = world.create("Wall", &walls->transform());
    g->transform().set_position(w.at);
    g->add<engine::BoxCollider>()->size = w.size;
  }
  // Baking comes last because it works from the floor and walls present at that moment; a wall
  // added later would not cut the mesh.
  world.service<engine::NavMesh>().bake(world);
}

// Makes the part the enemies share: tag, place, health and casualty handling. It adds no collider,
// so each caller gives the unit its own shape.
GameObject* unit(engine::World& world, const char* name, const char* tag, Vec3 at, float health) {
  GameObject* g = world.create(name);
  g->set_tag(tag);
  g->transform().set_position(at);
  auto* hc = g->add<HealthController>();
  hc->health = health;
  g->add<MorlunCasualty>();
  return g;
}

void build_walker(engine::World& world, const char* name, Vec3 at) {
  GameObject* g = unit(world, name, "EnemyTank", at, 100);
  auto* capsule = g->add<engine::CapsuleCollider>();
  capsule->radius = 0.5f;
  capsule->height = 1.8f;
  // Half the height of 1.8, so the capsule's lower end rests at the object's origin on the floor.
  capsule->center = {0, 0.9f, 0};
  auto* agent = g->add<engine::NavMeshAgent>();
  agent->speed = 0.8f;
  agent->stopping_distance = 1.5f;
  auto* clips = g->add<engine::LegacyAnimation>();
  struct Clip {
    const char* name;
    float length;
  };
  // Every clip is added as looping, falls and hits included, so none ends by itself when its
  // length has passed.
  for (Clip c :
       {Clip{"idle", 2}, Clip{"shamble", 1.5f}, Clip{"walk", 1.2f}, Clip{"fallToFace", 1.5f},
        Clip{"beginToCrawl", 1}, Clip{"crawl", 1.2f}, Clip{"standUp", 1.5f}, Clip{"fallBack", 1.6f},
        Clip{"hit1", 0.6f}, Clip{"hit2", 0.6f}, Clip{"attack1", 1.1f}, Clip{"attack2", 1.3f},
        Clip{"run", 0.8f}, Clip{"refpose", 0.1f}, Clip{"zombieRun", 0.8f}})
    clips->add_clip(c.name, c.length, engine::WrapMode::Loop);
  auto* anims = g->add<ZombieAnimationHandler>();
  auto* walker = g->add<Zombie>();
  walker->navAgent = agent;
  walker->animHandler = anims;
}

void build_units(engine::World& world) {
  build_walker(world, "Walker1", {-18, 0, 25});
  build_walker(world, "Walker2", {20, 0, 28});
  GameObject* turret = unit(world, "LandTurret", "LandTurret", {0, 0, 30}, 120);
  auto* box = turret->add<engine::BoxCollider>();
  box->size = {2.5f, 2.5f, 2.5f};
  // Half the box's height of 2.5, which puts its underside on the ground.
  box->center = {0, 1.25f, 0};
  turret->add<TurretController>();
  GameObject* craft = unit(world, "Submarine", Constants::MORLUN_TAG_SAM.c_str(), {-30, 0, 0}, 80);
  auto* hullBox = craft->add<engine::BoxCollider>();
  hullBox->size = {2, 2, 6};
  hullBox->center = {0, 1, 0};
  auto* agent = craft->add<engine::NavMeshAgent>();
  // With speed 0 the agent does not travel by itself; the surface handler gets a reference to it.
  agent->speed = 0;
  craft->add<SAMSurfaceHandler>()->navMeshAgent = agent;
}

// Packs one leg of the intro flight: where to go, how far to turn, how long it takes, and the
// caption with its hold time. All legs share the same easing.
AnimationSources record(Vec3 place, Vec3 turn, float time, std::string message, float hold) {
  AnimationSources a;
  a.localPosition = place;
  a.rotataionDelta = turn;
  a.time = time;
  a.tweenType = engine::Ease::InOutQuad;
  a.message = std::move(message);
  a.delayForText = hold;
  return a;
}

}  // namespace

void build_tank_level(engine::World& world) {
  // The yard goes first so that the navigation mesh is baked before any agent is created.
  build_yard(world);

  // --- sound -----------------------------------------------------------------------
  GameObject* music = world.create("AudioSource");
  // sound() turns play-on-awake off, so the music loops only once something starts it.
  sound(*music, "TankMusic", 120)->loop = true;
  GameObject* soundObject = world.create("MorlunSoundManager");
  // Each effect has a child object with its own source and clip, so playing one does not replace
  // the clip of another.
  auto* sounds = soundObject->add<MorlunSoundManager>();
  sounds->TurretFire = sound(*soundObject, "TurretFire", 0.8f);
  sounds->TankFire = sound(*soundObject, "TankFire", 1.0f);
  sounds->HitExplosion = sound(*soundObject, "HitExplosion", 1.4f);
  sounds->Garage = sound(*soundObject, "Garage", 1.0f);
  sounds->TankMove = sound(*soundObject, "TankMove", 2.0f);
  sounds->Purchase = sound(*soundObject, "Purchase", 0.5f);

  // --- the HUD: both HUDs, and the tank's buttons on the object "HUDCamera" -----------
  GameObject* hudObject = build_quorvale_hud(world);
  hudObject->set_name("HUDCamera");
  auto* buttons = hudObject->add<tempEvent>();
  GameObject* canvas = world.create("TankHudCanvas");
  canvas->add<engine::Canvas>();
  GameObject* tankHud = node(world, "TankHud", *canvas);
  // These buttons all call tempEvent on the HUD object by method name; a method renamed there must
  // be renamed in these strings.
  button(world, "FireButton", *tankHud, buttons, "fireButton");
  button(world, "GuidedFireButton", *tankHud, buttons, "fireGuidedButton");
  button(world, "ZoomButton", *tankHud, buttons, "zoom");
  button(world, "TankPauseButton", *tankHud, buttons, "OnClick");
  button(world, "RestartButton", *tankHud, buttons, "reset");
  buttons->reloadBar = node(world, "ReloadBar", *tankHud)->add<engine::Image>();
  GameObject* aim = node(world, "AimSprite", *tankHud);
  // Hangs on the canvas and not under TankHud, so switching TankHud off leaves the scope's own
  // state alone. It starts hidden and is handed to CameraEffects below.
  GameObject* scope = node(world, "ZoomScope", *canvas, false);
  GameObject* stickObject = node(world, "Joystick", *tankHud);
  auto* stick = stickObject->add<engine::TouchStick>();
  const auto& screen = world.service<engine::Screen>();
  stick->area_min = {0, 0};
  // The area is worked out once from the screen size at build time: on a 1920 by 1080 screen it is
  // 576 wide and 540 high.
  stick->area_max = {screen.width * 0.3f, screen.height * 0.5f};
  // Both scheme groups start switched off, and the switcher below holds the references to them.
  GameObject* single = node(world, "SingleJoystick", *tankHud, false);
  GameObject* dual = node(world, "DoubleJoystick", *tankHud, false);
  // The two-stick set: drive on the left, turret on the right, shown only with its scheme.
  auto* driveStick = node(world, "DriveStick", *dual)->add<engine::TouchStick>();
  driveStick->area_min = {0, 0};
  driveStick->area_max = {screen.width * 0.3f, screen.height * 0.5f};
  auto* turretStick = node(world, "TurretStick", *dual)->add<engine::TouchStick>();
  // Starts at 70% of the width, so on a 1920 wide screen it covers 1344 to 1920 and leaves 768
  // between the two sticks' areas.
  turretStick->area_min = {screen.width * 0.7f, 0};
  turretStick->area_max = {static_cast<float>(screen.width), screen.height * 0.5f};

  GameObject* switcherObject = world.create("ControlSwitcher");
  auto* switcher = switcherObject->add<TmpJoyControl>();
  switcher->SingleJoystick = single;
  switcher->DoubleJoystick = dual;
  GameObject* label = node(world, "ControlName", *tankHud);
  switcher->controlName = label->add<engine::Text>();
  button(world, "ControlButton", *tankHud, switcher, "OnClick");

  // --- the vehicles ----------------------------------------------------------------
  GameObject* rocket = build_rocket_template(world, "Rocket", TankTuning::rocketDamage);
  GameObject* guided = build_rocket_template(world, "GuidedRocket", TankTuning::guidedDamage);
  std::vector<engine::Ref<ShipController>> ships;
  // Names run from Tank1 to Tank12, and the list keeps that order, so Tank1 is at index 0. All
  // twelve are placed at the same start point.
  for (int n = 1; n <= kVehicles; ++n) {
    GameObject* tank = build_tank(world, ("Tank" + std::to_string(n)).c_str(), rocket, guided);
    tank->transform().set_position(kStart);
    auto* ship = tank->get<ShipController>();
    ships.emplace_back(ship);
    // A vehicle without a follow target is skipped; one that has a target must carry a
    // TurretAimScript on it.
    if (GameObject* t = ship->toFollow.get()) t->get<TurretAimScript>()->AimSprite = aim;
    auto* two = tank->get<DoubleJoyStickController>();
    // Every vehicle refers to the same two sticks, so a change to either stick affects all twelve.
    two->TankControlJoyStick = driveStick;
    two->TurretControlJoyStick = turretStick;
  }

  // --- the camera: holder, intro flight, follow camera ---------------------------------
  // The holder flies the intro and follows the turret; the camera under it
  // moves on its own only for the zoom.
  GameObject* holder = world.create("CameraHolder");
  holder->set_tag("cameraholder");
  GameObject* cam = world.create("MainCamera", &holder->transform());
  cam->set_tag("MainCamera");
  cam->add<engine::Camera>();
  auto* follow = holder->add<SmoothFollow>();
  follow->distance = 12;
  follow->height = 6;
  holder->add<engine::ScreenFader>();
  GameObject* zoomPoint = world.create("ZoomPoint", &holder->transform());
  // A child of the holder, so the point stays 4 units ahead of it wherever the holder flies or
  // turns.
  zoomPoint->transform().set_local_position({0, 0, 4});
  auto* fx = holder->add<CameraEffects>();
  // The effects get the child camera and not the holder, which keeps the zoom apart from the
  // follow movement.
  fx->myCamera = cam;
  fx->zoomSprite = scope;
  fx->zoomPoint = zoomPoint;
  auto* intro = holder->add<CameraIntroAnimationController>();
  intro->startingPosition = {0, 25, -60};
  intro->startingRotation = {25, 0, 0};
  // The turns of 40, -80 and 40 degrees add up to 0, so taken one after another they bring back
  // the starting heading. The last stop is close to the follow position: 12 behind and 6 above a
  // target at kStart facing +z is (0, 7.6, -42). Its empty message and zero hold add no caption
  // pause.
  intro->animationData = {
      record({-25, 12, 10}, {0, 40, 0}, 1.5f, "Commander, the yard is overrun.", 1.5f),
      record({25, 12, 20}, {0, -80, 0}, 1.5f, "Destroy every enemy unit.", 1.5f),
      record({0, 8, -45}, {0, 40, 0}, 1.0f, "", 0),
  };
  // Placed beside TankHud and not inside it, so the captions do not depend on the group listed in
  // the intro's UI.
  auto* captionObject = node(world, "IntroCaption", *canvas);
  intro->textmesh = captionObject->add<engine::TextMesh>();
  intro->UI = {tankHud};

  // --- the loader and the level ------------------------------------------------------
  GameObject* loaderObject = world.create("PlayerController");
  auto* loader = loaderObject->add<PlayerController_old>();
  loader->PlayerShips = ships;
  // The loader gets the holder, so moving it carries the main camera and the zoom point along.
  loader->ShipCamera = holder;
  loader->controlSwitcher = switcher;

  // Must run before the loop below, which finds the walkers by name and skips a name it cannot
  // find. The vehicles must exist by then too, since each walker is paired with every hull.
  build_units(world);
  // A walker closes in on the vehicle's middle to attack it, so it passes
  // into the hull instead of shoving the vehicle along before it.
  for (const char* name : {"Walker1", "Walker2"})
    if (GameObject* w = world.find(name))
      for (const auto& s : ships)
        if (auto* hull = s->game_object().get<engine::BoxCollider>())
          w->get<engine::CapsuleCollider>()->ignore(*hull);
  GameObject* levelObject = world.create("LevelController");
  auto* level = levelObject->add<MorlunLevelController>();
  // Relies on build_quorvale_hud having put the older script on the same object as the new one.
  level->hudscript = hudObject->get<HudScript_old>();
}

}  // namespace content
