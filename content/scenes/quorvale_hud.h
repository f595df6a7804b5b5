// The HUD side of "Quorvale": the object tagged "Hud" with both HUDs, the
// play controls and readouts, the mission start panel, the result panel, the
// pause panel and the hint sequence tagged "HintSerializer". The hero and
// the builder are found when the level starts, since the builder places the
// hero from its template.
#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

// Answers the object tagged "Hud".
engine::GameObject* build_quorvale_hud(engine::World& world);

}  // namespace content
