// The tank mode's sounds, each on its own audio source.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class AudioSource;
}

class MorlunSoundManager : public engine::Behaviour<MorlunSoundManager> {
 public:
  enum class Sound {
    TurretFire = 0,
    TankFire = 1,
    HitExplosion = 2,
    Garage = 3,
    TankMove = 4,
    Purchase = 5
  };

  engine::Ref<engine::AudioSource> TurretFire, TankFire, HitExplosion, Garage, TankMove, Purchase;
  float MoveVolume = 0.6f;

  // Only while the sound setting is on.
  void Play(Sound s);
  // Whatever the sound setting.
  void Stop(Sound s);

 private:
  engine::Routine playGarage();
  engine::AudioSource* source(Sound s) const;
};
