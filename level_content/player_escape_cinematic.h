// The hero figure of the cinematic scenes: it marks the run as coming from a
// cinematic and, in a CCTV light cone, sounds the alarm and sends the guards
// after him (without the chase of the escape levels).
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace engine {
class Collider;
}

class PlayerEscapeCinematic : public engine::Behaviour<PlayerEscapeCinematic> {
 public:
  bool firsttime = true;
  engine::ClipRef alarm2, alarmSound;
  bool isAlarmSoundPlaying = false;

  void start() override;
  void on_trigger_enter(engine::Collider& other) override;

 private:
  engine::Routine playSoundForAlarm();
};
