/*
 * Derives both answers from one shared flag, so they stay opposite.
 */
#include "player/punch.h"

#include "core/constants.h"

bool Punch::CanStartAbility() {
  return Constants::canPunch;
}
bool Punch::CanStopAbility() {
  return !Constants::canPunch;
}
