// A volume that switches the rig's camera half a second after the hero walks
// in; every entry switches again.
#pragma once

#include "engine/scene/component.h"

class CameraSwitchingOnHintCollect : public engine::Behaviour<CameraSwitchingOnHintCollect> {
 public:
  int CameraType = 0;
  bool onlyOnce = true;

  void ChangeCamer();
  void on_trigger_enter(engine::Collider& other) override;

  static void register_methods(engine::MethodTable<CameraSwitchingOnHintCollect>& m);
};
