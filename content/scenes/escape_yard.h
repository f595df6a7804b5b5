// "EscapeYard", a test scene for the hero's escape trigger handler: a hero
// ("player_character", tagged "Fireman") carrying only `PlayerEscape`, with
// health and a sound source; the message panel (its text and a slide), the
// computer's password panel, the tool icons, the shout and hint icons, the
// computer light; two guards tagged "EnemyTank" with brains and melee
// weapons; and one trigger of each kind the handler knows, a few metres
// apart along x, plus a sliding door across the hero's way at the far end.
#pragma once

#include "engine/core/math.h"

namespace engine {
class World;
}

namespace content {

inline constexpr const char* kEscapeYardSceneName = "EscapeYard";

struct EscapeYardLayout {
  static constexpr float kSpacing = 6;  // between two triggers along x
  // The triggers in the order they stand, from x = kSpacing on.
  static constexpr const char* kTriggers[] = {"LaserCard",
                                              "Hint",
                                              "ShoutHint",
                                              "ComputerRoom",
                                              "initialCheckPoint",
                                              "CCTVLight",
                                              "LaserFence",
                                              "SniperLight",
                                              "Key",
                                              "TimeBomb",
                                              "GasCylinder",
                                              "EscapeCheckPoint"};
  static engine::Vec3 spot(int i) { return {kSpacing * static_cast<float>(i + 1), 0, 0}; }
  static constexpr float kDoorZ = -40;  // the sliding door stands across z at x 0
};

void build_escape_yard(engine::World& world);

}  // namespace content
