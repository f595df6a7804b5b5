/*
 * Polls one key per update; the default None leaves the component inert.
 */
#include "core/reset_level.h"

#include "engine/input/input.h"
#include "engine/scene/world.h"

void ResetLevel::update() {
  if (resetKey != engine::KeyCode::None && world().service<engine::Input>().get_key_down(resetKey))
    world().load_scene(0);
}
