/*
 * Steps by frame, not by time, so the pulse runs faster at higher frame rates; MAX 1 takes about
 * five frames each way.
 */
#include "combat/halo_randomize.h"

#include "engine/render/light.h"

void HaloRandomize::register_methods(engine::MethodTable<HaloRandomize>& m) {
  m.add("StartRandomize", &HaloRandomize::StartRandomize);
}

engine::Routine HaloRandomize::StartRandomize() {
  MIN = MAX / 2;
  temp = MAX;
  while (temp > MIN) {
    temp -= 0.1f;
    co_await engine::next_frame();
  }
  while (temp < MAX) {
    temp += 0.1f;
    co_await engine::next_frame();
  }
}
