#include "level_content/enable_arrow.h"

#include "core/constants.h"
#include "engine/scene/game_object.h"

void EnableArrow::start() {
  invoke("EnableStrangle", 1);
}

void EnableArrow::EnableStrangle() {
  for (int level : levels)
    if (level == Constants::Selected_Level)
      if (engine::GameObject* a = arrow.get()) a->set_active(true);
}
