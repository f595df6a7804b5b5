// The reward kind the escape checkpoint shows; the builder sets it from the
// level definition, the display is built on this class.
#pragma once

#include "engine/scene/component.h"

class EnableEscapeCheckPointType : public engine::Behaviour<EnableEscapeCheckPointType> {
 public:
  int CheckPointType = 0;
};
