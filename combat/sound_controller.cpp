/*
 * The trigger and the registered name both lead to PlayWalkSound, which does nothing when no
 * source is set.
 */
#include "combat/sound_controller.h"

#include "engine/audio/audio_source.h"

void SoundController::register_methods(engine::MethodTable<SoundController>& m) {
  m.add("PlayWalkSound", &SoundController::PlayWalkSound);
}

void SoundController::PlayWalkSound() {
  if (engine::AudioSource* s = walkSound.get()) s->play();
}

void SoundController::on_trigger_enter(engine::Collider&) {
  PlayWalkSound();
}
