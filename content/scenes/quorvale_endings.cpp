/*
 * Builds the ways a level can end, each as its own switched-off object tagged LevelEnding under
 * one LevelEndings root, and lists each with the LevelEndingPlacement on that root. A small helper
 * struct creates the pieces an ending needs, such as child objects, cameras, sounds, trigger
 * volumes and paths, and each block then wires them into that ending's script. Offsets are written
 * around the ending's own origin, so moving an ending carries its pieces with it. The HUD and the
 * spawn manager are looked up once at the start, so they must already be in the world.
 */
#include "content/scenes/quorvale_endings.h"

#include <string>

#include "content/scenes/story_kit.h"
#include "engine/audio/audio_source.h"
#include "engine/kits/camera_path_animator.h"
#include "engine/kits/screen_fader.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/scene/world.h"
#include "level_content/enable_escape_check_point_type.h"
#include "level_content/escape_from.h"
#include "level_content/f8_escape.h"
#include "level_content/f9_escape.h"
#include "level_content/go_to_sleep.h"
#include "level_content/heli_escape.h"
#include "level_content/high_jack_plan.h"
#include "level_content/level19_cine1.h"
#include "level_content/level2_cinematics.h"
#include "level_content/level_ending_placement.h"
#include "level_content/player_change_cloth.h"
#include "level_content/player_hide_in_dumbster.h"
#include "level_content/player_level_end_escape.h"
#include "level_content/rotate_copter.h"
#include "level_flow/hud_script.h"
#include "level_flow/new_guiding_arrow.h"
#include "level_flow/tavrik_spawn_manager.h"
#include "player/controller_3d_example.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vec3;

// Lives only while the endings are built. It is filled by position, so the order of its members
// must match the braces that create it.
struct Parts {
  engine::World& world;
  GameObject& hero;
  GameObject& rig;
  HudScript* hud;

  story_kit::Story kit() { return {world, hero, nullptr}; }

  // The offset is local to the parent, so whoever moves the parent moves the child too. Pass false
  // for a piece that must wait for a script to switch it on.
  GameObject* child(GameObject& parent, const std::string& name, Vec3 at, bool on = true) {
    GameObject* o = world.create(name, &parent.transform());
    o->transform().set_local_position(at);
    o->set_active(on);
    return o;
  }
  // A camera that takes over the view while the ending plays.
  GameObject* camera(GameObject& parent, const std::string& name, Vec3 at) {
    // Created switched off, so that it cannot take the view before its ending wants it.
    GameObject* o = child(parent, name, at, false);
    o->add<engine::Camera>();
    // Aimed once, at where the parent stands during the build; nothing here turns the camera
    // afterwards.
    o->transform().look_at(parent.transform().position());
    return o;
  }
  engine::AudioSource* sound(GameObject& parent, const std::string& clip, float length) {
    return kit().sound(parent, clip, length);
  }
  // A path that moves `moved` when switched on, authored with the ending at
  // the origin; the placement carries its points along with the ending.
  engine::CameraPathAnimator* path(GameObject& parent, const std::string& name, GameObject& moved,
                                   std::vector<Vec3> offsets, float duration) {
    // The host object starts off, which holds the path back. In each ending the first point
    // repeats the moved object's own offset, so it sets off from where it stands: level 19's car
    // is placed at x 3 and its path begins at {3, 0, 0}. Change the two together.
    GameObject* o = child(parent, name, {}, false);
    auto* p = o->add<engine::CameraPathAnimator>();
    p->target = &moved;
    p->duration = duration;
    p->orient_to_path = true;
    p->points = std::move(offsets);
    return p;
  }
  engine::BoxCollider* volume(GameObject& o, Vec3 size) { return kit().volume(o, size); }
  GameObject* ending(GameObject& root, const char* name) {
    GameObject* o = child(root, name, {}, false);
    o->set_tag("LevelEnding");
    return o;
  }
};

}  // namespace

GameObject* build_quorvale_endings(engine::World& world, GameObject& hero, GameObject& rig,
                                   GameObject& checkpoint) {
  Parts k{world, hero, rig, world.find_object_of_type<HudScript>()};
  auto* controller = hero.get<Controller3DExample>();
  GameObject* arrow = nullptr;
  // Without a guiding arrow under the hero, the pointer stays null and is handed on like that.
  if (auto* guide = hero.get_in_children<NewGuidingArrow>(true)) arrow = &guide->game_object();
  auto* builder = world.find_object_of_type<TavrikSpawnManager>();

  GameObject* root = world.create("LevelEndings");
  // Added before any ending is built, because each block finishes by appending its object to this
  // list.
  auto* placement = root->add<LevelEndingPlacement>();

  {  // He walks out along a path while a fixed camera looks on.
    GameObject* o = k.ending(*root, "PlayerLevelEndEscape");
    auto* e = o->add<PlayerLevelEndEscape>();
    e->cam = k.camera(*o, "EscapeCamera", {4, 3, -4});
    // The path moves an empty Walker and not the hero, who is passed separately. It covers 6 units
    // in a duration of 2, and the footsteps are given the same length; keep the two equal.
    e->path = &k.path(*o, "EscapePath", *k.child(*o, "Walker", {}), {{0, 0, 0}, {0, 0, 6}}, 2)
                   ->game_object();
    e->playerCam = &rig;
    e->arrow = arrow;
    e->player = &hero;
    e->hudScript = k.hud;
    e->moveSFX = k.sound(*o, "EscapeSteps", 2);
    placement->endings.emplace_back(o);
  }
  {  // The plane takes off with him.
    GameObject* o = k.ending(*root, "HighJackPlan");
    auto* e = o->add<HighJackPlan>();
    GameObject* plane = k.child(*o, "Plane", {0, 0, 0});
    // Level for the first 40 units, then a climb of 20 over the next 80. The engine sound's length
    // matches the duration of 12.
    e->planPath =
        &k.path(*o, "PlanePath", *plane, {{0, 0, 0}, {0, 0, 40}, {0, 20, 120}}, 12)->game_object();
    e->cineCam = k.camera(*o, "PlaneCamera", {12, 4, 0});
    e->player = &hero;
    e->playerCam = &rig;
    e->hud = k.hud;
    e->planSFX = k.sound(*o, "PlaneEngine", 12);
    placement->endings.emplace_back(o);
  }
  {  // The getaway car spins its wheels and eases off.
    GameObject* o = k.ending(*root, "EscapeFrom");
    auto* e = o->add<EscapeFrom>();
    GameObject* car = k.child(*o, "Car", {});
    // The wheels are children of the car, so they travel with it: 0.8 to either side, the pair at
    // positive z first.
    for (Vec3 at : {Vec3{-0.8f, 0.3f, 1.2f}, Vec3{0.8f, 0.3f, 1.2f}, Vec3{-0.8f, 0.3f, -1.2f},
                    Vec3{0.8f, 0.3f, -1.2f}})
      e->wheels.emplace_back(k.child(*car, "Wheel", at));
    e->car = car;
    // A child of the ending and not of the car, so the target stays put, 30 units ahead, while the
    // car moves.
    e->carTarget = k.child(*o, "CarTarget", {0, 0, 30});
    e->Cam = &rig;
    e->EscapeCam = k.camera(*o, "CarCamera", {6, 3, -6});
    e->carSound = k.sound(*o, "CarBurnOut", 3);
    e->player = &hero;
    placement->endings.emplace_back(o);
  }
  {  // The car rolls until the jet's hook lifts it; the ending sits on the car.
    GameObject* o = k.ending(*root, "F8Escape");
    GameObject* car = k.child(*o, "Car", {});
    k.volume(*car, {2, 1.5f, 4});
    // The script shares the car's object with the volume, but the outer object is the one listed,
    // since it also holds the jet, the path, the camera and the target.
    auto* e = car->add<F8Escape>();
    GameObject* jet = k.child(*o, "Jet", {0, 40, -60});
    jet->set_tag("jet");
    auto* jetBody = jet->add<engine::SphereCollider>();
    jetBody->is_trigger = true;
    // The path ends with the jet at height 3, so a radius of 2 brings the sphere down to height 1.
    // A smaller radius or a higher last point could leave it above the car's volume, which is 1.5
    // high.
    jetBody->radius = 2;
    e->jet = jet;
    e->hookScale = k.child(*jet, "Hook", {0, -1, 0});
    // This script takes the path animator itself, where several others take the object that
    // carries it.
    e->JetPath = k.path(*o, "JetPath", *jet, {{0, 40, -60}, {0, 3, 0}}, 3);
    e->player = &hero;
    e->playerCam = &rig;
    e->CarCam = k.camera(*o, "CarCamera", {0, 5, -10});
    e->carSFX = k.sound(*car, "CarEngine", 10);
    e->jetSFX = k.sound(*o, "JetEngine", 10);
    e->carTarget = k.child(*o, "CarTarget", {20, 0, 0});
    placement->endings.emplace_back(o);
  }
  {  // The car drives its path and goes while the guards are put away.
    GameObject* o = k.ending(*root, "F9Escape");
    GameObject* car = k.child(*o, "Car", {});
    auto* e = car->add<F9Escape>();
    auto* carPath = k.path(*o, "CarPath", *car, {{0, 0, 0}, {0, 0, 25}, {10, 0, 45}}, 6);
    // Both fields refer to one path: the animator here, its object in the next line. Replace them
    // together.
    e->CarPath = carPath;
    e->f9Path = &carPath->game_object();
    e->car = car;
    e->player = &hero;
    e->cam = &rig;
    e->cineCam = k.camera(*o, "F9Camera", {0, 8, -8});
    // Straight ahead of the camera at the same height: from z -8 to z 12, 20 units.
    e->camTarget = k.child(*o, "F9CameraTarget", {0, 8, 12});
    e->hud = k.hud;
    e->carSFX = k.sound(*car, "CarEngine", 10);
    e->jetSFX = k.sound(*car, "JetEngine", 10);
    placement->endings.emplace_back(o);
  }
  {  // The helicopter: touching it boards it.
    GameObject* o = k.ending(*root, "HeliEscape");
    // Wide enough to span a corridor: walking past it means boarding.
    k.volume(*o, {5, 2.5f, 3});
    auto* e = o->add<HeliEscape>();
    GameObject* heli = k.child(*o, "Helicopter", {});
    // Hung under the helicopter, so the rotor flies along while it turns.
    k.child(*heli, "Rotor", {0, 2.2f, 0})->add<RotateCopter>();
    // Rises 15 units almost on the spot, then gains 25 more while moving 55 forward. The camera is
    // not a child of the helicopter, so the flight does not carry it along.
    e->heli = k.path(*o, "HeliPath", *heli, {{0, 0, 0}, {0, 15, 5}, {0, 40, 60}}, 8);
    e->playerCam = &rig;
    e->HeliCam = k.camera(*o, "HeliCamera", {8, 4, -8});
    e->heliSound = k.sound(*o, "HeliRotor", 8);
    placement->endings.emplace_back(o);
  }
  {  // Level 2's bed.
    GameObject* o = k.ending(*root, "GoToSleep");
    k.volume(*o, {2, 1, 2});
    auto* e = o->add<GoToSleep>();
    e->bed = k.child(*o, "Bed", {});
    e->standPosition = k.child(*o, "BedSide", {-0.8f, 0, 0});
    // Shares its x with the bedside marker and lies 1 further along z, so the line from one to the
    // other runs along z.
    e->rotation = k.child(*o, "BedHead", {-0.8f, 0, 1});
    placement->endings.emplace_back(o);
  }
  {  // A dumpster with a lid.
    GameObject* o = k.ending(*root, "PlayerHideInDumbster");
    k.volume(*o, {2, 1.5f, 1.5f});
    auto* e = o->add<PlayerHideInDumbster>();
    // The lid's origin sits at the volume's height and near one long edge, not at the middle, so
    // turning the object swings it about that edge.
    e->dumbsterDoor = k.child(*o, "DumpsterLid", {0, 1.5f, -0.7f});
    e->hudScript = k.hud;
    placement->endings.emplace_back(o);
  }
  {  // A changing room.
    GameObject* o = k.ending(*root, "PlayerChangeCloth");
    k.volume(*o, {1.5f, 2, 1.5f});
    auto* e = o->add<PlayerChangeCloth>();
    e->playerCon = controller;
    e->hud = k.hud;
    // Both values are read now, so the spawn manager must have them set before this runs. With no
    // spawn manager the two fields keep their defaults, while the textures below are still made.
    if (builder) {
      e->playerMaterial = builder->playerMaterial;
      e->HolyEffect = builder->HolyEffect;
    }
    e->originalTexture = engine::make_texture("HeroClothes");
    e->clothTexture = engine::make_texture("GuardUniform");
    placement->endings.emplace_back(o);
  }
  {  // Level 19: a smoke screen and a car, armed at the first hint.
    GameObject* o = k.ending(*root, "Level19Cine1");
    auto* box = k.volume(*o, {4, 2.5f, 4});
    // Off until armed, so that crossing the spot early does not set off the ending. The script
    // gets this same collider because nothing here enables it again.
    box->set_enabled(false);
    auto* e = o->add<Level19Cine1>();
    e->collider = box;
    GameObject* car = k.child(*o, "Car", {3, 0, 0});
    e->car = car;
    e->carPath = &k.path(*o, "CarPath", *car, {{3, 0, 0}, {3, 0, 30}}, 4)->game_object();
    // Made inactive before the particle system is added, so the smoke waits for the script.
    GameObject* smoke = k.child(*o, "Smoke", {0, 0.5f, 0}, false);
    smoke->add<engine::ParticleSystem>();
    e->smoke = smoke;
    e->cineCam = k.camera(*o, "SmokeCamera", {6, 4, -6});
    e->playerCam = &rig;
    e->player = &hero;
    e->hud = k.hud;
    placement->endings.emplace_back(o);
  }
  {  // A cut that fades out on a stand-in and back.
    GameObject* o = k.ending(*root, "Level2Cinematics");
    auto* e = o->add<Level2Cinematics>();
    // This ending takes the camera's own object as playerCam, where the others take the whole rig.
    // If the rig has no camera, both fields stay unset.
    if (auto* follow_camera = rig.get_in_children<engine::Camera>()) {
      e->playerCamera = follow_camera;
      e->playerCam = &follow_camera->game_object();
    }
    e->dummyPlayer = k.child(*o, "StandIn", {}, false);
    e->playerTargetPos = k.child(*o, "StandInSpot", {0, 0, 2});
    e->player = &hero;
    e->hudScript = k.hud;
    e->camFade = k.child(*o, "Fader", {})->add<engine::ScreenFader>();
    e->playerController = controller;
    placement->endings.emplace_back(o);
  }

  // The reward signs over the way out, one for each kind a level may name.
  if (auto* rewards = checkpoint.get<EnableEscapeCheckPointType>())
    for (const char* sign : {"RewardCash", "RewardCoins", "RewardEnergy"})
      rewards->Rewards.emplace_back(k.child(checkpoint, sign, {0, 2.5f, 0}, false));
  // The reward signs hang on the checkpoint and not on this root, so hiding or removing the root
  // leaves them in place.
  return root;
}

}  // namespace content
