// Starts the mobile-services runtime (adverts and the consent dialogs need
// it) when it is created, unless it runs already.
#pragma once

#include "engine/scene/component.h"

class runtimeinit : public engine::Behaviour<runtimeinit> {
 public:
  void awake() override;
};
