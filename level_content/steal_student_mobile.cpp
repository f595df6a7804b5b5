/*
 * Takes a phone on contact: plays the snatch, shows the one in hand and removes the one touched.
 */
#include "level_content/steal_student_mobile.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "player/controller_3d_example.h"

void StealStudentMobile::start() {
  // Cached once; with no controller the animation is skipped but the phone is still taken.
  playerController = game_object().get<Controller3DExample>();
}

void StealStudentMobile::on_trigger_enter(engine::Collider& other) {
  engine::GameObject& phone = other.game_object();
  if (!phone.compare_tag("mobile")) return;
  if (Controller3DExample* c = playerController.get())
    if (engine::Animator* a = c->playerAnim.get()) a->set_trigger("stealMobile");
  if (engine::GameObject* m = playerMobile.get()) m->set_active(true);
  // Destroying the touched phone means it can be taken only once.
  world().destroy(&phone);
}
