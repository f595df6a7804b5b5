#pragma once

#include "engine/scene/component.h"

// Marks once per process that the background music was started.
class PlayBgMusic : public engine::Behaviour<PlayBgMusic> {
 public:
  void start() override;
};
