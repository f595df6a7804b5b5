/*
 * Starts a tile's endless back-and-forth tween, at start-up on most levels but on level 2 only
 * when the hero first touches it.
 */
#include "level_content/tile_movement.h"

#include "core/constants.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "engine/tween/itween.h"
#include "level_content/hazard_hit.h"

namespace {

constexpr int kWaitingTileLevel = 2;
constexpr float kDefaultSpeed = 10;

}  // namespace

void TileMovement::start() {
  count = 0;
  // The value is handed to the tween as its time, so a larger number makes a slower tile: 10 means
  // ten seconds for one way.
  speed = is_misc ? floating_speed : kDefaultSpeed;
  if (is_floating && Constants::Selected_Level != kWaitingTileLevel) startFloating();
}

void TileMovement::startFloating() {
  // It keeps floating through the pause: the tween runs on real time.
  engine::ITween::move_to(game_object(), {{Xaxis ? "x" : "z", value},
                                          {"time", speed},
                                          {"islocal", true},
                                          {"looptype", "pingPong"},
                                          {"easetype", "linear"},
                                          {"ignoretimescale", true}});
}

void TileMovement::on_trigger_enter(engine::Collider& other) {
  if (Constants::Selected_Level != kWaitingTileLevel || !isHero(other.game_object())) return;
  // The count stays at 1 after the first contact, so later ones do not start a second tween.
  if (count != 0) return;
  count = 1;
  if (is_floating) startFloating();
}
