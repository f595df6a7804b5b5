/*
 * Holds the look as yaw and pitch numbers, from which apply rebuilds the rotation, and turns shots
 * into messages to dragons. Fire finds its target through aimedAt and counts hits per dragon in
 * hits_, so the remaining hit points are kept here and not in the dragon.
 */
#include "modes/dragon_hunt/hunt_scope.h"

#include <algorithm>

#include "core/constants.h"
#include "core/methods.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "modes/dragon_hunt/dragon_controller.h"

void HuntScope::register_methods(engine::MethodTable<HuntScope>& m) {
  m.add("Fire", &HuntScope::Fire);
  m.add("Zoom", &HuntScope::Zoom);
}

void HuntScope::start() {
  const engine::Vec3 e = transform().euler_angles();
  yaw = e.y;
  // Angles above 180 become negative so that the pitch limits work: 350 turns into -10.
  pitch = e.x > 180 ? e.x - 360 : e.x;
  apply();
}

void HuntScope::update() {
  const auto& input = world().service<engine::Input>();
  // The look does not turn while the game is paused.
  if (Methods::isPaused()) return;
  yaw += input.get_axis("Mouse X") * degreesPerUnit;
  pitch = std::clamp(pitch - input.get_axis("Mouse Y") * degreesPerUnit, minPitch, maxPitch);
  apply();
}

void HuntScope::apply() {
  transform().set_rotation(engine::Quat::euler(pitch, yaw, 0));
  if (engine::Camera* c = view.get()) c->field_of_view = zoomed ? zoomedView : wideView;
}

DragonController* HuntScope::aimedAt() const {
  engine::Camera* c = view.get();
  if (!c) return nullptr;
  const engine::Ray ray = c->viewport_point_to_ray({0.5f, 0.5f, 0});
  engine::RaycastHit hit;
  if (!world().service<engine::PhysicsWorld>().raycast(ray.origin, ray.direction, range, hit))
    return nullptr;
  engine::GameObject* g = hit.game_object();
  // The ray may meet a collider on a child object, so the controller is searched for up the
  // parents.
  return g ? g->get_in_parent<DragonController>() : nullptr;
}

int HuntScope::hitsOn(const DragonController& dragon) const {
  auto it = hits_.find(dragon.game_object().id().key());
  return it == hits_.end() ? 0 : it->second;
}

void HuntScope::Fire() {
  if (Methods::isPaused()) return;
  Constants::PlayerHasFired = true;
  ++shotsFired;
  DragonController* dragon = aimedAt();
  if (!dragon || dragon->isDead) return;
  // A dragon's first hit creates its entry at 0. With hitsToKill 3, shots one and two send GotHit
  // and the third sends PlayDeathAnim.
  int& taken = hits_[dragon->game_object().id().key()];
  taken += 1;
  dragon->game_object().send_message(taken >= hitsToKill ? "PlayDeathAnim" : "GotHit");
}

void HuntScope::Zoom() {
  Constants::ZoomPressed = true;
  zoomed = !zoomed;
  apply();
}
