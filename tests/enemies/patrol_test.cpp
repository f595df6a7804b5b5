// Patrols: points walked in order with their pauses, never resumed once the
// guard is alerted; a bystander's patrol never repeats its point.
#include <gtest/gtest.h>

#include <vector>

#include "enemies/ai_controller.h"
#include "enemies/enemy_petrol.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "level_flow/hint_desc.h"
#include "level_flow/hints_serial_activation.h"
#include "tests/enemies/enemies_fixture.h"

namespace {

using engine::Vec3;

class PatrolTest : public vtest::EnemiesTest {
 protected:
  std::vector<engine::Ref<engine::GameObject>> makePoints(const std::vector<Vec3>& at) {
    std::vector<engine::Ref<engine::GameObject>> out;
    for (Vec3 p : at) {
      engine::GameObject* g = world.create("PatrolPoint");
      g->transform().set_position(p);
      out.emplace_back(g);
    }
    return out;
  }

  // Index of the patrol point the agent heads for, or -1.
  int heading(const engine::NavMeshAgent& agent, const std::vector<Vec3>& at) {
    if (!agent.has_path()) return -1;
    for (std::size_t i = 0; i < at.size(); ++i)
      if (engine::distance(agent.destination(), at[i]) < 0.3f) return static_cast<int>(i);
    return -1;
  }
};

TEST_F(PatrolTest, GuardWalksItsPointsInOrderPausingAtEach) {
  const std::vector<Vec3> at{{-6, 0, -6}, {-6, 0, 6}, {-12, 0, 0}};
  putHero({12, 0, 12});  // far off, out of sight
  AIController* guard = placeGuard({-9, 0, -3}, 0, false);
  auto* patrol = guard->game_object().get<EnemyPetrol>();
  patrol->points = makePoints(at);
  patrol->turningStay = 1.5f;
  EXPECT_FALSE(patrol->enabled()) << "the patrol waits for the brain";
  guard->set_enabled(true);

  // Each change of target, with the time the guard set off.
  std::vector<int> order;
  std::vector<double> setOff;
  std::vector<float> arrivalGap;  // distance to the point left behind, at the change
  int last = -1;
  for (double t = 0; t < 70; t += 1.0 / 60) {
    frames(1);
    engine::NavMeshAgent* agent = guard->agent.get();
    if (!agent) continue;
    int h = heading(*agent, at);
    if (h >= 0 && h != last) {
      if (last >= 0)
        arrivalGap.push_back(engine::distance(guard->transform().position(), at[last]));
      order.push_back(h);
      setOff.push_back(now());
      last = h;
    }
  }
  ASSERT_GE(order.size(), 6u);
  const std::vector<int> expected{0, 1, 2, 0, 1, 2};
  EXPECT_EQ(std::vector<int>(order.begin(), order.begin() + 6), expected);
  for (float gap : arrivalGap) EXPECT_LT(gap, 1.0f) << "it reached each point before moving on";
  // The walk B -> C is about 13.4 m; besides walking, every leg holds the
  // pause plus 0.1 s, and arrival is noticed on a once-a-second check.
  for (std::size_t i = 1; i + 1 < setOff.size(); ++i) {
    // From setting off for point i to setting off for the next one.
    const double leg = setOff[i + 1] - setOff[i];
    const double walk = engine::distance(at[order[i - 1]], at[order[i]]) / 1.2;
    EXPECT_GE(leg, walk - 1.0 + 1.5) << "leg " << i;
    EXPECT_LE(leg, walk + 1.5 + 1.0 + 0.5) << "leg " << i;
  }
}

TEST_F(PatrolTest, AlertedGuardNeverPatrolsAgain) {
  const std::vector<Vec3> at{{-6, 0, -6}, {-6, 0, 6}};
  putHero({12, 0, 12});
  AIController* guard = placeGuard(at[0], 0, false);
  auto* patrol = guard->game_object().get<EnemyPetrol>();
  patrol->points = makePoints(at);
  patrol->turningStay = 0.5f;
  guard->set_enabled(true);
  ASSERT_TRUE(until([&] { return guard->agent && heading(*guard->agent, at) == 1; }, 6));
  guard->isAlert = true;  // as a hit or a hit box does
  seconds(1.1);
  guard->isAlert = false;  // cleared again, e.g. by a revival
  const Vec3 target = guard->agent->destination();
  for (int i = 0; i < 60 * 15; ++i) {
    frames(1);
    ASSERT_EQ(guard->agent->destination(), target) << "no new patrol point after the alert";
  }
}

TEST_F(PatrolTest, BystanderPatrolNeverPicksThePointItJustWentTo) {
  AIController* guard = placeGuard({-6, 0, -6}, 0, false);
  auto* patrol = guard->game_object().get<EnemyPetrol>();
  patrol->is_civilian = true;
  patrol->points = makePoints({{-6, 0, -6}, {-6, 0, 6}, {-12, 0, 0}, {-12, 0, 8}});
  patrol->agent = guard->game_object().get<engine::NavMeshAgent>();
  for (int i = 0; i < 200; ++i) {
    const int before = patrol->destPoint;
    patrol->GotoNextPoint();
    ASSERT_NE(patrol->destPoint, before);
    ASSERT_GE(patrol->destPoint, 0);
    ASSERT_LT(patrol->destPoint, 4);
  }
}

TEST_F(PatrolTest, BystanderPatrolWithOnePointKeepsItInsteadOfHanging) {
  AIController* guard = placeGuard({-6, 0, -6}, 0, false);
  auto* patrol = guard->game_object().get<EnemyPetrol>();
  patrol->is_civilian = true;
  patrol->points = makePoints({{-6, 0, 6}});
  patrol->GotoNextPoint();  // would loop for ever redrawing 0
  patrol->GotoNextPoint();
  EXPECT_EQ(patrol->destPoint, 0);
}

TEST_F(PatrolTest, HeroEnteringABystandersSightVolumeSetsNothing) {
  AIController* guard = placeGuard({0, 0, -10}, 0, false);
  auto* patrol = guard->game_object().get<EnemyPetrol>();
  patrol->is_civilian = true;
  putHero({0, 0, -6});
  seconds(0.5);
  EXPECT_FALSE(patrol->CollideToPlayer);
  patrol->is_civilian = false;
  putHero({12, 0, 12});
  seconds(0.2);
  putHero({0, 0, -6});
  seconds(0.2);
  EXPECT_TRUE(patrol->CollideToPlayer) << "a guard's volume does";
}

}  // namespace

namespace {

// A hint sequence tagged as the scene's, its current hint waiting for kills.
class PatrolSpecialCase : public vtest::EnemiesTest {
 protected:
  HintDesc* makeSequence(int kills) {
    engine::GameObject* holder = make("HintSerializer");
    holder->set_tag("HintSerializer");
    auto* sequence = holder->add<HintsSerialActivation>();
    auto* hint = make("Hint")->add<HintDesc>();
    hint->enemiesNeedtokilled = kills;
    sequence->Hints.emplace_back(hint);
    return hint;
  }
};

TEST_F(PatrolSpecialCase, AHundredKillHintStopsWaitingOnceALevel) {
  struct Case {
    int kills;
    bool reached_before;
    int kills_after;
    bool reached_after;
  };
  for (const Case c :
       {Case{100, false, 0, true}, Case{100, true, 100, true}, Case{3, false, 3, false}}) {
    EnemyPetrol::is_reached_at_destination = c.reached_before;
    HintDesc* hint = makeSequence(c.kills);
    auto* patrol = make("Guard")->add<EnemyPetrol>();
    patrol->special_Case();
    EXPECT_EQ(hint->enemiesNeedtokilled, c.kills_after) << c.kills << " " << c.reached_before;
    EXPECT_EQ(EnemyPetrol::is_reached_at_destination, c.reached_after);
    world.destroy(&hint->game_object());
    world.destroy(world.find("HintSerializer"));
    frames(1);
  }
  // No sequence in the scene: nothing to do.
  EnemyPetrol::is_reached_at_destination = false;
  make("Guard")->add<EnemyPetrol>()->special_Case();
  EXPECT_FALSE(EnemyPetrol::is_reached_at_destination);
}

TEST_F(PatrolSpecialCase, RemainInSightKeepsTheSightFlagSetEveryFrame) {
  auto* patrol = make("Guard")->add<EnemyPetrol>();
  patrol->start_routine("RemainInSight");
  for (int i = 0; i < 5; ++i) {
    patrol->CollideToPlayer = false;
    frames(1);
    EXPECT_TRUE(patrol->CollideToPlayer) << "frame " << i;
  }
}

}  // namespace
