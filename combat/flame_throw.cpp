/*
 * Passes the switch to the linked thrower and does nothing without one.
 */
#include "combat/flame_throw.h"

#include "combat/flame_thrower.h"

void FlameThrow::TriggerFlame(bool on) {
  if (_FlameThrower) _FlameThrower->Fire(on);
}
