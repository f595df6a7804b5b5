#include "content/scenes/camera_yard.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "player/hide_cursor.h"
#include "player/simple_smooth_mouse_look.h"
#include "player/soldier_camera.h"
#include "player/touch_drag_rotate.h"

namespace content {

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
  body->constraints = engine::RigidbodyConstraints::FreezePosition;
  table->add<engine::BoxCollider>()->size = {2, 0.5f, 2};
  auto* turn = table->add<TouchDragRotate>();
  turn->cam = camera;
  turn->targetRigidBody = body;
  turn->touchLongTriggTime = 1;

  engine::GameObject* shot = world.create_template("Shot");
  shot->add<engine::SphereCollider>()->radius = 0.05f;
  engine::GameObject* gunner = world.create("Gunner");
  gunner->transform().set_position({0, 1.6f, -5});
  gunner->add<SimpleSmoothMouseLook>()->bullet = shot;

  engine::GameObject* scope = world.create("ScopeCamera");
  scope->add<engine::Camera>()->field_of_view = 50;
  scope->add<SoldierCamera1>()->isMobile = true;

  world.create("Cursor")->add<HideCursor>();
}

}  // namespace content
