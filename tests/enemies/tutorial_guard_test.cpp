// The tutorial guard's brain on the compound: held by ActivateAfter, chasing
// only when told to, the single catch, the random attack kind, and the gun
// that fires while the mouse axes move.
#include <gtest/gtest.h>

#include "content/templates/special_enemies.h"
#include "enemies/enemy_petrol.h"
#include "enemies/enemy_shooting.h"
#include "enemies/tutorial_ai.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "tests/enemies/compound_fixture.h"

namespace {

using engine::GameObject;
using engine::Vec3;

class TutorialGuard : public vtest::CompoundTest {
 protected:
  void SetUp() override {
    vtest::CompoundTest::SetUp();
    tmpl = content::build_tutorial_guard_template(world);
  }
  // A guard at `offset` from the hero, facing +Z (toward the hero when he
  // stands ahead of it).
  tutorialAI* guardAt(Vec3 offset) {
    GameObject* g = place(*tmpl, hero->transform().position() + offset);
    return g->get<tutorialAI>();
  }
  GameObject* tmpl = nullptr;
};

TEST_F(TutorialGuard, ActivateAfterHoldsTheBrainEvenWithTheHeroBesideIt) {
  tutorialAI* guard = guardAt({1.5f, 0, 0});
  guard->ActivateAfter = 2;
  guard->isNeedToChase = true;
  const Vec3 start = guard->transform().position();
  seconds(1.9);
  EXPECT_EQ(guard->interval, 0) << "no chase step yet";
  EXPECT_FALSE(guard->isAlert);
  EXPECT_LT(engine::distance(guard->transform().position(), start), 0.05f);
  seconds(0.2);
  EXPECT_GT(guard->interval, 0);
  EXPECT_TRUE(guard->isAlert);
}

TEST_F(TutorialGuard, WithoutIsNeedToChaseAnAlertedGuardStaysPut) {
  tutorialAI* guard = guardAt({0, 0, -5});  // the hero stands in its sight volume
  const Vec3 start = guard->transform().position();
  ASSERT_TRUE(until([&] { return guard->isAlert; }, 2)) << "the sight volume alerts it";
  seconds(5);
  EXPECT_EQ(guard->interval, 0);
  EXPECT_FALSE(guard->isAttacking);
  EXPECT_LT(engine::distance(guard->transform().position(), start), 0.05f);
}

TEST_F(TutorialGuard, BeingSeenOutOfReachFailsTheLevelOnce) {
  // Within the alert distance (4), out of reach: every fifth chase frame
  // would start another catch; only one may land.
  tutorialAI* guard = guardAt({0, 0, -3});
  guard->OnPlayerDetectedLevelFail = true;
  guard->isNeedToChase = true;
  seconds(8);
  ASSERT_EQ(hud->playerHits.size(), 1u);
  EXPECT_EQ(hud->playerHits[0].health, 0);
  EXPECT_EQ(hud->playerHits[0].maximum, 100);
}

TEST_F(TutorialGuard, RandomKindSetsEachOfItsThreeTriggersAboutAThirdOfTheTime) {
  tutorialAI* guard = guardAt({6, 0, 0});
  guard->type = tutorialAI::animationType::random;
  frames(2);
  guard->isAttacking = true;
  engine::Animator* anim = guard->Anim.get();
  const char* triggers[] = {"TriggerAttack", "TriggerAttack1", "TriggerAttack2"};
  int before[3];
  for (int i = 0; i < 3; ++i) before[i] = anim->times_triggered(triggers[i]);
  constexpr int kAttacks = 3000;
  for (int i = 0; i < kAttacks; ++i) guard->attackPass();
  int total = 0;
  for (int i = 0; i < 3; ++i) {
    const int n = anim->times_triggered(triggers[i]) - before[i];
    total += n;
    EXPECT_NEAR(static_cast<double>(n) / kAttacks, 1.0 / 3, 0.03) << triggers[i];
  }
  EXPECT_EQ(total, kAttacks);
}

TEST_F(TutorialGuard, MovingTheMouseFiresTheGunForTwentyAtTheHeroAhead) {
  tutorialAI* guard = guardAt({0, 0, -5});
  auto* gun = guard->game_object().get_in_children<EnemyShooting>();
  ASSERT_NE(gun, nullptr);
  seconds(0.5);
  ASSERT_EQ(heroHealth->health, 100);
  auto& input = world.service<engine::Input>();
  input.queue({0, engine::InputKind::Axis, "Mouse X", 1, 0});
  frames(1);
  input.queue({0, engine::InputKind::Axis, "Mouse X", 0, 0});
  frames(2);
  EXPECT_EQ(heroHealth->health, 100 - EnemyShooting::kInputShot);
  EXPECT_EQ(EnemyShooting::kInputShot, 20);
  seconds(1);
  EXPECT_EQ(heroHealth->health, 80) << "no shot while the mouse rests";
}

}  // namespace
