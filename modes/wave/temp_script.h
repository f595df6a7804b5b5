// A trial of the generated wave scheme: builds level 50's manager when it
// starts and walks its enemy count, leaving nothing behind but what the
// manager itself records.
#pragma once

#include "engine/scene/component.h"

class TempScript : public engine::Behaviour<TempScript> {
 public:
  void start() override;
};
