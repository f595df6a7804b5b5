// A volume that switches every object of its list on or off as the hero
// enters, so a floor's contents show only while he is near it.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class GameObject;
}

class FloorOnOff : public engine::Behaviour<FloorOnOff> {
 public:
  std::vector<engine::Ref<engine::GameObject>> objects_turnOnOff;
  bool turnOn = false;

  void on_trigger_enter(engine::Collider& other) override;
};

// Sets every object of the list to `on`.
void switch_objects(std::vector<engine::Ref<engine::GameObject>>& list, bool on);
