/*
 * Stages an ending around a car on a camera path. update polls the goal and PlayF9 sets the scene
 * once hold agrees, while the end of the drive arrives separately, through a listener on the
 * path's on_finished event. That listener is added in start and removed in on_destroy by the token
 * kept between them.
 */
#include "level_content/f9_escape.h"

#include "core/constants.h"
#include "engine/kits/camera_path_animator.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/tween/itween.h"
#include "level_content/level_ending.h"
#include "level_flow/hud_script.h"

void F9Escape::start() {
  if (engine::CameraPathAnimator* path = CarPath.get()) {
    // The callback holds a reference it checks when called, not a bare `this`, so it does nothing
    // once the component is gone.
    engine::Ref<F9Escape> self(this);
    carPathEnd_ = path->on_finished.add([self] {
      if (F9Escape* me = self.get()) me->DisableCar();
    });
  }
}

void F9Escape::on_destroy() {
  if (engine::CameraPathAnimator* path = CarPath.get()) path->on_finished.remove(carPathEnd_);
}

void F9Escape::update() {
  if (level_ending::goal_reached(hintTarget)) PlayF9();
}

void F9Escape::PlayF9() {
  // PlayF9 can also be called by name, so the hold is asked for here and not in update.
  if (!level_ending::hold(world())) return;
  killAllEnemies();
  level_ending::show(player, false);
  level_ending::show(cam, false);
  level_ending::show(cineCam, true);
  level_ending::show(f9Path, true);
  CamPan();
  invoke("ShowLvlComplete", 10);
}

void F9Escape::killAllEnemies() {
  for (engine::GameObject* guard : world().find_all_with_tag(Constants::MORLUN_TAG_ENEMY))
    guard->set_active(false);
  // Reset by hand along with the guards, so the shared count does not keep ones just switched off.
  Constants::EnemiesInRadius = 0;
}

void F9Escape::CamPan() {
  engine::GameObject* camera = cineCam.get();
  engine::GameObject* target = camTarget.get();
  if (!camera || !target) return;
  // camPanSpeed is passed as the duration, so a larger value makes the pan slower.
  engine::ITween::move_to(
      *camera, {{"position", target->transform().local_position()}, {"time", camPanSpeed}});
}

void F9Escape::DisableCar() {
  game_object().set_active(false);
}

void F9Escape::ShowLvlComplete() {
  if (HudScript* h = hud.get()) h->lvlComplete();
}
