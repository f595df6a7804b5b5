// A bobbing marker: on level 2, or anywhere when `isforall` is set, it rises
// to a local height of 1 and back for ever; elsewhere it hides at once.
#pragma once

#include "engine/scene/component.h"

class point_arrow : public engine::Behaviour<point_arrow> {
 public:
  bool isforall = false;

  void start() override;
};
