/*
 * Repositions the parent in the late update; an object without a parent does nothing.
 */
#include "core/temp_follow.h"

#include "engine/scene/transform.h"

void temp_follow::late_update() {
  engine::Transform* parent = transform().parent();
  if (!parent) return;
  parent->set_position(transform().position() - transform().local_position());
}
