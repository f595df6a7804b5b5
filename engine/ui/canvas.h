// The root of a screen's user interface: panels are objects under it.
#pragma once

#include "engine/scene/component.h"

namespace engine {

class Canvas : public Behaviour<Canvas> {
 public:
  int sort_order = 0;
};

}  // namespace engine
