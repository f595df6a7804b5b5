// Cash lying out: the hero taking it is seen by the nearest bystander, who
// cries out and brings the guards; the cash is gone.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class GetCash : public engine::Behaviour<GetCash> {
 public:
  engine::Ref<engine::GameObject> parent;  // the cash

  void on_trigger_enter(engine::Collider& other) override;
};
