// The haunted levels' enemies on the compound: a dying vampire's bats, the
// coffin that lets its vampire out, the ghost that hangs in the air once
// alert, the super move's summoned follower, and friends alerted by a death.
#include <gtest/gtest.h>

#include "combat/health_controller.h"
#include "combat/weapon_collision_check.h"
#include "content/templates/guard.h"
#include "content/templates/special_enemies.h"
#include "enemies/ai_controller.h"
#include "enemies/bats_spawning.h"
#include "enemies/enemy_alert_on_death_ai.h"
#include "enemies/ghost_air_movement.h"
#include "enemies/kill_bonus_manager.h"
#include "enemies/super_move_follow.h"
#include "enemies/vampire_coffin.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "tests/enemies/compound_fixture.h"

namespace {

using engine::GameObject;
using engine::Vec3;

// Adds a kill hub to the compound and runs one frame, so the hub is already going when a test
// places its own enemies.
class Undead : public vtest::CompoundTest {
 protected:
  void SetUp() override {
    vtest::CompoundTest::SetUp();
    hub = content::build_kill_hub(world)->get<KillBonusManager>();
    frames(1);
  }
  KillBonusManager* hub = nullptr;
};

// One run of the bat test: the limit set on the vampire, the number of spawn records it gets, and
// the number of bats that must appear.
struct BatCase {
  const char* name;
  int maxBats, entries, bats;
};

class VampireBats : public Undead, public ::testing::WithParamInterface<BatCase> {};

// At most maxBats - 1 bats, one per record, three seconds after the death.
TEST_P(VampireBats, DyingVampireTurnsIntoItsBatsThreeSecondsLater) {
  const BatCase& c = GetParam();
  GameObject* batTemplate = content::build_bat_template(world);
  GameObject* vampire =
      place(*content::build_vampire_template(world, *batTemplate), kYard + Vec3{6, 0, 0});
  auto* bats = vampire->get<BatsSpawning>();
  bats->maxBats = c.maxBats;
  for (int k = 0; k < c.entries; ++k) {
    GameObject* spot = world.create("BatSpot");
    // The spots lie one metre apart, at z offsets 2, 3 and 4, so the 0.3 m tolerance below can
    // match a bat to one spot only.
    spot->transform().set_position(kYard + Vec3{6, 0, 2.0f + static_cast<float>(k)});
    bats->batsData.emplace_back(spot->add<BatData>());
  }
  // Hooks the vampire by hand, which spares the test the 2.2 s wait before the hub hooks the
  // guards it finds.
  hub->addEnemy(vampire);
  frames(2);
  vampire->get<HealthController>()->getHitWithDamage(500, 1, 1);
  const double died = now();
  until([&] { return now() >= died + 2.9; });
  EXPECT_TRUE(bats->spawned.empty());
  until([&] { return now() >= died + 3.1; });
  // This has to be an ASSERT: the loop below uses the same index for spawned and batsData, and
  // more bats than records would read past the end.
  ASSERT_EQ(static_cast<int>(bats->spawned.size()), c.bats);
  for (std::size_t k = 0; k < bats->spawned.size(); ++k) {
    GameObject* bat = bats->spawned[k].get();
    EXPECT_LT(
        engine::distance(bat->transform().position(), bats->batsData[k]->transform().position()),
        0.3f);
    EXPECT_EQ(bat->get<HealthController>()->health, 10);
    // The damage of 5 is held in two places, the weapon's collision check and the brain's
    // bullet_damage, and both must agree.
    EXPECT_EQ(bat->get_in_children<WeaponCollisionCheck>(true)->hitDamage, 5);
    EXPECT_EQ(bat->get<AIController>()->bullet_damage, 5);
  }
}

// The expected number is the smaller of maxBats - 1 and the record count. A limit of 2 with 3
// records gives 1, a limit of 1 gives 0, and a limit of 4 with 2 records gives 2 because the
// records run out first.
INSTANTIATE_TEST_SUITE_P(Cases, VampireBats,
                         ::testing::Values(BatCase{"TwoOfThreeEntries", 2, 3, 1},
                                           BatCase{"OneOfThreeEntries", 1, 3, 0},
                                           BatCase{"FourOfTwoEntries", 4, 2, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Undead, CoffinOpensToItsAngleAndWalksTheVampireOutToItsTarget) {
  GameObject* coffinObject =
      place(*content::build_coffin_vampire_template(world), kYard + Vec3{0, 0, 8});
  auto* coffin = coffinObject->get<VampireCoffin>();
  GameObject* target = world.create("VampireTarget");
  target->transform().set_position(kYard + Vec3{4, 0, 8});
  coffin->target = target;
  GameObject* waker = world.create("Crypt");
  auto* crypt = waker->add<VampireComeOutFromCoffin>();
  crypt->coffin.emplace_back(coffin);
  frames(1);
  EXPECT_EQ(coffin->vampireAnimator->times_triggered("vampireComeOutFromCoffin"), 1);
  // VampireWakeUp returns a routine, and crypt runs it over the following frames, so nothing below
  // can be read until time has passed.
  crypt->start_routine(crypt->VampireWakeUp());

  GameObject* vampire = coffin->Vampire.get();
  const Vec3 inside = vampire->transform().position();
  // The door swings first; the vampire stays in until it is open.
  ASSERT_TRUE(
      until([&] { return engine::distance(vampire->transform().position(), inside) > 0.01f; }, 10));
  // The first move of more than 1 cm marks the start of the walk. The door angle is read at this
  // same moment, which proves that the door was open before the vampire left.
  const double out = now();
  const float z = coffin->coffinDoor->transform().local_euler_angles().z;
  EXPECT_NEAR(z, 90, 1);
  EXPECT_TRUE(coffin->batsParticle->active_self()) << "the bats show within two seconds";
  EXPECT_FALSE(coffin->vampireAi->enabled());

  ASSERT_TRUE(until([&] { return coffin->vampireAi->enabled(); }, 11));
  // The brain comes on only when the walk is over, 10 s after the first step. Until then it stays
  // off, as checked above.
  EXPECT_NEAR(now() - out, 10, 0.1);
  EXPECT_LT(engine::distance(vampire->transform().position(), target->transform().position()),
            0.05f);
  // By now the vampire has been detached from the coffin and stands at the root of the scene.
  EXPECT_EQ(vampire->transform().parent(), nullptr);
  EXPECT_TRUE(coffin->vampireHealthBar->active_self());
  EXPECT_TRUE(coffin->vampireSight->active_self());
  EXPECT_EQ(coffin->vampireAnimator->times_triggered("vampireWalk"), 1);
}

TEST_F(Undead, AlertGhostHangsAtTwoAndAHalfMetres) {
  GameObject* ghost = place(*content::build_ghost_template(world), kYard + Vec3{0, 0, -8});
  auto* agent = ghost->get<engine::NavMeshAgent>();
  // It bobs while calm.
  float low = 10, high = -10;
  // The range starts inside out, low at 10 and high at -10, so the first frame's value replaces
  // both. The loop covers eight seconds at 60 frames a second.
  for (int f = 0; f < 8 * 60; ++f) {
    frames(1);
    low = std::min(low, agent->base_offset);
    high = std::max(high, agent->base_offset);
  }
  EXPECT_GT(high - low, 1.0f);
  ghost->get<AIController>()->isAlert = true;
  // Gives the ghost a second to reach its alert height, since the loop below allows no frame to
  // stray by more than about 2 cm.
  seconds(1);
  for (int f = 0; f < 5 * 60; ++f) {
    frames(1);
    ASSERT_NEAR(agent->base_offset, GhostAirMovement::kAlertHeight, 0.02f + 1e-4f) << "frame " << f;
  }
  EXPECT_FALSE(ghost->get<GhostAirMovement>()->allowToMove);
}

TEST_F(Undead, SummonedFollowerArrivingAtOnceCountsOnlyAfterFiveFrames) {
  GameObject* guard = place(*content::build_guard_template(world), kYard + Vec3{-4, 0, 0});
  GameObject* target = world.create("SummonPoint");
  // The target is only half a metre from the guard, so the distance alone would end the follow
  // almost at once. That leaves the frame counter as the thing under test.
  target->transform().set_position(kYard + Vec3{-4, 0, 0.5f});
  auto* follow = guard->add<superMoveFollow>();
  follow->target = target;
  frames(2);
  follow->startFollow = true;
  // Frames 1 to 5 must not complete the follow. The sixth takes waitInc past 5, and in that frame
  // followComplete is set, startFollow is cleared and the shared count goes up by one.
  for (int f = 1; f <= 5; ++f) {
    frames(1);
    EXPECT_FALSE(follow->followComplete) << "frame " << f;
  }
  EXPECT_EQ(Constants::superMoveEnemyCount, 0);
  frames(1);
  EXPECT_GT(follow->waitInc, 5);
  EXPECT_TRUE(follow->followComplete);
  EXPECT_FALSE(follow->startFollow);
  EXPECT_EQ(Constants::superMoveEnemyCount, 1);
  // Extra frames show that the shared count is raised once, not on each frame after arrival.
  frames(2);
  EXPECT_FALSE(follow->enabled()) << "a completed follower does nothing more";
  EXPECT_EQ(Constants::superMoveEnemyCount, 1);
}

// One run of the alarm test: the ids listed by the dying guard, and whether guards 2 and 3 must
// end up alert.
struct FriendCase {
  const char* name;
  std::vector<int> friends;
  bool alerts2, alerts3;
};

class AlertOnDeath : public Undead, public ::testing::WithParamInterface<FriendCase> {};

TEST_P(AlertOnDeath, ADeathAlertsTheFriendsItListsAndNobodyElse) {
  GameObject* tmpl = content::build_guard_template(world);
  std::vector<GameObject*> guards;
  // Ids start at 1 but the vector starts at 0, so the guard with id 2 is guards[1].
  for (int id = 1; id <= 3; ++id) {
    GameObject* g = place(*tmpl, kYard + Vec3{static_cast<float>(id) * 3, 0, -4});
    auto* alarm = g->add<EnemyAlertOnDeathAI>();
    alarm->id = id;
    guards.push_back(g);
  }
  auto* first = guards[0]->get<EnemyAlertOnDeathAI>();
  first->shouldReportDeath = true;
  first->friendIDs = GetParam().friends;
  // Ties the first guard's alarm to its own health. This has to come before the hit, or the death
  // would find no alarm to call.
  first->SetupDeathCallBack(*guards[0]->get<HealthController>());
  frames(2);
  guards[0]->get<HealthController>()->getHitWithDamage(500, 1, 1);
  // No frame runs between the hit and these checks, so the alert must reach the friends within the
  // damage call itself.
  EXPECT_EQ(guards[1]->get<AIController>()->isAlert, GetParam().alerts2);
  EXPECT_EQ(guards[2]->get<AIController>()->isAlert, GetParam().alerts3);
}

INSTANTIATE_TEST_SUITE_P(Cases, AlertOnDeath,
                         ::testing::Values(FriendCase{"NoFriends", {}, false, false},
                                           FriendCase{"FriendTwo", {2}, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
