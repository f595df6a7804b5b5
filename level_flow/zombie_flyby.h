// The camera moves of the zombie fly-by that the mission start screens share:
// out to the view point, then back to the reset point.
#pragma once

namespace engine {
class GameObject;
}

namespace zombie_flyby {

// Turns the camera toward `view`, gives it the view's local rotation and
// glides it to the view's local position in `seconds`.
void glide_out(engine::GameObject& cam, const engine::GameObject& view, float seconds);
// Glides the camera to `back`'s position in `seconds` and gives it back's
// local rotation.
void glide_back(engine::GameObject& cam, const engine::GameObject& back, float seconds);

}  // namespace zombie_flyby
