// The riot scene "hintMode": the compound of the escape levels with the riot
// spawner's pre-built props, the wife and the girlfriend, and the earlier
// HUD. `hint_mode_objects` says what a riot definition may use of it.
#pragma once

#include "level_flow/riot_definition_loader.h"

namespace engine {
class World;
}

namespace content {

inline constexpr const char* kHintModeSceneName = "hintMode";

RiotSceneObjects hint_mode_objects();

// The compound, the hero with his escape trigger handler, both HUDs on "Hud",
// the riot spawner "SpawnManager" with its guard templates, the wife, the
// girlfriend and every pre-built prop asleep until a night places it.
void build_hint_mode(engine::World& world);

}  // namespace content
