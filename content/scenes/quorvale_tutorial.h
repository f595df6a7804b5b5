// The in-level tutorial of "Quorvale": the object named "Tutorial" (tagged
// "CameraTutorial") with its hint pictures and message on the HUD canvas,
// and the HUD controls the lessons point at: the sneak area, the attack
// button with its rocking hint and the fire stick. Each hand hint is a
// child of the control it points at.
#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

// The HUD ("HUDCanvas" and its "HudItems") and the hero must exist.
// Answers the tutorial object.
engine::GameObject* build_quorvale_tutorial(engine::World& world, engine::GameObject& hero);

}  // namespace content
