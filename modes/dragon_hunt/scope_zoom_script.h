// The scope's zoom control: pressing it tells the tutorial the control was
// used. Its other operations are bound in the scene and do nothing.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class GameObject;
}

class ScopeZoomScript : public engine::Behaviour<ScopeZoomScript> {
 public:
  float topZRot = 60;
  float lowZRot = 0;
  float rotTol = 1;
  engine::Ref<engine::GameObject> look;  // the camera look, kept for the scene

  void ButtonDown();
  void ButtonUp() {}
  void UpdateZoomLevel() {}

  static void register_methods(engine::MethodTable<ScopeZoomScript>& m);
};
