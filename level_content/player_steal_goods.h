// Goods that give the theft away. While the goal counter stands at its
// stage every guard is told, frame after frame; the hero taking them may
// sound a siren and turn the light red, and the goods are gone.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class AudioSource;
class Light;
}  // namespace engine

class PlayerStealGoods : public engine::Behaviour<PlayerStealGoods> {
 public:
  int hintTarget = 0;
  bool allowVisualEffects = false;
  engine::Ref<engine::Light> directionalLight;
  engine::Ref<engine::AudioSource> siren;

  void update() override;
  void on_trigger_enter(engine::Collider& other) override;
  void AlertAllGuards();
};
