// The wave guns' muzzle flash: shown at its own scale, shrunk to nothing over
// `seconds`, then hidden.
#pragma once

#include "engine/core/math.h"

namespace engine {
class GameObject;
}

void flash_muzzle(engine::GameObject* muzzle, engine::Vec3 scale, float seconds);
