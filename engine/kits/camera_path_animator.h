// Plays a path: moves its target (its own object unless set) through the
// path's points in order over `duration` seconds at an even speed, raising
// `on_started` when a play begins and `on_finished` when the end is reached.
// A path object switched on with `play_on_enable` plays by itself, which is
// how level scripts start a camera flight or a car's drive.
#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {

class GameObject;

class CameraPathAnimator : public Behaviour<CameraPathAnimator> {
 public:
  // World positions the path runs through.
  std::vector<Vec3> points;
  float duration = 10;
  // Empty: the animator's own object moves.
  Ref<GameObject> target;
  bool play_on_enable = true;
  // Turn the target to face along the path while it moves.
  bool orient_to_path = false;
  bool use_unscaled_time = false;

  Event<> on_started;
  Event<> on_finished;

  // From the first point; a play in progress starts over.
  void play();
  void stop();
  bool is_playing() const { return playing_; }
  // 0 at the first point, 1 at the last.
  float progress() const;
  // The point at a fraction of the path's length.
  Vec3 point_at(float fraction) const;

  void on_enable() override;
  void update() override;

 private:
  GameObject* moved();
  void place(float fraction);

  bool playing_ = false;
  double elapsed_ = 0;
};

}  // namespace engine
