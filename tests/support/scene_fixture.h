// A fresh world per test, stepped by hand: frames, seconds, or until a
// condition holds. Every test starts from the same seed.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/scene/world.h"

namespace vtest {

class SceneTest : public ::testing::Test {
 protected:
  SceneTest() : world(engine::WorldOptions{}) {}

  engine::GameObject* make(std::string name = "Object") { return world.create(std::move(name)); }
  void frames(int n) { world.step_frames(n); }
  void seconds(double s) { world.step_seconds(s); }
  // Steps until `done` holds, at most `max_seconds` of game frames; true when it held.
  bool until(const std::function<bool()>& done, double max_seconds = 30) {
    int max_frames = static_cast<int>(max_seconds / world.options().frame_time) + 1;
    return world.step_until(done, max_frames);
  }
  double now() const { return world.time().time(); }
  bool logged(const std::string& fragment) const { return world.log().contains(fragment); }

  engine::World world;
};

}  // namespace vtest
