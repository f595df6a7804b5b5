#include "combat/hanger_ship.h"

#include "engine/tween/itween.h"

void HangerShip::start() {
  engine::ITween::move_by(
      game_object(),
      {{"y", 0.35f}, {"time", 3}, {"easetype", "easeInOutSine"}, {"looptype", "pingPong"}});
  // The library's rotate amounts are fractions of a full turn.
  engine::ITween::rotate_by(
      game_object(),
      {{"x", -0.0013f}, {"time", 3}, {"easetype", "easeInOutSine"}, {"looptype", "pingPong"}});
}
