// The earlier HUD's side of "Quorvale": HudScript_old on the object tagged
// "Hud", its earlier result panel (switched off until a guard's catch or the
// revival asks for it), the critical-shot banner, the mission-detail and
// timer texts. It shares the play controls with the in-game HUD.
#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

// Completes the earlier HUD on `hudObject` (adding it when missing), with its
// objects under `canvas`.
void build_quorvale_old_hud(engine::World& world, engine::GameObject& hudObject,
                            engine::GameObject& canvas);

}  // namespace content
