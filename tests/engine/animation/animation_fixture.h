// A world whose controllers come from tests/data/animation, and a component
// that writes down the animation events it receives, with the time they came.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/animation_system.h"
#include "engine/animation/animator.h"
#include "tests/support/scene_fixture.h"

namespace vtest {

struct EventCall {
  std::string method;
  std::string arg;  // the argument as text ("40", "right", "")
  double time;
};

// Stands in for a fighter's own components: each handler turns its argument into text and passes
// it to note, which adds the world time.
class EventLog : public engine::Behaviour<EventLog> {
 public:
  std::vector<EventCall> calls;

  void OpenHitWindow(int type) { note("OpenHitWindow", std::to_string(type)); }
  void EndPunching(std::string hand) { note("EndPunching", hand); }
  void Step(int n) { note("Step", std::to_string(n)); }
  void UpperWave() { note("UpperWave", ""); }

  // Joins name and argument for easy comparison: OpenHitWindow with 40 gives "OpenHitWindow:40",
  // while an empty argument leaves the bare name, as in "UpperWave".
  std::vector<std::string> methods() const {
    std::vector<std::string> out;
    for (const auto& c : calls) out.push_back(c.method + (c.arg.empty() ? "" : ":" + c.arg));
    return out;
  }

  // Events find their handler by these names, so a new handler needs an entry here too.
  static void register_methods(engine::MethodTable<EventLog>& m) {
    m.add("OpenHitWindow", &EventLog::OpenHitWindow);
    m.add("EndPunching", &EventLog::EndPunching);
    m.add("Step", &EventLog::Step);
    m.add("UpperWave", &EventLog::UpperWave);
  }

 private:
  void note(std::string method, std::string arg) {
    calls.push_back({std::move(method), std::move(arg), world().time().time()});
  }
};

class AnimationTest : public SceneTest {
 protected:
  // Set in the constructor so that the root is in place before animated loads its first controller
  // by name.
  AnimationTest() { world.service<engine::AnimationSystem>().set_content_root(VOSTRAND_TEST_DATA); }

  // Without an object it makes one named "Fighter". A given object gets a new Animator added to
  // it.
  engine::Animator* animated(const std::string& controller, engine::GameObject* obj = nullptr) {
    if (!obj) obj = make("Fighter");
    auto* a = obj->add<engine::Animator>();
    a->set_controller(controller);
    return a;
  }
};

}  // namespace vtest
