/*
 * On a left press, casts a ray from the main camera through the pointer and sends the agent to the
 * hit point; without a camera or a hit the press is ignored.
 */
#include "core/my_npc_script.h"

#include "engine/input/input.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/raycast_hit.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

void MyNPCScript::start() {
  // An agent assigned beforehand wins; only an empty reference is filled from the own object.
  if (!agent) agent = game_object().get<engine::NavMeshAgent>();
}

void MyNPCScript::update() {
  const engine::Input& input = world().service<engine::Input>();
  if (!input.get_mouse_button_down(0)) return;
  engine::Camera* cam = engine::Camera::main(world());
  if (!cam) return;
  const engine::Ray ray = cam->screen_point_to_ray(input.mouse_position());
  engine::RaycastHit hit;
  if (!world().service<engine::PhysicsWorld>().raycast(ray.origin, ray.direction, kReach, hit))
    return;
  world().log().info(engine::to_string(hit.point));
  if (engine::NavMeshAgent* a = agent.get()) a->set_destination(hit.point);
}
