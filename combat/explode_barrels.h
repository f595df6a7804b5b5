// Exploding barrels. `ExplodeBarrels` goes off when a bullet (tagged
// "Bullets") touches it: its mesh breaks up and its blast shows.
// `BarrelBlasts` goes off at a touch of anything on the bullets' layer and
// leaves the packaged blast in its place.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

class ExplodeBarrels : public engine::Behaviour<ExplodeBarrels> {
 public:
  engine::Ref<engine::GameObject> blastParticle;
  engine::Ref<engine::AudioSource> blastSFX;

  void on_collision_enter(const engine::Collision& c) override;
  void ExplodeMe();
};

class BarrelBlasts : public engine::Behaviour<BarrelBlasts> {
 public:
  static constexpr int kBulletsLayer = 24;
  static constexpr const char* kBlast = "BarrelBlasts/BarrelBlasts";

  void on_collision_enter(const engine::Collision& c) override;
};
