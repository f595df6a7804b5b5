/*
 * Counts tool hits down to zero, then lets the next contact break the locker and spill a copy of
 * the gems. start fills in sounds that were not assigned, taking them from the object tagged
 * LockBreakSound.
 */
#include "level_content/locker_break.h"

#include "core/constants.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/world.h"

void LockerBreak::start() {
  if (auto* body = game_object().get<engine::Rigidbody>()) body->set_inertia_tensor({1, 1, 1});
  if (!lock_break_sound || !lock_break_sound2)
    if (engine::GameObject* g = world().find_with_tag("LockBreakSound")) {
      std::vector<engine::AudioSource*> sources = g->get_all<engine::AudioSource>();
      // The order of the sources matters: the first is the hit sound, the second the breaking
      // sound.
      if (!sources.empty() && !lock_break_sound) lock_break_sound = sources[0];
      if (sources.size() > 1 && !lock_break_sound2) lock_break_sound2 = sources[1];
    }
}

void LockerBreak::on_collision_enter(const engine::Collision& c) {
  if (broken_) return;
  // Tested before the object and tag checks, so any contact can finish it. The exact comparison
  // relies on a whole starting strength: 5 reaches 0 after five hits.
  if (Locker_Strenght == 0) {
    if (engine::AudioSource* s = lock_break_sound2.get()) s->play();
    if (engine::GameObject* loot = gems.get()) {
      engine::GameObject* copy = world().instantiate(
          *loot, transform().position() + engine::Vec3{-0.3f, 0, 0}, engine::Quat::identity());
      copy->set_active(true);
    }
    broken_ = true;
    return;
  }
  if (!c.game_object) return;
  if (c.game_object->compare_tag(Constants::MORLUN_TAG_HAMMER) ||
      c.game_object->compare_tag(Constants::MORLUN_TAG_ROD)) {
    if (engine::AudioSource* s = lock_break_sound.get()) s->play();
    Locker_Strenght -= 1;
  }
}
