/*
 * Sets up one world in which many camera scripts can be tried side by side, each on its own object
 * with its fields wired by hand. The objects near the origin serve the touch, aiming and shooting
 * scripts, with solid boxes in front of the main camera. The scripts that follow or circle
 * something share a single target 30 units to the side. Nothing is returned, so a user of the
 * scene has to find the objects by name.
 */
#include "content/scenes/camera_yard.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "player/camera_look_at.h"
#include "player/camera_move.h"
#include "player/camera_movement.h"
#include "player/camera_movement_new.h"
#include "player/camera_orbit.h"
#include "player/fancy_follow.h"
#include "player/follow_new.h"
#include "player/hide_cursor.h"
#include "player/mouse_look.h"
#include "player/rotate_dummy_cam.h"
#include "player/simple_smooth_mouse_look.h"
#include "player/soldier_camera.h"
#include "player/touch_drag_rotate.h"

namespace content {

namespace {

using engine::GameObject;
using L = CameraYardLayout;

// Off to the side: a target with a low cover (off until a test puts it up) between it and two
// occlusion-aware cameras, an orbit camera round it, a camera that flies two way points, and the
// plain followers, a watcher, a spinner and an arrow-key mover.
void followers(engine::World& world) {
  GameObject* target = world.create("Target");
  target->transform().set_position(L::kTarget);
  target->add<engine::BoxCollider>();
  GameObject* cover = world.create("Cover");
  // The cover ends up at y 0.2 and z -3, halfway between the target and the cameras starting at z
  // -6. It reaches from y -0.5 to 0.9, so once active it stands in front of the target's centre at
  // y 0.5 while leaving the view from above open.
  cover->transform().set_position(L::kTarget + engine::Vec3(0, -0.3f, -3));
  cover->add<engine::BoxCollider>()->size = {4, 1.4f, 0.2f};
  cover->set_active(false);
  // The five-point camera and the eight-point one.
  for (bool eight : {false, true}) {
    GameObject* c = world.create(eight ? "FollowCam8" : "FollowCam");
    c->transform().set_position(L::kTarget + L::kBehind);
    // cam_mov derives from CameraMovement, so both choices fit one base pointer and the shared
    // player field is set once for either.
    CameraMovement* follow = eight ? c->add<cam_mov>() : c->add<CameraMovement>();
    follow->player = target;
  }

  GameObject* orbit = world.create("OrbitCam");
  orbit->add<CameraOrbit>()->target = target;

  GameObject* flyCam = world.create("FlyCam");
  GameObject* flight = world.create("Flight");
  auto* path = flight->add<CameraMovement_new>();
  // The moving camera is a separate object and not a child of the flight, so its movement does not
  // carry the way points along.
  path->CarCamera = flyCam;
  const float waits[] = {0.5f, 0};
  for (int i = 0; i < 2; ++i) {
    GameObject* stop = world.create(i == 0 ? "Stop1" : "Stop2", &flight->transform());
    // The stops lie at z 5 and 10 with yaws of 90 and 180 degrees. Being children of the flight,
    // they move with it if it is placed elsewhere. The points list takes them in this same order.
    stop->transform().set_local_position({0, 2, 5.0f * static_cast<float>(i + 1)});
    stop->transform().set_local_euler_angles({0, 90.0f * static_cast<float>(i + 1), 0});
    stop->add<WayPoint>()->waitTime = waits[i];
    path->points.emplace_back(stop);
  }

  GameObject* zoom = world.create("Zoom");
  auto* z = zoom->add<FancyZoom>();
  z->zoomIn = {0, 0, 2};
  z->zoomOut = {0, 0, -2};
  world.create("Look")->add<MouseLook2>();
  world.create("FancyLook")->add<FancyMouseLook>();

  // These followers get no position of their own, so they do not start out beside the target as
  // the two follow cameras do.
  GameObject* trailer = world.create("Trailer");
  trailer->add<follow_new>()->target = target;
  world.create("Smooth")->add<FancyFollow>()->target = target;
  auto* stepped = world.create("SmoothPos")->add<CameraSmoothPos>();
  stepped->Target = target;
  stepped->speed = 3;
  world.create("Watcher")->add<CameraLookAt>()->target = target;
  GameObject* spinner = world.create("Spinner");
  // The script is given its own object as the camera, so it turns itself.
  spinner->add<RotateDummyCam>()->cam = spinner;
  world.create("Mover")->add<CameraMove>();
}

}  // namespace

void build_camera_yard(engine::World& world) {
  engine::GameObject* cam = world.create("Camera");
  cam->set_tag("MainCamera");
  auto* camera = cam->add<engine::Camera>();

  engine::GameObject* box = world.create("Box");
  box->transform().set_position({0, 0, 10});
  box->add<engine::BoxCollider>()->size = {2, 2, 2};
  engine::GameObject* wall = world.create("BackWall");
  wall->transform().set_position({0, 0, 20});
  wall->add<engine::BoxCollider>()->size = {40, 40, 1};

  engine::GameObject* table = world.create("Turntable");
  table->transform().set_position({5, 0, 10});
  auto* body = table->add<engine::Rigidbody>();
  body->use_gravity = false;
  // Together with the disabled gravity this holds the turntable in place while leaving it free to
  // turn.
  body->constraints = engine::RigidbodyConstraints::FreezePosition;
  table->add<engine::BoxCollider>()->size = {2, 0.5f, 2};
  auto* turn = table->add<TouchDragRotate>();
  turn->cam = camera;
  turn->targetRigidBody = body;
  turn->touchLongTriggTime = 1;

  // Made as a template, so it serves as the pattern for the gunner's shots and is not a shot lying
  // in the scene.
  engine::GameObject* shot = world.create_template("Shot");
  shot->add<engine::SphereCollider>()->radius = 0.05f;
  engine::GameObject* gunner = world.create("Gunner");
  gunner->transform().set_position({0, 1.6f, -5});
  gunner->add<SimpleSmoothMouseLook>()->bullet = shot;

  engine::GameObject* scope = world.create("ScopeCamera");
  scope->add<engine::Camera>()->field_of_view = 50;
  // Apart from its name, this flag is the only setting that differs from the desktop twin below;
  // keep the other values equal so the two stay comparable.
  scope->add<SoldierCamera1>()->isMobile = true;
  // The same aiming camera on a desktop, read from the mouse and "Fire1".
  engine::GameObject* deskScope = world.create("DeskScopeCamera");
  deskScope->add<engine::Camera>()->field_of_view = 50;
  deskScope->add<SoldierCamera1>();

  world.create("Cursor")->add<HideCursor>();
  followers(world);
}

}  // namespace content
