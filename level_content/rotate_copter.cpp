/*
 * Passes a per-step angle with no time factor, so a shorter physics step spins the rotor faster.
 */
#include "level_content/rotate_copter.h"

void RotateCopter::fixed_update() {
  spin_local(transform(), Direction, rotateSpeed * 100);
}
