// The riot scene "hintMode": the compound of the escape levels with the riot
// spawner's pre-built props, the wife and the girlfriend, and the earlier
// HUD. `hint_mode_objects` says what a riot definition may use of it.
#pragma once

#include "level_flow/riot_definition_loader.h"

namespace content {

inline constexpr const char* kHintModeSceneName = "hintMode";

RiotSceneObjects hint_mode_objects();

}  // namespace content
