/*
 * Reads and moves the content object's local position, the only scroll state.
 */
#include "engine/ui/scroll_rect.h"

#include "engine/scene/game_object.h"

namespace engine {

Vec3 ScrollRect::content_position() const {
  GameObject* c = content.get();
  return c ? c->transform().local_position() : Vec3{};
}

void ScrollRect::set_content_position(Vec3 p) {
  GameObject* c = content.get();
  if (!c) return;
  Vec3 now = c->transform().local_position();
  // A locked axis keeps its present value; z is taken from p.
  if (!horizontal) p.x = now.x;
  if (!vertical) p.y = now.y;
  c->transform().set_local_position(p);
}

}  // namespace engine
