// The parachute landing's hand-over: the follow camera's target comes into
// view and its parent slides down to the ground; when the slide is done the
// parachute goes, the camera follows again and the landed figure walks on.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class Follow;

class FollowThePlayer : public engine::Behaviour<FollowThePlayer> {
 public:
  engine::Ref<engine::GameObject> player_parachute;

  void follow_player();
  void Moveplayer();

  static void register_methods(engine::MethodTable<FollowThePlayer>& m) {
    m.add("follow_player", &FollowThePlayer::follow_player);
    m.add("Moveplayer", &FollowThePlayer::Moveplayer);
  }

 private:
  Follow* rig() const;
};
