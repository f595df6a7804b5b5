// A gun-firing lesson volume: the hero walking in sets the lesson's counter to 1.
#pragma once

#include "engine/scene/component.h"

namespace engine {
class Collider;
}

class GunFiringTutorial : public engine::Behaviour<GunFiringTutorial> {
 public:
  void on_trigger_enter(engine::Collider& other) override;
};
