/*
 * Pays out a pick-up: its kind picks the HUD call that receives the value, and the object is
 * removed whether or not a HUD was found.
 */
#include "level_content/bonus.h"

#include "core/constants.h"
#include "engine/scene/world.h"
#include "level_flow/hud_script.h"

void Bonus::start() {
  hud = world().find_object_of_type<HudScript>();
}

void Bonus::giveBonus() {
  Constants::gotGift = true;
  if (!isBonusAwarded) {
    // A drop collected in the frame it was made has not started yet.
    if (!hud) hud = world().find_object_of_type<HudScript>();
    if (HudScript* h = hud.get()) {
      switch (bonusType) {
        case BonusType::CASH:
          h->onCashPicked(value);
          break;
        case BonusType::HEALTH:
          h->onHealthPicked(value);
          break;
        case BonusType::TIME:
          h->onTimePicked(value);
          break;
        case BonusType::NONE:
          break;
      }
    }
  }
  // Set even when no HUD took the value, so a second call before the object is gone grants
  // nothing.
  isBonusAwarded = true;
  world().destroy(&game_object());
}
