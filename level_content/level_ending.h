// What the scripted level endings share: the hold on the level's one end
// while an ending plays, the goal counter's poll, and the lookups of the hero
// and the HUD that declares the win.
#pragma once

#include "engine/scene/ref.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine
class HudScript;

namespace level_ending {

// An ending about to play holds the level's end until its win. False once
// the level has been won or lost (a dead hero reaching the bed, a second
// ending): the ending then does nothing at all.
bool hold(engine::World& world);
// Polled once a frame: true in the frame the goal counter equals `hintTarget`
// (equality, so a counter that jumps past the target never fires); the
// target then reads 999, which the counter never reaches.
bool goal_reached(int& hintTarget);
inline constexpr int kFiredTarget = 999;

void show(const engine::Ref<engine::GameObject>& object, bool on);
bool is_hero(const engine::GameObject& object);
// The in-game HUD of the scene, null when it has none.
HudScript* scene_hud(engine::World& world);
// The win on `hud`, or on the scene's HUD when no reference is set.
void declare_win(engine::World& world, HudScript* hud);

}  // namespace level_ending
