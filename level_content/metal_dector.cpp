/*
 * Stays active only on its own level and raises the alarm when the hero enters the trigger: sound,
 * red light, alerted guards, then a pulsing light.
 */
#include "level_content/metal_dector.h"

#include "core/constants.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "level_content/guard_alert.h"

void MetalDector::start() {
  if (level != Constants::Selected_Level) game_object().set_active(false);
}

void MetalDector::on_trigger_enter(engine::Collider& other) {
  if (!other.game_object().compare_tag(Constants::MORLUN_TAG_PLAYER)) return;
  // Switching its own collider off first keeps a second entry from raising the alarm again.
  if (auto* own = game_object().get<engine::Collider>()) own->set_enabled(false);
  if (engine::AudioSource* s = metalDetectorSFX.get()) s->play();
  if (engine::Light* l = directionalLight.get()) l->color = engine::Color::red();
  guard_alert::alert_every_guard(world());
  start_routine(guard_alert::alarm_light_pulse(directionalLight));
}
