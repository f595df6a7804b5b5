/*
 * Suspends once and then finishes without touching any state.
 */
#include "enemies/skeleton_head_rotate.h"

engine::Routine SkeletonHeadRotate::RotateHead() {
  co_await engine::next_frame();
}
