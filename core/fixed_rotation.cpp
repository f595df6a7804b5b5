/*
 * Saves the world rotation in awake() and writes it back in each late_update(), undoing turns made
 * before then.
 */
#include "core/fixed_rotation.h"

#include "engine/scene/transform.h"

void FixedRotation::awake() {
  rotation_ = transform().rotation();
}

void FixedRotation::late_update() {
  transform().set_rotation(rotation_);
}
