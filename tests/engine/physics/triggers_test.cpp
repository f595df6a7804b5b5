#include <gtest/gtest.h>

#include <algorithm>

#include "tests/engine/physics/physics_fixture.h"

namespace {

using engine::Vec3;
using vtest::ContactRecorder;

// Moves its object by plain transform changes, the way an agent or a script does.
class Mover : public engine::Behaviour<Mover> {
 public:
  Vec3 velocity;
  void fixed_update() override {
    transform().translate(velocity * world().time().fixed_delta_time(), engine::Space::World);
  }
};

// A pick-up that switches its own collider off when collected.
class Hint : public engine::Behaviour<Hint> {
 public:
  int collected = 0;
  void on_trigger_enter(engine::Collider&) override {
    ++collected;
    game_object().get<engine::Collider>()->set_enabled(false);
  }
};

class Triggers : public vtest::PhysicsTest {};

TEST_F(Triggers, SensorOnMovingGuardReportsHeroOnceEachWay) {
  engine::GameObject* guard = capsule("Guard", {0, 0, 0});
  guard->add<Mover>()->velocity = {0, 0, 0.5f};
  auto* guard_log = guard->add<ContactRecorder>();
  engine::GameObject* sensor = box("Sensor", {0, 1, 4}, {2, 2, 2}, true, &guard->transform());
  auto* sensor_log = sensor->add<ContactRecorder>();
  engine::GameObject* hero = capsule("Hero", {0, 0, 10});
  hero->add<Mover>()->velocity = {0, 0, -1.5f};
  auto* hero_log = hero->add<ContactRecorder>();

  seconds(4.2);
  EXPECT_EQ(sensor_log->count("enter:Hero"), 1);
  EXPECT_EQ(sensor_log->count("exit:Hero"), 1);
  EXPECT_GT(sensor_log->count("stay:Hero"), 10);
  auto first = std::find(sensor_log->events.begin(), sensor_log->events.end(), "enter:Hero");
  auto last = std::find(sensor_log->events.begin(), sensor_log->events.end(), "exit:Hero");
  EXPECT_LT(first, last);
  EXPECT_EQ(hero_log->count("enter:Sensor"), 1);
  EXPECT_EQ(hero_log->count("exit:Sensor"), 1);
  // The guard's own object hears nothing: not of the hero, not of its own sensor.
  EXPECT_TRUE(guard_log->events.empty());
}

TEST_F(Triggers, OverlapAtCreationEntersOnFirstStepThenStaysEveryStep) {
  auto* log = box("Volume", {0, 1, 0}, {3, 3, 3}, true)->add<ContactRecorder>();
  capsule("Hero", {0, 0, 0});
  steps(1);
  EXPECT_EQ(log->events, std::vector<std::string>{"enter:Hero"});
  steps(9);
  EXPECT_EQ(log->count("enter:Hero"), 1);
  EXPECT_EQ(log->count("stay:Hero"), 9);
  EXPECT_EQ(log->count("exit:Hero"), 0);
}

TEST_F(Triggers, HeatSphereOnHeroChildMeetsGuardSensorOnlyOnTheirOwnObjects) {
  engine::GameObject* hero = capsule("Hero", {0, 0, 0});
  auto* hero_log = hero->add<ContactRecorder>();
  auto* heat_log =
      sphere("Heat", {0, 1, 0}, 5.0f, true, &hero->transform())->add<ContactRecorder>();
  engine::GameObject* guard = capsule("Guard", {0, 0, 8});
  auto* guard_log = guard->add<ContactRecorder>();
  auto* sensor_log =
      box("Sensor", {0, 1, 5}, {2, 2, 2}, true, &guard->transform())->add<ContactRecorder>();

  steps(2);
  EXPECT_EQ(heat_log->events, (std::vector<std::string>{"enter:Sensor", "stay:Sensor"}));
  EXPECT_EQ(sensor_log->events, (std::vector<std::string>{"enter:Heat", "stay:Heat"}));
  EXPECT_TRUE(hero_log->events.empty());
  EXPECT_TRUE(guard_log->events.empty());
}

// Each way of taking a collider out reports no exit, and bringing it back
// inside the volume reports enter again on the next step.
struct OffAndOn {
  const char* name;
  void (*off)(engine::GameObject& hero);
  void (*on)(engine::GameObject& hero);
};

class TriggerOffAndOn : public vtest::PhysicsTest,
                        public ::testing::WithParamInterface<OffAndOn> {};

TEST_P(TriggerOffAndOn, ReportsNoExitAndEntersAgain) {
  auto* log = box("Volume", {0, 1, 0}, {3, 3, 3}, true)->add<ContactRecorder>();
  engine::GameObject* squad = world.create("Squad");
  engine::GameObject* hero = capsule("Hero", {0, 0, 0}, &squad->transform());
  steps(2);
  GetParam().off(*hero);
  steps(3);
  EXPECT_EQ(log->count("exit:Hero"), 0);
  EXPECT_EQ(log->count("stay:Hero"), 1);
  GetParam().on(*hero);
  steps(1);
  EXPECT_EQ(log->count("enter:Hero"), 2);
  EXPECT_EQ(log->events.back(), "enter:Hero");
}

INSTANTIATE_TEST_SUITE_P(
    Ways, TriggerOffAndOn,
    ::testing::Values(
        OffAndOn{"Disabled",
                 [](engine::GameObject& h) { h.get<engine::Collider>()->set_enabled(false); },
                 [](engine::GameObject& h) { h.get<engine::Collider>()->set_enabled(true); }},
        OffAndOn{"Deactivated", [](engine::GameObject& h) { h.set_active(false); },
                 [](engine::GameObject& h) { h.set_active(true); }},
        OffAndOn{
            "ParentDeactivated",
            [](engine::GameObject& h) { h.transform().parent()->game_object().set_active(false); },
            [](engine::GameObject& h) { h.transform().parent()->game_object().set_active(true); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Triggers, DestroyedColliderReportsNoExit) {
  auto* log = box("Volume", {0, 1, 0}, {3, 3, 3}, true)->add<ContactRecorder>();
  engine::GameObject* hero = capsule("Hero", {0, 0, 0});
  steps(1);
  world.destroy(hero);
  steps(4);
  EXPECT_EQ(log->events, std::vector<std::string>{"enter:Hero"});
}

TEST_F(Triggers, PairSwitchedOffByAnEarlierCallbackIsNotDelivered) {
  engine::GameObject* hint = box("Hint", {0, 1, 0}, {1, 1, 1}, true);
  auto* h = hint->add<Hint>();
  engine::GameObject* hero = capsule("Hero", {0, 0, 0});
  sphere("Hand", {0, 1, 0.3f}, 0.3f, false, &hero->transform());
  steps(3);
  EXPECT_EQ(h->collected, 1);
}

TEST_F(Triggers, TriggerSwitchedOnAtRunTimeEntersNextStep) {
  engine::GameObject* door = box("Door", {0, 1, 0}, {3, 3, 3}, false);
  auto* log = door->add<ContactRecorder>();
  capsule("Hero", {0, 0, 0});
  steps(2);
  EXPECT_TRUE(log->events.empty());  // two static solids: no contact report
  door->get<engine::Collider>()->is_trigger = true;
  steps(1);
  EXPECT_EQ(log->events, std::vector<std::string>{"enter:Hero"});
}

TEST_F(Triggers, IgnoredPairsAndLayerMatrixSilenceReports) {
  engine::GameObject* volume = box("Volume", {0, 1, 0}, {3, 3, 3}, true);
  auto* log = volume->add<ContactRecorder>();
  engine::GameObject* hero = capsule("Hero", {0, 0, 0});
  hero->get<engine::Collider>()->ignore(*volume->get<engine::Collider>());
  steps(2);
  EXPECT_TRUE(log->events.empty());
  hero->get<engine::Collider>()->ignore(*volume->get<engine::Collider>(), false);
  steps(1);
  EXPECT_EQ(log->events, std::vector<std::string>{"enter:Hero"});

  // Layers that stop colliding end the pair while both stay enabled.
  hero->set_layer(8);
  volume->set_layer(9);
  physics().layers().set_collision(8, 9, false);
  steps(2);
  EXPECT_EQ(log->count("stay:Hero"), 0);
  EXPECT_EQ(log->events.back(), "exit:Hero");
}

// A pair kept apart by the layer matrix meets as soon as the layers collide
// again, whether the matrix changes or one side moves to another layer.
TEST_F(Triggers, LayersThatStartCollidingStartTheReports) {
  struct Case {
    const char* what;
    void (*readmit)(engine::PhysicsWorld&, engine::GameObject& hero);
  };
  const Case cases[] = {
      {"matrix",
       [](engine::PhysicsWorld& p, engine::GameObject&) { p.layers().set_collision(8, 9, true); }},
      {"hero's layer", [](engine::PhysicsWorld&, engine::GameObject& hero) { hero.set_layer(10); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    physics().layers().set_collision(8, 9, false);
    engine::GameObject* volume = box("Volume", {0, 1, 0}, {3, 3, 3}, true);
    volume->set_layer(9);
    auto* log = volume->add<ContactRecorder>();
    engine::GameObject* hero = capsule("Hero", {0, 0, 0});
    hero->set_layer(8);
    steps(2);
    EXPECT_TRUE(log->events.empty());
    c.readmit(physics(), *hero);
    steps(2);
    EXPECT_EQ(log->events, (std::vector<std::string>{"enter:Hero", "stay:Hero"}));
    world.destroy(volume);
    world.destroy(hero);
    steps(1);
  }
}

TEST_F(Triggers, ACallbackThatThrowsIsLoggedAndOthersStillHear) {
  struct Throws : engine::Behaviour<Throws> {
    void on_trigger_enter(engine::Collider&) override { throw std::runtime_error("boom"); }
  };
  engine::GameObject* volume = box("Volume", {0, 1, 0}, {3, 3, 3}, true);
  volume->add<Throws>();
  auto* log = volume->add<ContactRecorder>();
  capsule("Hero", {0, 0, 0});
  steps(1);
  EXPECT_TRUE(logged("on_trigger_enter failed: boom"));
  EXPECT_EQ(log->events, std::vector<std::string>{"enter:Hero"});
}

}  // namespace
