// "Quorvale": the one gameplay scene of every escape level and of survival.
// It holds the compound (from the plain-text map), the hero with the camera
// rig and heat meter, the kill hub, the escape checkpoint, the pool of hint
// objects, the level music, the HUD and the builder TavrikSpawnManager with
// every template a level definition may ask for. The builder places the
// level when the scene starts.
#pragma once

#include "level_flow/level_definition_loader.h"

namespace engine {
class World;
}

namespace content {

// The hint objects of the scene: one more than the most any level uses.
inline constexpr int kQuorvaleHintObjects = 6;

// What the scene gives its builder; the level files are checked against it.
LevelTemplateCounts quorvale_template_counts();

void build_quorvale(engine::World& world);

}  // namespace content
