// A tile that drops away after the hero steps on it; the builder sets its
// times, the drop is built on this class.
#pragma once

#include "engine/scene/component.h"

class drop_tiles : public engine::Behaviour<drop_tiles> {
 public:
  float drop_time = 0;
  float destroy_time = 0;
};
