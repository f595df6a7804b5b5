/*
 * Sets the scale anew on every update, overriding whatever changed it in between.
 */
#include "core/maintain_local_scale.h"

#include "engine/scene/transform.h"

void maintainLocalScale::update() {
  transform().set_local_scale({kScale, kScale, kScale});
}
