// Whether the level is still being played: a guard's catch and the heat
// meter's fatal hit must not land after the level has been won or lost.
#pragma once

namespace engine {
class World;
}

// In play (Constants::isGameOver), not won (Constants::isLevelComplete), and
// no HUD has ended it yet.
bool levelStillRunning(engine::World& world);
