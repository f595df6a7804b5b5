// The background music: the scene object tagged "BackGroundMusic" carries an
// audio source and this component. The first one to start in the process
// plays and survives scene loads; every later one (a scene loaded again)
// stays silent and dies with its scene, so the music never doubles.
#pragma once

#include "engine/scene/component.h"

class BgMusic : public engine::Behaviour<BgMusic> {
 public:
  // How many have started in this process; never reset by the game.
  static inline int objectCounts = 0;
  bool mute = false;

  void start() override;
};
