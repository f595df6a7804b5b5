// The bat swarm a vampire turns into when it breaks apart. Only the entry
// the health component calls stands here; the swarm's flight is built on it.
#pragma once

#include "engine/scene/component.h"

class BatsSpawning : public engine::Behaviour<BatsSpawning> {
 public:
  int batCount = 2;
  // How many swarms were asked for (the vampire's break-up asks once).
  int spawnRequests = 0;

  void spawnBats() { ++spawnRequests; }
};
