// One bomb of the air strike: it falls along its own tilted down axis and
// explodes on reaching the hero's height (or on stepping past it in one
// frame); its blast then counts for 1.5 s and the bomb goes back to its pool.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class GameObject;
class ParticleEmitter;
}  // namespace engine

class AirStrikeBomb : public engine::Behaviour<AirStrikeBomb> {
 public:
  static constexpr float RECYCLE_TIME = 1.5f;
  static constexpr float kBand = 0.5f;

  engine::Ref<engine::ParticleEmitter> particles;  // the blast, with its collider
  float playerY = 0;
  float speed = 30;
  float diff = 0;

  void dropBomb(float pY);

  static void register_methods(engine::MethodTable<AirStrikeBomb>& m) {
    m.add("drop", &AirStrikeBomb::drop);
    m.add("recycleBomb", &AirStrikeBomb::recycleBomb);
  }

 private:
  engine::Routine drop();
  engine::Routine recycleBomb();
  void explode();
  void setBlast(bool on);
};

// The blast volume of a bomb: each guard it touches while it counts takes the
// strike's damage (Constants::AIRSTRIKE_DAMAGE) once.
class AirStrikeBlast : public engine::Behaviour<AirStrikeBlast> {
 public:
  void on_enable() override { hit_.clear(); }
  void arm() { hit_.clear(); }
  void on_collision_enter(const engine::Collision& c) override;

 private:
  std::vector<engine::Ref<engine::GameObject>> hit_;
};
