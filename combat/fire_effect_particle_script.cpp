/*
 * Launches a pooled jet and runs two things side by side: a routine that moves it every frame and
 * a linear shrink tween. The tween ends the flight by calling OnScaleComplete by name, which
 * releases the object to its pool.
 */
#include "combat/fire_effect_particle_script.h"

#include <string>

#include "core/methods.h"
#include "core/object_pool.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/tween/itween.h"

void FireEffectParticleScript::fire(engine::Vec3 euler, int matId) {
  if (matId >= 0 && matId < static_cast<int>(fireTextures.size())) {
    if (currentMaterial)
      currentMaterial->set_main_texture(fireTextures[static_cast<std::size_t>(matId)]);
  } else {
    world().log().warning(game_object().name() + ": no fire texture " + std::to_string(matId));
  }
  transform().set_euler_angles(euler);
  // The move loop has no end of its own, so an earlier one is stopped first; two at once would
  // double the speed.
  world().stop_routines_of(*this);
  start_routine(move());
  // The last flight shrank it to nothing.
  transform().set_local_scale({1, 1, 1});
  engine::ITween::scale_to(game_object(), {{"scale", engine::Vec3{0, 0, 0}},
                                           {"time", recycleTime},
                                           {"easetype", "linear"},
                                           {"oncomplete", "OnScaleComplete"}});
}

engine::Routine FireEffectParticleScript::move() {
  for (;;) {
    transform().set_position(transform().position() +
                             transform().forward() * (movementSpeed * world().time().delta_time()));
    co_await Methods::_sync(*this);
  }
}

void FireEffectParticleScript::OnScaleComplete() {
  ObjectPool::Release(game_object());
}
