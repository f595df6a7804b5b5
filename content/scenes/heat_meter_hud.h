// The heat meter's part of the gameplay HUD: the bar's background, ten
// blocks for the rising heat and ten for the falling, the red overlay and the
// "busted" and cooling texts (the cooling one blinks). All start hidden; the
// meter shows what its heat asks for.
#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine
class CoolDown;

namespace content {

inline constexpr int kHeatMeterBlocks = 10;

// Builds the panel under `canvas` and hands its parts to `meter`.
engine::GameObject* build_heat_meter_hud(engine::World& world, engine::GameObject& canvas,
                                         CoolDown& meter);

}  // namespace content
