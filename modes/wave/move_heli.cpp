/*
 * Runs the intro as a chain in which each stage starts the next: late_update circles, a move tween
 * ends in HeliReached, that starts Jump, and Jump ends in onComplete. The circling advances per
 * frame, about 650 frames for the 130 degrees, so its duration follows the frame rate.
 */
#include "modes/wave/move_heli.h"

#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "modes/wave/level_switch_handler.h"

void MoveHeli::start() {
  // Overwrites any angleStep set on the component earlier.
  angleStep = 0.2f;
  onceDone = false;
}

void MoveHeli::late_update() {
  if (angle < 320) {
    rad = angle * 0.017453292f;
    const engine::Vec3 o = origin ? origin->transform().position() : engine::Vec3{};
    mpX = o.x + std::cos(rad) * 65;
    mpZ = o.z + std::sin(rad) * 65;
    transform().set_position({mpX, 25, mpZ});
    angle += angleStep;
    const engine::Vec3 at = transform().position();
    rotationAngle = std::atan2(at.z, at.x) * 57.29578f;
    transform().set_local_euler_angles({0, -rotationAngle, 0});
    return;
  }
  // The angle stays at 320 from here on; the drop-off flight starts once.
  if (onceDone) return;
  // Set before the tween starts, since late_update keeps running during the flight and would
  // launch another each frame.
  onceDone = true;
  const engine::Vec3 p = player ? player->transform().position() : transform().position();
  engine::Tweens::move(game_object(), {p.x - 5, 20, p.z}, 3)
      .set_on_complete([self = engine::Ref<MoveHeli>(this)] {
        if (MoveHeli* h = self.get()) h->HeliReached();
      });
}

void MoveHeli::HeliReached() {
  engine::Tweens::move_local_y(game_object(), 20, 0.3f);
  // The name must match the entry in register_methods.
  start_routine("Jump");
}

engine::Routine MoveHeli::Jump() {
  co_await engine::wait_seconds(1.5);
  if (engine::GameObject* c = cam.get()) {
    engine::Tweens::move_local_y(*c, -15, 3.5f)
        .set_ease(engine::Ease::OutBack)
        .set_on_complete([self = engine::Ref<MoveHeli>(this)] {
          if (MoveHeli* h = self.get()) h->onComplete();
        });
  } else {
    // With no camera to tween, waits the same 3.5 seconds so the player appears at the usual time.
    co_await engine::wait_seconds(3.5);
    onComplete();
  }
}

void MoveHeli::onComplete() {
  // The player is activated before startMovement calls into it, and the helicopter goes last.
  if (engine::GameObject* p = player.get()) p->set_active(true);
  if (engine::GameObject* l = level.get())
    if (auto* handler = l->get<LevelSwitchHandler>()) handler->startMovement();
  world().destroy(&game_object());
}
