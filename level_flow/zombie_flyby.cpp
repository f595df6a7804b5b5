/*
 * Two camera moves without state of their own: each sets the rotation at once and leaves only the
 * position to a tween.
 */
#include "level_flow/zombie_flyby.h"

#include "engine/scene/game_object.h"
#include "engine/tween/itween.h"

namespace zombie_flyby {

void glide_out(engine::GameObject& cam, const engine::GameObject& view, float seconds) {
  cam.transform().set_forward(view.transform().position() - cam.transform().position());
  cam.transform().set_local_rotation(view.transform().local_rotation());
  // The target is a local position, hence islocal; the camera ends on the view point when both
  // share the same parent space.
  engine::ITween::move_to(
      cam, {{"position", view.transform().local_position()}, {"time", seconds}, {"islocal", true}});
}

void glide_back(engine::GameObject& cam, const engine::GameObject& back, float seconds) {
  engine::ITween::move_to(cam, back.transform().position(), seconds);
  cam.transform().set_local_rotation(back.transform().local_rotation());
}

}  // namespace zombie_flyby
