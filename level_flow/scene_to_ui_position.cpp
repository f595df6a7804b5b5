/*
 * Looks the main camera up once in start and lets update read that reference, so a missing camera
 * leaves the marker's rotation as it is.
 */
#include "level_flow/scene_to_ui_position.h"

#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"

void SceneToUIPosition::start() {
  mainCam = engine::Camera::main(world());
  if (isPointer)
    engine::Tweens::move_local_y(game_object(), transform().local_position().y + magnitude, 1)
        .set_ease(engine::Ease::InOutSine)
        .set_loop_ping_pong();
}

void SceneToUIPosition::update() {
  if (engine::Camera* c = mainCam.get()) transform().look_at(c->transform().position());
}
