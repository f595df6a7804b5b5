/*
 * Turns the wheels a step every frame, skipping references that resolve to nothing.
 */
#include "level_content/level_car.h"

#include "engine/scene/game_object.h"

void LevelCar::update() {
  if (!rotateWheel) return;
  for (const auto& w : wheel)
    if (engine::GameObject* o = w.get()) o->transform().rotate({speed, 0, 0});
}
