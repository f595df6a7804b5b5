/*
 * Registers Delay under a name, which must match the string start passes to invoke.
 */
#include "core/test_fps.h"

#include "engine/scene/game_object.h"

void TestFPS::register_methods(engine::MethodTable<TestFPS>& m) {
  m.add("Delay", &TestFPS::Delay);
}

void TestFPS::start() {
  invoke("Delay", 5);
}

void TestFPS::Delay() {
  if (engine::GameObject* g = grandDaddy.get()) g->set_active(false);
}
