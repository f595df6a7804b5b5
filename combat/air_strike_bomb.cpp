/*
 * dropBomb readies a pooled bomb and starts the drop routine, which moves it each frame until it
 * reaches playerY. explode then hides the mesh, turns the blast on and starts recycleBomb, which
 * returns the object to the pool. While the blast is on, AirStrikeBlast damages enemies through
 * its collision callback and remembers whom it has hit.
 */
#include "combat/air_strike_bomb.h"

#include <algorithm>
#include <cmath>

#include "combat/health_controller.h"
#include "core/constants.h"
#include "core/methods.h"
#include "core/object_pool.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

void AirStrikeBomb::setBlast(bool on) {
  engine::ParticleEmitter* emitter = particles.get();
  if (!emitter) return;
  emitter->emit = on;
  if (auto* volume = emitter->game_object().get<engine::Collider>()) volume->set_enabled(on);
  // A reused bomb must forget the targets of its last blast, or they would take no damage from
  // this one.
  if (on)
    if (auto* blast = emitter->game_object().get<AirStrikeBlast>()) blast->arm();
}

void AirStrikeBomb::dropBomb(float pY) {
  if (auto* mesh = game_object().get<engine::MeshRenderer>()) mesh->set_enabled(true);
  setBlast(false);
  playerY = pY;
  // A routine left from an earlier use must not go on: an old recycleBomb could release the bomb
  // in mid-fall.
  world().stop_routines_of(*this);
  start_routine("drop");
}

engine::Routine AirStrikeBomb::drop() {
  for (;;) {
    co_await engine::end_of_frame();
    const float above = transform().position().y - playerY;
    diff = std::fabs(above);
    transform().set_position(transform().position() -
                             transform().up() * (speed * world().time().delta_time()));
    const float after = transform().position().y - playerY;
    // A frame's fall can be longer than the band: crossing the height counts.
    if (diff <= kBand || (above > 0) != (after > 0)) {
      explode();
      co_return;
    }
    co_await Methods::_sync(*this);
  }
}

void AirStrikeBomb::explode() {
  Methods::playSound(game_object().get<engine::AudioSource>());
  // Only the mesh is hidden; the object stays active so that the blast and the recycle routine can
  // run.
  if (auto* mesh = game_object().get<engine::MeshRenderer>()) mesh->set_enabled(false);
  setBlast(true);
  start_routine("recycleBomb");
}

engine::Routine AirStrikeBomb::recycleBomb() {
  co_await engine::wait_seconds(RECYCLE_TIME);
  setBlast(false);
  ObjectPool::Release(game_object());
}

void AirStrikeBlast::on_collision_enter(const engine::Collision& c) {
  if (!c.game_object || c.game_object->tag() != Constants::MORLUN_TAG_ENEMY) return;
  for (const auto& g : hit_)
    if (g.get() == c.game_object) return;
  // Noted before the health lookup, so later contacts with the same object end at the loop above.
  hit_.emplace_back(c.game_object);
  if (auto* health = c.game_object->get<HealthController>())
    health->getHitWithDamage(Constants::AIRSTRIKE_DAMAGE, 1, 1);
}
