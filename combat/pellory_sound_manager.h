#pragma once

#include "engine/scene/component.h"

// Pauses the background music in the scenes that hold it; the loading scene
// starts it again when it next goes to "Menu".
class PellorySoundManager : public engine::Behaviour<PellorySoundManager> {
 public:
  void start() override;
};
