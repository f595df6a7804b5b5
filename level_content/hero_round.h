// Whether a collision came from one of the rounds the guns fire ("Bullets").
#pragma once

#include "engine/scene/game_object.h"

namespace level_content {

// A round's hit box sits under the round's root, which carries the tag.
inline bool is_round(engine::GameObject* hit) {
  return hit && (hit->compare_tag("Bullets") ||
                 hit->transform().root()->game_object().compare_tag("Bullets"));
}

}  // namespace level_content
