/*
 * A move either starts at once or runs as a routine, and both end in start_move, which hands the
 * object to ITween. An immediate move leaves the finish to the tween's "disable" message, while a
 * delayed one counts the time itself, then calls the callback and deactivates the object. An index
 * outside positionTarget drops the whole request, callback included.
 */
#include "level_flow/animate_tween_using_position_array.h"

#include <utility>

#include "engine/scene/game_object.h"
#include "engine/tween/itween.h"

void AnimateTweenUsingPositionArray::MoveToPostion(int i) {
  MoveToPostion(i, false, 0);
}

void AnimateTweenUsingPositionArray::MoveToPostion(int i, bool shouldDisableAfterFinish,
                                                   float delay) {
  if (!has_entry(i)) return;
  if (delay == 0) {
    // Ends the tween in progress, so that two moves do not pull the object to different places.
    engine::ITween::stop(game_object());
    start_move(i, shouldDisableAfterFinish);
    return;
  }
  start_routine(delayed_move(i, shouldDisableAfterFinish, delay, nullptr));
}

void AnimateTweenUsingPositionArray::MoveToPostion(int i, bool shouldDisableAfterFinish,
                                                   float delay, std::function<void()> onComplete) {
  if (!has_entry(i)) return;
  start_routine(delayed_move(i, shouldDisableAfterFinish, delay, std::move(onComplete)));
}

void AnimateTweenUsingPositionArray::disable() {
  game_object().set_active(false);
}

void AnimateTweenUsingPositionArray::start_move(int i, bool with_disable_message) {
  engine::TweenArgs args{{"position", positionTarget[static_cast<std::size_t>(i)]},
                         {"time", time},
                         {"islocal", true},
                         {"easetype", easetype}};
  if (with_disable_message) args.set("oncomplete", "disable");
  engine::ITween::move_to(game_object(), args);
}

engine::Routine AnimateTweenUsingPositionArray::delayed_move(int i, bool shouldDisable, float delay,
                                                             std::function<void()> action) {
  if (delay > 0)
    co_await engine::wait_seconds(delay);
  else
    co_await engine::next_frame();
  engine::ITween::stop(game_object());
  // Read before the move starts, so the wait matches the duration given to the tween even if time
  // changes meanwhile.
  const float move_time = time;
  // No "disable" message here, because the routine deactivates the object itself after the
  // callback.
  start_move(i, false);
  // Waits the move's own time, not the move: a later call that stopped the
  // move does not hold this one back.
  co_await engine::wait_seconds(move_time);
  if (action) action();
  if (shouldDisable) game_object().set_active(false);
}
