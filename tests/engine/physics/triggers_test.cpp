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

// A turned sight volume on a guard and a wall lapping 5 cm over its side,
// both still: the pair keeps meeting step after step. Any change to either
// side between two steps, to its place, its collider's centre or its size,
// is seen at the next step, as if the pair had never been tested.
struct StillPairChange {
  const char* name;
  void (*change)(engine::GameObject& guard, engine::GameObject& volume, engine::GameObject& wall);
  bool still_meets;
};

// Along the volume's side, out of it.
Vec3 out_of_side(float by) {
  return engine::Quat::euler(0, 30, 0) * Vec3(by, 0, 0);
}

class StillPair : public vtest::PhysicsTest,
                  public ::testing::WithParamInterface<StillPairChange> {};

TEST_P(StillPair, SeesEveryChangeAtTheNextStep) {
  const engine::Quat turn = engine::Quat::euler(0, 30, 0);
  engine::GameObject* guard = world.create("Guard");
  engine::GameObject* volume = box("Volume", {0, 1.5f, 0}, {2, 3, 6}, true, &guard->transform());
  volume->transform().set_rotation(turn);
  auto* log = volume->add<ContactRecorder>();
  engine::GameObject* wall = box("Wall", Vec3(0, 1.5f, 0) + out_of_side(1.45f), {1, 3, 1});
  wall->transform().set_rotation(turn);
  steps(4);
  ASSERT_EQ(log->count("enter:Wall"), 1);
  ASSERT_EQ(log->count("stay:Wall"), 3);
  GetParam().change(*guard, *volume, *wall);
  steps(2);
  EXPECT_EQ(log->count("enter:Wall"), 1);
  EXPECT_EQ(log->count("exit:Wall"), GetParam().still_meets ? 0 : 1);
  EXPECT_EQ(log->count("stay:Wall"), GetParam().still_meets ? 5 : 3);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, StillPair,
    ::testing::Values(
        StillPairChange{"Nothing",
                        [](engine::GameObject&, engine::GameObject&, engine::GameObject&) {}, true},
        StillPairChange{"WallSlidAlongTheSide",
                        [](engine::GameObject&, engine::GameObject&, engine::GameObject& wall) {
                          wall.transform().translate(
                              engine::Quat::euler(0, 30, 0) * Vec3(0, 0, 1.5f),
                              engine::Space::World);
                        },
                        true},
        StillPairChange{"WallSlidOut",
                        [](engine::GameObject&, engine::GameObject&, engine::GameObject& wall) {
                          wall.transform().translate(out_of_side(0.2f), engine::Space::World);
                        },
                        false},
        StillPairChange{"WallsColliderCentreMovedOut",
                        [](engine::GameObject&, engine::GameObject&, engine::GameObject& wall) {
                          wall.get<engine::BoxCollider>()->center = {0.2f, 0, 0};
                        },
                        false},
        StillPairChange{"WallShrunk",
                        [](engine::GameObject&, engine::GameObject&, engine::GameObject& wall) {
                          wall.get<engine::BoxCollider>()->size = {0.6f, 3, 1};
                        },
                        false},
        StillPairChange{"VolumeShrunk",
                        [](engine::GameObject&, engine::GameObject& volume, engine::GameObject&) {
                          volume.get<engine::BoxCollider>()->size = {1.6f, 3, 6};
                        },
                        false},
        StillPairChange{"GuardStepsAway",
                        [](engine::GameObject& guard, engine::GameObject&, engine::GameObject&) {
                          guard.transform().translate(-out_of_side(0.2f), engine::Space::World);
                        },
                        false},
        // Nothing moves, but the two now stand in one hierarchy.
        StillPairChange{
            "VolumeHungUnderTheWall",
            [](engine::GameObject&, engine::GameObject& volume, engine::GameObject& wall) {
              volume.transform().set_parent(&wall.transform());
            },
            false},
        StillPairChange{
            "WallHungUnderTheVolume",
            [](engine::GameObject&, engine::GameObject& volume, engine::GameObject& wall) {
              wall.transform().set_parent(&volume.transform());
            },
            false},
        // The volume itself keeps its parent; the wall now stands two levels above it.
        StillPairChange{
            "GuardHungUnderTheWall",
            [](engine::GameObject& guard, engine::GameObject&, engine::GameObject& wall) {
              guard.transform().set_parent(&wall.transform());
            },
            false},
        // Side by side under the guard: one hierarchy, but neither above the other.
        StillPairChange{
            "WallHungBesideTheVolume",
            [](engine::GameObject& guard, engine::GameObject&, engine::GameObject& wall) {
              wall.transform().set_parent(&guard.transform());
            },
            true}),
    [](const auto& info) { return std::string(info.param.name); });

// A sight volume and a crate beside it on one still cart meet step after
// step until the cart takes a body: colliders of one body never meet, though
// neither of them moved.
TEST_F(Triggers, ABodyTakingOverAStillPairEndsIt) {
  engine::GameObject* cart = world.create("Cart");
  engine::GameObject* volume = box("Volume", {0, 1.5f, 0}, {2, 3, 6}, true, &cart->transform());
  auto* log = volume->add<ContactRecorder>();
  box("Crate", {1.4f, 1.5f, 0}, {1, 3, 1}, false, &cart->transform());
  steps(4);
  ASSERT_EQ(log->count("enter:Crate"), 1);
  ASSERT_EQ(log->count("stay:Crate"), 3);
  cart->add<engine::Rigidbody>()->is_kinematic = true;
  steps(3);
  EXPECT_EQ(log->count("stay:Crate"), 3);
  EXPECT_EQ(log->count("exit:Crate"), 1);
}

// Hears every stay, in the order the step delivers them.
class StayOrder : public engine::Behaviour<StayOrder> {
 public:
  std::vector<std::string>* heard = nullptr;
  void on_trigger_stay(engine::Collider& other) override {
    heard->push_back(game_object().name() + "/" + other.game_object().name());
  }
};

// A crowd of sensors inside two halls, hundreds of pairs at once: each
// pair enters once and stays, none leaves while nothing moves, and the
// stays come pair by pair in the order of the colliders' registration
// (first hall, then second, each by sensor). Those that walk out of one
// hall leave it, and only it.
TEST_F(Triggers, ACrowdOfPairsStaysInRegistrationOrder) {
  box("HallA", {0, 1, 0}, {40, 3, 40});
  box("HallB", {0, 1, 0}, {40, 3, 120});
  std::vector<std::string> heard;
  std::vector<ContactRecorder*> logs;
  std::vector<engine::GameObject*> sensors;
  for (int i = 0; i < 300; ++i) {
    engine::GameObject* s =
        sphere("S" + std::to_string(i), {-15.0f + (i % 20) * 1.5f, 1, -15.0f + (i / 20) * 1.5f},
               0.5f, true);
    s->add<StayOrder>()->heard = &heard;
    logs.push_back(s->add<ContactRecorder>());
    sensors.push_back(s);
  }
  steps(1);
  heard.clear();
  steps(2);
  std::vector<std::string> expected;
  for (int step = 0; step < 2; ++step)
    for (const char* hall : {"HallA", "HallB"})
      for (engine::GameObject* s : sensors) expected.push_back(s->name() + "/" + hall);
  EXPECT_EQ(heard, expected);
  for (ContactRecorder* log : logs) {
    EXPECT_EQ(log->count("enter:HallA"), 1);
    EXPECT_EQ(log->count("enter:HallB"), 1);
    EXPECT_EQ(log->count_prefix("exit:"), 0);
  }
  // Every other sensor walks out of the first hall's end, into the far end of the second.
  for (std::size_t i = 0; i < sensors.size(); i += 2)
    sensors[i]->transform().translate({0, 0, 36}, engine::Space::World);
  steps(2);
  for (std::size_t i = 0; i < sensors.size(); ++i) {
    EXPECT_EQ(logs[i]->count("exit:HallA"), i % 2 == 0 ? 1 : 0) << sensors[i]->name();
    EXPECT_EQ(logs[i]->count_prefix("exit:HallB"), 0) << sensors[i]->name();
    EXPECT_EQ(logs[i]->count("enter:HallB"), 1) << sensors[i]->name();
  }
}

// Turned boxes walking in step with a small sensor each, hundreds of pairs
// judged afresh every step: the sensor in every other pair sits inside its
// box, the rest just off a corner, inside the box's bounds but clear of the
// box itself. Only the pairs that meet are heard, pair by pair in
// registration order, and the others never enter.
TEST_F(Triggers, AWalkingCrowdIsHeardOnlyWhereTheShapesMeet) {
  constexpr int kPairs = 200;
  const engine::Quat turn = engine::Quat::euler(0, 45, 0);
  std::vector<std::string> heard, expected;
  std::vector<ContactRecorder*> volumes;
  for (int i = 0; i < kPairs; ++i) {
    const Vec3 at{5.0f * i, 1, 0};
    engine::GameObject* volume = box("V" + std::to_string(i), at, {2, 2, 2}, true);
    volume->transform().set_rotation(turn);
    volume->add<Mover>()->velocity = {0, 0, 1};
    volume->add<StayOrder>()->heard = &heard;
    volumes.push_back(volume->add<ContactRecorder>());
    const Vec3 off = i % 2 == 0 ? Vec3(0.3f, 0, 0.3f) : Vec3(1.2f, 0, 1.2f);
    sphere("S" + std::to_string(i), at + off, 0.2f, true)->add<Mover>()->velocity = {0, 0, 1};
    if (i % 2 == 0) expected.push_back("V" + std::to_string(i) + "/S" + std::to_string(i));
  }
  steps(1);
  heard.clear();
  steps(1);
  EXPECT_EQ(heard, expected);
  heard.clear();
  steps(1);
  EXPECT_EQ(heard, expected);
  for (int i = 0; i < kPairs; ++i)
    EXPECT_EQ(volumes[i]->count("enter:S" + std::to_string(i)), i % 2 == 0 ? 1 : 0) << i;
}

// Posts switched off from the middle of the registration list, some for a
// round and some off and straight back on within the frame, while all of
// them move in and out of their sensors: each one on is found where it now
// stands and reported as it moved, and none switched off is found or exits.
TEST_F(Triggers, CollidersTakenOutFromTheMiddleLeaveTheOthersInStep) {
  constexpr int kPosts = 12;
  std::vector<engine::GameObject*> posts;
  std::vector<ContactRecorder*> logs;
  for (int i = 0; i < kPosts; ++i) {
    posts.push_back(box("Post" + std::to_string(i), {3.0f * i, 1, 0}, {1, 2, 1}));
    logs.push_back(box("Sensor" + std::to_string(i), {3.0f * i, 1, 10}, {2, 2, 2}, true)
                       ->add<ContactRecorder>());
  }
  steps(1);
  const std::size_t registered = physics().collider_count();
  std::vector<bool> was_in(kPosts, false);
  for (int round = 0; round < 4; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    std::vector<std::size_t> heard;
    for (int i = 0; i < kPosts; ++i) {
      engine::Collider* c = posts[i]->get<engine::Collider>();
      const bool toggled = i % 4 == round;
      if (toggled) c->set_enabled(false);
      c->set_enabled(i % 3 != round % 3);
      // In its sensor on even rounds, out of it on odd ones.
      posts[i]->transform().set_position({3.0f * i, 1, round % 2 ? 0.0f : 10.0f});
      heard.push_back(logs[i]->events.size());
    }
    steps(1);
    EXPECT_EQ(physics().collider_count(), registered - 4);
    for (int i = 0; i < kPosts; ++i) {
      const std::string name = posts[i]->name();
      SCOPED_TRACE(name);
      const bool on = i % 3 != round % 3;
      const Vec3 at = posts[i]->transform().position();
      engine::RaycastHit hit;
      const bool found = physics().raycast(at + Vec3(0, 5, 0), {0, -1, 0}, 10, hit) &&
                         hit.game_object() == posts[i];
      EXPECT_EQ(found, on);
      // Off and on again it is a new collider to its sensor.
      const bool in = on && round % 2 == 0;
      std::vector<std::string> expected;
      if (in) expected.push_back((was_in[i] && i % 4 != round ? "stay:" : "enter:") + name);
      if (!in && on && was_in[i] && i % 4 != round) expected.push_back("exit:" + name);
      EXPECT_EQ(std::vector<std::string>(logs[i]->events.begin() + heard[i], logs[i]->events.end()),
                expected);
      was_in[i] = in;
    }
  }
}

// An object that took no reports starts hearing a pair it is in from the
// step after a listener is added to it, as a stay, and its exit.
TEST_F(Triggers, AListenerAddedDuringAPairHearsItFromTheNextStep) {
  engine::GameObject* volume = box("Volume", {0, 1, 0}, {3, 3, 3}, true);
  auto* volume_log = volume->add<ContactRecorder>();
  engine::GameObject* hero = capsule("Hero", {0, 0, 0});
  steps(3);
  auto* hero_log = hero->add<ContactRecorder>();
  steps(2);
  hero->transform().set_position({10, 0, 0});
  steps(1);
  EXPECT_EQ(hero_log->events,
            (std::vector<std::string>{"stay:Volume", "stay:Volume", "exit:Volume"}));
  EXPECT_EQ(volume_log->count("stay:Hero"), 4);
}

// Gives the first object it meets staying a listener of its own.
class Recruiter : public engine::Behaviour<Recruiter> {
 public:
  void on_trigger_stay(engine::Collider& other) override {
    if (!other.game_object().get<ContactRecorder>()) other.game_object().add<ContactRecorder>();
  }
};

// A listener added by a callback hears the later reports of that step,
// though nobody in those pairs took any when the step found them.
TEST_F(Triggers, AListenerAddedByACallbackHearsTheRestOfItsStep) {
  box("Recruiting", {0, 1, 0}, {3, 3, 3}, true)->add<Recruiter>();
  engine::GameObject* hero = capsule("Hero", {0, 0, 0});
  box("Silent", {0, 1, 0}, {3, 3, 3}, true);
  steps(1);
  EXPECT_EQ(hero->get<ContactRecorder>(), nullptr);
  steps(1);
  auto* log = hero->get<ContactRecorder>();
  ASSERT_NE(log, nullptr);
  EXPECT_EQ(log->events, (std::vector<std::string>{"stay:Silent"}));
}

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

// A pooled round as the guns use it: a small body with a solid ball and a
// trigger child, put away (deactivated) and taken out again somewhere else,
// over and over. Put away, it meets nothing and no query finds it; taken out,
// it meets what is there on the next step, and only that.
class PooledRound : public vtest::PhysicsTest {
 protected:
  engine::GameObject* round(Vec3 at) {
    engine::GameObject* r = sphere("Round", at, 0.2f, false);
    auto* body = r->add<engine::Rigidbody>();
    body->use_gravity = false;
    sphere("Check", at, 0.3f, true, &r->transform());
    return r;
  }
  bool found_at(Vec3 at) {
    engine::RaycastHit hit;
    return physics().raycast(at + Vec3(0, 5, 0), {0, -1, 0}, 10, hit) &&
           hit.collider->game_object().name() == "Round";
  }
};

TEST_F(PooledRound, PutAwayItMeetsNothingTakenOutItMeetsOnlyWhereItIs) {
  const Vec3 spots[] = {{0, 1, 0}, {10, 1, 0}};
  ContactRecorder* logs[] = {box("VolumeA", spots[0], {2, 2, 2}, true)->add<ContactRecorder>(),
                             box("VolumeB", spots[1], {2, 2, 2}, true)->add<ContactRecorder>()};
  engine::GameObject* r = round(spots[0]);
  auto* check_log = r->transform().find("Check")->game_object().add<ContactRecorder>();
  steps(1);
  ASSERT_EQ(logs[0]->count("enter:Round"), 1);
  ASSERT_EQ(logs[0]->count("enter:Check"), 1);
  ASSERT_TRUE(found_at(spots[0]));

  for (int shot = 1; shot <= 6; ++shot) {
    SCOPED_TRACE("shot " + std::to_string(shot));
    r->set_active(false);
    const std::size_t heard[] = {logs[0]->events.size(), logs[1]->events.size()};
    const std::size_t check_heard = check_log->events.size();
    steps(3);
    EXPECT_EQ(logs[0]->events.size(), heard[0]);
    EXPECT_EQ(logs[1]->events.size(), heard[1]);
    EXPECT_EQ(check_log->events.size(), check_heard);
    EXPECT_FALSE(found_at(spots[0]));
    EXPECT_FALSE(found_at(spots[1]));
    for (Vec3 spot : spots)
      for (engine::Collider* c :
           physics().overlap_sphere(spot, 1.0f, engine::kAllLayers, engine::QueryTriggers::Collide))
        EXPECT_EQ(c->game_object().name().rfind("Volume", 0), 0u) << c->game_object().name();

    const Vec3 at = spots[shot % 2];
    r->transform().set_position(at);
    r->set_active(true);
    steps(1);
    EXPECT_EQ(logs[shot % 2]->events.back(), "enter:Check");
    EXPECT_EQ(logs[shot % 2]->count("enter:Round"), shot / 2 + 1);
    EXPECT_EQ(check_log->events.back(), "enter:Volume" + std::string(shot % 2 ? "B" : "A"));
    EXPECT_TRUE(found_at(at));
    EXPECT_FALSE(found_at(spots[1 - shot % 2]));
  }
  EXPECT_EQ(logs[0]->count_prefix("exit:"), 0);
  EXPECT_EQ(logs[1]->count_prefix("exit:"), 0);

  // Destroyed while put away, and another left put away when the world ends.
  r->set_active(false);
  steps(1);
  world.destroy(r);
  steps(2);
  round(spots[1])->set_active(false);
  steps(2);
  EXPECT_EQ(logs[1]->count("enter:Round"), 3);
}

// Put away with one size and taken out with another, it meets what its new
// size reaches, and no more.
struct Resize {
  const char* name;
  float from, to;
  bool meets;
};

class PooledResize : public vtest::PhysicsTest, public ::testing::WithParamInterface<Resize> {};

TEST_P(PooledResize, TakenOutWithItsNewSize) {
  auto* log = box("Volume", {2, 1, 0}, {1, 2, 2}, true)->add<ContactRecorder>();
  engine::GameObject* ball = sphere("Ball", {0, 1, 0}, GetParam().from, true);
  steps(2);
  ball->set_active(false);
  steps(1);
  const int before = log->count("enter:Ball");
  ball->get<engine::SphereCollider>()->radius = GetParam().to;
  ball->set_active(true);
  steps(2);
  EXPECT_EQ(log->count("enter:Ball") - before, GetParam().meets ? 1 : 0);
  EXPECT_EQ(log->count_prefix("exit:"), 0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, PooledResize,
                         ::testing::Values(Resize{"Same", 1.8f, 1.8f, true},
                                           Resize{"Grown", 1.0f, 1.8f, true},
                                           Resize{"Shrunk", 1.8f, 0.5f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Many rounds put away at once: their proxies wait apart and hear nothing.
TEST_F(PooledRound, ManyPutAwayHearNothing) {
  std::vector<ContactRecorder*> logs;
  std::vector<engine::GameObject*> rounds;
  for (int i = 0; i < 60; ++i) {
    rounds.push_back(round({static_cast<float>(i % 6), 1, static_cast<float>(i / 6)}));
    logs.push_back(rounds.back()->add<ContactRecorder>());
  }
  steps(1);
  for (engine::GameObject* r : rounds) r->set_active(false);
  for (ContactRecorder* l : logs) l->events.clear();
  steps(5);
  for (ContactRecorder* l : logs) EXPECT_TRUE(l->events.empty());
  for (engine::GameObject* r : rounds) r->set_active(true);
  steps(1);
  for (ContactRecorder* l : logs)
    EXPECT_TRUE(l->events.empty());  // solids of bodies without contact
}

}  // namespace
