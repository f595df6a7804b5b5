/*
 * Freezes the player when he enters the volume on level 3 or 11, where the volume switches itself
 * off first so that it acts once; on other levels the contact does nothing and the volume stays
 * active.
 */
#include "level_content/stop_player.h"

#include "core/constants.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "level_content/level_ending.h"
#include "player/controller_3d_example.h"

namespace {

// Only sets the jam flag; nothing in this class clears it again.
void freeze(engine::GameObject& hero) {
  if (auto* controller = hero.get<Controller3DExample>()) controller->JamJoystick = true;
}

}  // namespace

void StopPlayer::on_trigger_enter(engine::Collider& other) {
  engine::GameObject& hero = other.game_object();
  if (!hero.compare_tag(Constants::MORLUN_TAG_PLAYER)) return;
  if (Constants::Selected_Level == 3) {
    game_object().set_active(false);
    freeze(hero);
    level_ending::show(obj, true);
  }
  if (Constants::Selected_Level == 11) {
    game_object().set_active(false);
    freeze(hero);
    if (engine::Text* text = msg.get()) {
      text->game_object().set_active(true);
      text->text = kLockOrder;
    }
  }
}
