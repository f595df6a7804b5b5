/*
 * Writes its two flags to the input service each frame; toggleKey flips both afterwards, so the
 * change shows one frame later.
 */
#include "player/hide_cursor.h"

#include "engine/input/input.h"
#include "engine/scene/world.h"

void HideCursor::update() {
  engine::Input& input = world().service<engine::Input>();
  input.cursor_visible = showCursor;
  input.cursor_lock = lockCursor ? engine::CursorLockMode::Locked : engine::CursorLockMode::None;
  if (input.get_key_down(toggleKey)) {
    showCursor = !showCursor;
    lockCursor = !lockCursor;
  }
}
