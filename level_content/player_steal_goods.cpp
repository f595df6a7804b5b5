#include "level_content/player_steal_goods.h"

#include "core/constants.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "level_content/guard_alert.h"
#include "level_content/player_level_end_escape.h"

void PlayerStealGoods::update() {
  // The target stays as it is: the guards are told again every frame the
  // counter holds there.
  if (hintTarget == PlayerLevelEndEscape::HINT_COUNT) AlertAllGuards();
}

void PlayerStealGoods::AlertAllGuards() {
  guard_alert::alert_every_guard(world());
}

void PlayerStealGoods::on_trigger_enter(engine::Collider& other) {
  if (!other.game_object().compare_tag(Constants::MORLUN_TAG_PLAYER)) return;
  if (allowVisualEffects) {
    if (engine::AudioSource* s = siren.get()) s->play();
    if (engine::Light* l = directionalLight.get()) l->color = engine::Color::red();
    // The pulse would be the goods' own and end with them: its first rise is all.
    if (engine::Light* l = directionalLight.get(); l && l->intensity < guard_alert::kPulseTop)
      l->intensity += guard_alert::kPulseStep;
  }
  world().destroy(&game_object());
}
