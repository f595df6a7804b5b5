/*
 * Plays each sound on its own source in one of three ways: a delayed double shot for Garage, a
 * single running playback for TankMove, and a one-shot for the rest. Play and Stop catch and log
 * exceptions, so a missing source does not disturb the caller.
 */
#include "modes/tank/morlun_sound_manager.h"

#include <exception>
#include <stdexcept>

#include "core/preference_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"

engine::AudioSource* MorlunSoundManager::source(Sound s) const {
  switch (s) {
    case Sound::TurretFire:
      return TurretFire.get();
    case Sound::TankFire:
      return TankFire.get();
    case Sound::HitExplosion:
      return HitExplosion.get();
    case Sound::Garage:
      return Garage.get();
    case Sound::TankMove:
      return TankMove.get();
    case Sound::Purchase:
      return Purchase.get();
  }
  return nullptr;
}

void MorlunSoundManager::Play(Sound s) {
  try {
    if (!PreferenceManager::getSoundStatus()) return;
    engine::AudioSource* src = source(s);
    if (!src) throw std::runtime_error("no audio source for the sound");
    switch (s) {
      case Sound::Garage:
        start_routine(playGarage());
        break;
      case Sound::TankMove:
        // Callers may ask for this on each frame, so a clip already running is left alone instead
        // of restarted.
        if (!src->is_playing()) src->play();
        break;
      default:
        src->play_one_shot(src->clip);
        break;
    }
  } catch (const std::exception& e) {
    world().log().info(e.what());
  }
}

void MorlunSoundManager::Stop(Sound s) {
  try {
    // A purchase sound is left to play out.
    if (s == Sound::Purchase) return;
    if (engine::AudioSource* src = source(s)) src->stop();
  } catch (const std::exception& e) {
    world().log().info(e.what());
  }
}

engine::Routine MorlunSoundManager::playGarage() {
  co_await engine::wait_seconds(0.5);
  if (Garage) Garage->play_one_shot(Garage->clip);
  // The source may go during either wait, so it is tested again after each.
  co_await engine::wait_seconds(3);
  if (Garage) Garage->play_one_shot(Garage->clip);
}
