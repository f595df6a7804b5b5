// A skeleton's head turner; its one routine waits a frame and ends, and no
// part of the game starts it.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

class SkeletonHeadRotate : public engine::Behaviour<SkeletonHeadRotate> {
 public:
  engine::Routine RotateHead();

  static void register_methods(engine::MethodTable<SkeletonHeadRotate>& m) {
    m.add("RotateHead", &SkeletonHeadRotate::RotateHead);
  }
};
