/*
 * Repeats timed passes in the fly coroutine while update watches for the dragon's death and ends
 * the flight. Both work through controller, which fly fills in after the start delay.
 */
#include "modes/dragon_hunt/sraight_flyer.h"

#include "engine/animation/animator.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "modes/dragon_hunt/dragon_controller.h"

void SraightFlyer::register_methods(engine::MethodTable<SraightFlyer>& m) {
  m.add("fly", &SraightFlyer::fly);
}

// Passes move the parent, which carries this object along; without a parent the object itself is
// moved.
engine::GameObject* SraightFlyer::mover() const {
  engine::Transform* parent = transform().parent();
  return parent ? &parent->game_object() : &game_object();
}

void SraightFlyer::start() {
  start_routine(fly());
}

engine::Routine SraightFlyer::fly() {
  co_await engine::fixed_step();
  if (auto* a = game_object().get<engine::Animator>()) a->set_enabled(false);
  if (engine::GameObject* from = startPos.get())
    transform().set_position(from->transform().position());
  co_await engine::wait_seconds(startDelay);
  controller = game_object().get<DragonController>();
  DragonController* dragon = controller.get();
  if (!dragon) co_return;
  if (engine::Animator* model = dragon->anim.get())
    model->set_speed(world().random().range(0.8f, 1.0f));
  // The handle is resolved again for each pass, because the dragon may be destroyed during the
  // wait.
  while (DragonController* d = controller.get()) {
    if (d->isDead) co_return;
    engine::GameObject* from = startPos.get();
    engine::GameObject* to = endPos.get();
    if (!from || !to) co_return;
    engine::Tweens::move(*mover(), to->transform().position(), duration);
    // The wait covers the tween as well as the rest: with the defaults, passes start 5 to 8
    // seconds apart.
    co_await engine::wait_seconds(duration +
                                  world().random().range(restartDelayMin, restartDelayMax));
    if (engine::GameObject* back = startPos.get())
      mover()->transform().set_position(back->transform().position());
  }
}

void SraightFlyer::update() {
  // Until the dragon is looked up there is nothing to watch.
  DragonController* d = controller.get();
  if (!d || !d->isDead) return;
  // The tween runs on its own, so stopping the coroutine alone would let the body glide on to
  // endPos.
  engine::Tweens::cancel(*mover());
  stop_all_routines();
  set_enabled(false);
}
