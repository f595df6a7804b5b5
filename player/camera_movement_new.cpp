/*
 * Flies a camera from point to point with one tween for the position and one for the rotation.
 * start launches the fly routine, which starts both tweens and then waits for isPointReached, set
 * when the move tween completes.
 */
#include "player/camera_movement_new.h"

#include "engine/scene/game_object.h"
#include "engine/tween/ease.h"
#include "engine/tween/itween.h"
#include "engine/tween/tweens.h"

void CameraMovement_new::lookAtTarget(engine::Vec3 angles, float time, bool isLocal,
                                      engine::GameObject& obj) {
  engine::ITween::rotate_to(obj, {{"rotation", angles}, {"time", time}, {"islocal", isLocal}});
}

void CameraMovement_new::start() {
  start_routine(fly());
}

engine::Routine CameraMovement_new::fly() {
  while (!callFunction) co_await engine::wait_seconds(1);
  for (const auto& ref : points) {
    engine::GameObject* point = ref.get();
    engine::GameObject* camera = CarCamera.get();
    if (!point || !camera) continue;
    // Cleared before the tween starts, so that even a glide of zero seconds can report its end.
    isPointReached = false;
    const WayPoint* stop = point->get<WayPoint>();
    const float t = stop ? stop->waitTime : 0;
    // The callback holds a Ref because the component may be gone when the tween ends.
    engine::Ref<CameraMovement_new> self(this);
    engine::Tweens::move_local(*camera, point->transform().local_position(), t)
        .set_ease(engine::Ease::Linear)
        .set_on_complete([self] {
          if (CameraMovement_new* c = self.get()) c->reachPoint();
        });
    lookAtTarget(point->transform().local_euler_angles(), t, true, *camera);
    while (!isPointReached) co_await engine::wait_seconds(0.1);
  }
}
