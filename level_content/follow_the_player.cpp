/*
 * Hands over from the parachute to the walking figure in two steps. follow_player() shows the
 * camera target and starts its parent's slide, then schedules Moveplayer() by name for when the
 * slide's time has passed. Both find the figure through the Follow component among this object's
 * children.
 */
#include "level_content/follow_the_player.h"

#include "engine/scene/game_object.h"
#include "level_content/level_ending.h"
#include "level_content/mockup_move_player.h"
#include "level_flow/animate_tween_using_position_array.h"
#include "player/follow.h"

namespace {

engine::GameObject* parent_of(engine::GameObject* o) {
  engine::Transform* p = o ? o->transform().parent() : nullptr;
  return p ? &p->game_object() : nullptr;
}

}  // namespace

Follow* FollowThePlayer::rig() const {
  return game_object().get_in_children<Follow>(true);
}

void FollowThePlayer::follow_player() {
  Follow* follow = rig();
  engine::GameObject* target = follow ? follow->target.get() : nullptr;
  if (!target) return;
  target->set_active(true);
  auto* slide =
      parent_of(target) ? parent_of(target)->get<AnimateTweenUsingPositionArray>() : nullptr;
  // Without a slide Moveplayer() is not scheduled from here, so the parachute and the camera stay
  // as they are.
  if (!slide) return;
  slide->MoveToPostion(0);
  invoke("Moveplayer", slide->time);
}

void FollowThePlayer::Moveplayer() {
  level_ending::show(player_parachute, false);
  Follow* follow = rig();
  if (!follow) return;
  follow->set_enabled(true);
  // The walker is looked up on the target's parent, the same object that carried the slide.
  if (engine::GameObject* holder = parent_of(follow->target.get()))
    if (auto* walker = holder->get<MockupMovePlayer>()) walker->mock_move();
}
