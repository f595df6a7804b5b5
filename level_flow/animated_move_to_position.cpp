/*
 * The local position is recorded once in awake; after that each enable chooses between the delayed
 * glide and the jump, and each disable can put the recorded position back.
 */
#include "level_flow/animated_move_to_position.h"

#include "engine/scene/game_object.h"
#include "engine/tween/itween.h"

void AnimatedMoveToPosition::awake() {
  // on_disable goes back to this value, so it has to be read before the first move.
  positionOrignal = transform().local_position();
}

void AnimatedMoveToPosition::on_enable() {
  if (shouldAnimate)
    start_routine(MoveAfterDelay());
  else if (shouldResetOnDisable)
    transform().set_local_position(positionTarget);
}

void AnimatedMoveToPosition::on_disable() {
  if (shouldResetOnDisable) transform().set_local_position(positionOrignal);
}

engine::Routine AnimatedMoveToPosition::MoveAfterDelay() {
  co_await engine::wait_seconds(delay);
  engine::TweenArgs args{
      {"position", positionTarget}, {"time", time}, {"islocal", true}, {"easetype", easetype}};
  if (shouldLoop) args.set("looptype", "pingPong");
  engine::ITween::move_to(game_object(), args);
}
