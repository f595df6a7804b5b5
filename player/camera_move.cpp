/*
 * Steers an object by keys from a position it keeps itself: start copies the transform into posX,
 * posY and posZ, and update adds to that copy and writes it back.
 */
#include "player/camera_move.h"

#include "engine/input/input.h"
#include "engine/input/key_code.h"
#include "engine/scene/world.h"

namespace {

using engine::Vec3;

}  // namespace

void CameraMove::start() {
  const Vec3 p = transform().position();
  posX = p.x;
  posY = p.y;
  posZ = p.z;
}

void CameraMove::update() {
  const engine::Input& input = world().service<engine::Input>();
  const float v = static_cast<float>(camera_velocity) * world().time().delta_time();
  struct Key {
    engine::KeyCode key;
    float dx, dy, dz;
  };
  // Held keys add up: at velocity 10 and 0.1 s, left gives x -1 and z +1, and right cancels it.
  for (const Key& k :
       {Key{engine::KeyCode::LeftArrow, -1, 0, 1}, Key{engine::KeyCode::RightArrow, 1, 0, -1},
        Key{engine::KeyCode::UpArrow, 0, 1, 0}, Key{engine::KeyCode::DownArrow, 0, -1, 0}}) {
    if (!input.get_key(k.key)) continue;
    posX += k.dx * v;
    posY += k.dy * v;
    posZ += k.dz * v;
    transform().set_position({posX, posY, posZ});
  }
}
