// The gas cylinder: placed at the hero like the time bomb and counting down
// the same way, then every guard in the scene takes 100, alerted or not.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class GameObject;
class TextMesh;
}  // namespace engine

class gasCylinderScript : public engine::Behaviour<gasCylinderScript> {
 public:
  engine::Ref<engine::GameObject> CylinderSprite;
  engine::Ref<engine::GameObject> timePanel;
  engine::Ref<engine::GameObject> GasCylinder;  // template of the placed cylinder
  engine::Ref<engine::GameObject> obj;
  engine::Ref<engine::GameObject> Player;
  int Timer = 10;
  engine::ClipRef ClockTick;
  engine::Ref<engine::TextMesh> Remtime;

  static constexpr float kGasDamage = 100;

  void UseCylinder();
  void KillAllEnimies();
  // Shows the mesh of every laser fence within 10 of the hero; nothing calls it.
  void ShowLaserFences();

  static void register_methods(engine::MethodTable<gasCylinderScript>& m) {
    m.add("UseCylinder", &gasCylinderScript::UseCylinder);
    m.add("KillAllEnimies", &gasCylinderScript::KillAllEnimies);
    m.add("ShowLaserFences", &gasCylinderScript::ShowLaserFences);
  }

 private:
  engine::Routine countdown();
};
