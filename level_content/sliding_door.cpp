/*
 * Drives the door through four states with two flags. Shut is `canopen` true and
 * `isAlreadyEntered` false; both are false while it slides either way; open is the reverse of
 * shut. The tween's end callbacks, dooropened and doorclosed, complete each move.
 */
#include "level_content/sliding_door.h"

#include "core/constants.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "engine/tween/itween.h"

namespace {

constexpr int kCardDoorLevel = 6;

}  // namespace

void SlidingDoor::start() {
  ActualZ = transform().local_position().z;
  // A door resting at local z 3 opens to 2.
  endZ = ActualZ - 1;
}

void SlidingDoor::slideTo(float z, const char* whenDone) {
  engine::ITween::move_to(game_object(), {{"z", z},
                                          {"time", time_},
                                          {"islocal", true},
                                          {"easetype", "linear"},
                                          {"oncomplete", whenDone}});
}

// Runs on stay rather than enter, so someone already in the volume can open the door once it has
// finished closing or the card is equipped.
void SlidingDoor::on_trigger_stay(engine::Collider& other) {
  if (Constants::Selected_Level == kCardDoorLevel && !Constants::CardEquiped) return;
  if (isAlreadyEntered || !canopen) return;
  const engine::GameObject& who = other.game_object();
  if (!who.compare_tag(Constants::MORLUN_TAG_PLAYER) &&
      !who.compare_tag(Constants::MORLUN_TAG_ENEMY))
    return;
  canopen = false;
  slideTo(endZ, "dooropened");
}

void SlidingDoor::on_trigger_exit(engine::Collider& other) {
  if (!other.game_object().compare_tag(Constants::MORLUN_TAG_PLAYER)) return;
  // An exit closes the door only after dooropened has run.
  if (!isAlreadyEntered || canopen) return;
  isAlreadyEntered = false;
  slideTo(ActualZ, "doorclosed");
}
