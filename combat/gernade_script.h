// The time bomb: placed at the hero's feet by a HUD button, it counts down
// from 10 on a 3D text, one tick a second, and blows up 11 s after the press
// with its explosion template. Single use: the timer is never reset.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class GameObject;
class TextMesh;
}  // namespace engine

class GernadeScript : public engine::Behaviour<GernadeScript> {
 public:
  engine::Ref<engine::GameObject> Gernade;        // template of the placed bomb
  engine::Ref<engine::GameObject> GernadeSprite;  // HUD icon hidden at the press
  engine::Ref<engine::TextMesh> Remtime;          // countdown text
  engine::Ref<engine::GameObject> timePanel;
  int Timer = 10;
  engine::Ref<engine::GameObject> Player;
  engine::Ref<engine::GameObject> explosions;  // template created at the bomb
  engine::ClipRef ClockTick;
  engine::Vec3 Offset;                  // shake amount
  engine::Ref<engine::GameObject> obj;  // the placed bomb
  engine::Ref<engine::GameObject> ShakeEffect;
  bool GrenadeLevel = false;  // not used

  void throwGernade();
  void disableObject();

  static void register_methods(engine::MethodTable<GernadeScript>& m) {
    m.add("throwGernade", &GernadeScript::throwGernade);
    m.add("disableObject", &GernadeScript::disableObject);
  }

 private:
  engine::Routine countdown();
};

// The shared countdown of the bomb and the gas: writes Timer into the text,
// lowers it and ticks, once a second while Timer >= 0.
engine::Routine power_countdown(engine::Component& self, int& timer, engine::TextMesh* text,
                                const engine::ClipRef& tick);
