// Puts its particle system's drawing on a named sorting layer when it starts.
#pragma once

#include <string>

#include "engine/scene/component.h"

class SetParticleSortingLayer : public engine::Behaviour<SetParticleSortingLayer> {
 public:
  std::string sortingLayerName;

  void start() override;
};
