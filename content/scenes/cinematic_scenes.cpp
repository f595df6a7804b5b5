/*
 * Builds six separate cinematic worlds, each from its own function that places the actors, points
 * the camera and connects the script that runs the scene. Small shared helpers create positioned
 * objects, silent audio sources, the tagged main camera and a walled floor. The scripts get their
 * actors through fields, so every object a script refers to is created before or while the field
 * is set. Where a scene uses the walled floor, the navigation mesh is baked right after it and
 * before the characters are placed.
 */
#include "content/scenes/cinematic_scenes.h"

#include <string>

#include "content/layers.h"
#include "core/constants.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/kits/screen_fader.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_source.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/scene/world.h"
#include "engine/ui/text_mesh.h"
#include "level_content/cameracinematics.h"
#include "level_content/cinematic_player_behaviour.h"
#include "level_content/cinematics.h"
#include "level_content/evil_cinematics_actions.h"
#include "level_content/letter_by_letter_printing.h"
#include "level_content/princess_cinematics.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vec3;

// The position is local to the parent when one is given, and a world position otherwise. An empty
// position, written {}, means the parent's origin or the world's.
GameObject* at(engine::World& world, const std::string& name, Vec3 position,
               GameObject* parent = nullptr) {
  GameObject* o = world.create(name, parent ? &parent->transform() : nullptr);
  o->transform().set_local_position(position);
  return o;
}

engine::AudioSource* sound(GameObject& on, const std::string& clip, float length,
                           bool loop = false) {
  auto* s = on.add<engine::AudioSource>();
  s->clip = engine::make_clip(clip, length);
  s->loop = loop;
  s->play_on_awake = false;
  return s;
}

// The position is local to the parent, but the point to look at is in world space. The camera is
// parented and placed before it is turned, since the direction depends on where it stands.
GameObject* main_camera(engine::World& world, Vec3 position, Vec3 look,
                        GameObject* parent = nullptr) {
  GameObject* cam = at(world, "Main Camera", position, parent);
  cam->set_tag("MainCamera");
  cam->add<engine::Camera>();
  cam->transform().look_at(look);
  return cam;
}

// A flat floor the characters walk on, walled on four sides.
void yard(engine::World& world, const std::string& name, float half) {
  // Half the thickness below zero, so the walking surface is at y 0, where the characters are
  // placed.
  GameObject* floor = at(world, name, {0, -0.5f, 0});
  auto* ground = floor->add<engine::BoxCollider>();
  ground->size = {2 * half, 1, 2 * half};
  // Only marks the floor as a source for the navigation mesh; the caller still has to bake once
  // the yard is complete.
  floor->add<engine::NavMeshSource>();
  for (int side = 0; side < 4; ++side) {
    // Sides 0 and 1 are the walls at +x and -x, sides 2 and 3 those at +z and -z. With half at 12,
    // side 0 is centred at x 12, runs 24 along z, and is 0.5 thick, so its inner face is at x
    // 11.75.
    const float x = side == 0 ? half : side == 1 ? -half : 0;
    const float z = side == 2 ? half : side == 3 ? -half : 0;
    GameObject* wall = at(world, name + "Wall" + std::to_string(side), {x, 1.5f, z});
    auto* box = wall->add<engine::BoxCollider>();
    box->size = side < 2 ? Vec3{0.5f, 3, 2 * half} : Vec3{2 * half, 3, 0.5f};
  }
}

}  // namespace

void build_jail_break(engine::World& world) {
  main_camera(world, {6, 4, -6}, {0, 1, 4});
  GameObject* cctv = at(world, "CCTV", {0, 3, 3});
  GameObject* police = at(world, "PoliceMan", {0, 0, 6});
  police->add<engine::Animator>();
  GameObject* ambience = at(world, "Ambience", {});

  GameObject* prisoner = at(world, "Prisoner", {0, 0, 0});
  prisoner->add<engine::Animator>();
  auto* run = prisoner->add<CinematicPlayerbehaviour>();
  run->anim = prisoner->get<engine::Animator>();
  // The stages of the escape lie on one straight line along z: the cell at 0, this point at 3, the
  // policeman at 6 and the gate at 30. Moving one of them sideways bends the run.
  run->outsidethejail = at(world, "OutsideTheJail", {0, 0, 3});
  run->PoliceMan = police;
  run->Finaldestination = at(world, "PrisonGate", {0, 0, 30});
  run->CCTV = cctv;
  // Both sounds loop but do not start by themselves; they wait for the script that holds them.
  run->envsound1 = sound(*at(world, "CellBlockHum", {}, ambience), "CellBlockHum", 6, true);
  run->envsound2 = sound(*at(world, "AlarmBell", {}, ambience), "AlarmBell", 8, true);
}

void build_camera_flight(engine::World& world) {
  GameObject* cam = main_camera(world, {0, 12, -20}, {0, 0, 0});
  cam->add<engine::Animator>()->set_controller("camera_flight.json");
  cam->add<Cameracinematics>();
  // The first point repeats the camera's starting position, so the two must be changed together.
  // The order of the list is the order written here.
  for (Vec3 p : {Vec3{0, 12, -20}, Vec3{10, 8, 0}, Vec3{0, 4, 15}})
    cam->get<Cameracinematics>()->CameraPos.emplace_back(at(world, "CameraPos", p));
}

void build_typed_title(engine::World& world) {
  main_camera(world, {0, 1, -5}, {0, 1, 0});
  GameObject* prison = at(world, "PrisonScene", {});
  GameObject* boat = at(world, "BoatScene", {});
  boat->set_active(false);
  // As a child of the inactive boat scene the sound object is inactive too, whatever its own
  // switch says. It is also handed to the typing script on its own, apart from the boat.
  GameObject* waves = at(world, "BoatSound", {}, boat);
  sound(*waves, "Waves", 10, true);

  // The title belongs to the prison scene and so disappears with it when that scene is switched
  // off.
  GameObject* title = at(world, "Title", {0, 1.5f, 0}, prison);
  title->add<engine::TextMesh>()->text = "Quorvale, the night of the escape";
  sound(*title, "TypeWriter", 0.2f);
  auto* typing = title->add<LetterByLetterPrinting>();
  typing->boatScene = boat;
  typing->prisoneScene = prison;
  typing->SoundToActive = waves;
}

void build_princess(engine::World& world) {
  yard(world, "CastleHall", 12);
  world.service<engine::NavMesh>().bake(world);

  // The pivot stands where the princess does, with the camera 6 behind it and 2 up. Turning the
  // pivot swings the camera round her at that distance.
  GameObject* pivot = at(world, "CamParent", {0, 0, 0});
  GameObject* cam = main_camera(world, {0, 2, -6}, {0, 1, 0}, pivot);
  cam->get<engine::Camera>()->field_of_view = 30;
  GameObject* fader = at(world, "FadeOverlay", {});

  GameObject* princess = at(world, "Princess", {0, 0, 0});
  GameObject* model = at(world, "PrincessModel", {}, princess);
  auto* scene = princess->add<PrincessCinematics>();
  scene->Cam = cam->get<engine::Camera>();
  scene->CamParent = pivot;
  // The animator sits on the model, a child, and not on the princess herself, so it has to be
  // passed in explicitly.
  scene->Anim = model->add<engine::Animator>();
  scene->fadeoverlay = fader->add<engine::ScreenFader>();

  GameObject* villain = at(world, "Evil", {4, 0, 4});
  villain->add<engine::NavMeshAgent>();
  auto* evil = villain->add<EvilCinematicsActions>();
  evil->Anim = villain->add<engine::Animator>();
  evil->currentType = EvilCinematicsActions::Animtypes::SNEAK_IDLE;
  // Not a child of the villain, so the goal stays put while he walks from 4, 4 to 2, 2, about 2.8
  // units. The effects and body parts below are his children and travel with him.
  evil->finalPos = at(world, "EvilFinalPos", {2, 0, 2});
  evil->particles = at(world, "FireBreath", {0, 1.5f, 0.5f}, villain);
  evil->evilMesh = at(world, "EvilBody", {}, villain);
  evil->evilHeadMesh = at(world, "EvilHead", {0, 1.8f, 0}, villain);
  evil->helBoard = at(world, "HellBoard", {0, 0, -1}, villain);
  // Closes the link between the two scripts; it comes last because the villain is built after the
  // princess.
  scene->evil = evil;
}

void build_cinematics(engine::World& world) {
  main_camera(world, {0, 5, -10}, {0, 0, 4});
  GameObject* boat = at(world, "Boat", {0, 0, 4});
  boat->set_layer(kPickupLayer);
  auto* deck = boat->add<engine::BoxCollider>();
  deck->is_trigger = true;
  deck->size = {2, 2, 4};
  // Raises the box by half its height, so it spans y 0 to 2 and someone walking on the ground
  // enters it. Being a trigger, it lets him through.
  deck->center = {0, 1, 0};
  auto* cine = boat->add<Cinematics>();
  cine->starttime = 12;
  cine->sceneSwitch = true;
}

void build_castle(engine::World& world) {
  yard(world, "CastleGrounds", 20);
  world.service<engine::NavMesh>().bake(world);
  main_camera(world, {0, 6, -16}, {0, 0, 0});
  // A bare marker on the line of the +z wall, which has no opening there.
  at(world, "CastleGate", {0, 0, 20});
  // From a height of 4 a range of 15 reaches about 14.5 along the floor, so the corners of the 40
  // by 40 yard stay outside it.
  at(world, "Torch", {0, 4, 0})->add<engine::Light>()->range = 15;
}

}  // namespace content
