// A wall the hero knocks down with the hammer or the rod: three hits use its
// strength up and the next contact lets it fall under physics.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

class Wallbreak : public engine::Behaviour<Wallbreak> {
 public:
  float Wall_Strenght = 3;
  engine::Ref<engine::AudioSource> wall_break_sound;
  engine::Ref<engine::GameObject> Effect;  // a template

  bool broken() const { return broken_; }

  void start() override;
  void on_collision_enter(const engine::Collision& c) override;

 private:
  bool broken_ = false;
};
