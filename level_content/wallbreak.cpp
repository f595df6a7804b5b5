/*
 * Counts hammer and rod hits on a kinematic wall, with a sound and a spark for each, and hands the
 * wall to physics once its strength is gone. Sound and effect set in the scene are kept; start
 * only fills in the missing ones.
 */
#include "level_content/wallbreak.h"

#include "core/constants.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/resources/resources.h"
#include "engine/scene/world.h"

void Wallbreak::start() {
  if (auto* body = game_object().get<engine::Rigidbody>()) body->set_inertia_tensor({1, 1, 1});
  if (!wall_break_sound)
    if (engine::GameObject* g = world().find_with_tag("WallBreakSound"))
      wall_break_sound = g->get<engine::AudioSource>();
  if (!Effect)
    Effect = world().service<engine::Resources>().load_template("particleEffects/HammerEffect");
}

void Wallbreak::on_collision_enter(const engine::Collision& c) {
  if (broken_) return;
  // Tested before the tags, so the contact that releases the wall may come from any object. A
  // strength of 2.5 still takes three hits: 1.5, 0.5, -0.5.
  if (Wall_Strenght <= 0) {
    if (auto* body = game_object().get<engine::Rigidbody>()) body->is_kinematic = false;
    broken_ = true;
    return;
  }
  if (!c.game_object) return;
  if (!c.game_object->compare_tag(Constants::MORLUN_TAG_HAMMER) &&
      !c.game_object->compare_tag(Constants::MORLUN_TAG_ROD))
    return;
  if (engine::AudioSource* s = wall_break_sound.get()) s->play();
  if (engine::GameObject* effect = Effect.get(); effect && !c.contacts.empty())
    world().instantiate(*effect, c.contacts.front().point, engine::Quat::identity());
  Wall_Strenght -= 1;
}
