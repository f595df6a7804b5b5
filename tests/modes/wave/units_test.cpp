// The wave's units in "WaveLevel": where they stop to fire, a death counted
// once, a PointAtoB death against an exit, a shot blocked by a wall, and the
// soldiers' chatter.
#include <gtest/gtest.h>

#include "core/constants.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "modes/wave/enemy_copter_script.h"
#include "modes/wave/enemy_script_old.h"
#include "modes/wave/enemy_soldier_script.h"
#include "modes/wave/lmc.h"
#include "tests/modes/wave/wave_fixture.h"

namespace {

class WaveUnits : public vtest::WaveLevelTest {
 protected:
  // The record's unit of `kind` with a changed stop distance, quicker on its feet.
  EnemyScript_old* spawn(int kind, float stop, float health = 50) {
    LMC::currentLevelData->enemyData[kind].stopDistance = stop;
    LMC::currentLevelData->enemyData[kind].moveSpeed = 8;
    return spawner()->spawn(kind, health);
  }
  float distance_to_gunner(const EnemyScript_old& unit) {
    return engine::distance(unit.transform().position(), gunner()->transform().position());
  }
  float flat_distance_to_gunner(const EnemyScript_old& unit) {
    engine::Vec3 d = unit.transform().position() - gunner()->transform().position();
    return std::sqrt(d.x * d.x + d.z * d.z);
  }
};

TEST_F(WaveUnits, AWalkerStopsWithinItsOwnRandomLimitAndAFlyerAtItsStopDistance) {
  hold_the_wave();
  for (int n = 0; n < 6; ++n) {
    EnemyScript_old* soldier = spawn(LMC::SOLDIER, 10);
    ASSERT_TRUE(soldier);
    ASSERT_TRUE(until([&] { return soldier->isFiring; }, 30)) << "soldier " << n;
    const float stopped = flat_distance_to_gunner(*soldier);
    EXPECT_GE(stopped, 10.9f) << "soldier " << n;
    EXPECT_LE(stopped, 19.2f) << "soldier " << n;
    EXPECT_NEAR(stopped, 10 + soldier->distanceOffset, 0.3f) << "stopped at its own limit";
    seconds(1);
    EXPECT_NEAR(flat_distance_to_gunner(*soldier), stopped, 0.6f) << "a firing unit stays";
    soldier->setDamage(1000);
  }
  // The helicopter has no agent: it closes in to the record's distance itself.
  EnemyScript_old* copter = spawn(LMC::COPTER, 10);
  ASSERT_TRUE(copter);
  ASSERT_TRUE(until([&] { return copter->isFiring; }, 30));
  EXPECT_LE(distance_to_gunner(*copter), 10);
  EXPECT_GT(distance_to_gunner(*copter), 9.8f);
}

TEST_F(WaveUnits, ADeadUnitTakesFurtherHitsWithoutCountingAgain) {
  hold_the_wave();
  int killed = 0;
  EnemyScript_old::OnEnemyKilled.add([&] { ++killed; });
  LMC::g_enemyUnitsRemaining = 5;
  EnemyScript_old* soldier = spawn(LMC::SOLDIER, 10, 24);
  EXPECT_FALSE(soldier->setDamage(5));
  EXPECT_NEAR(soldier->healthBar->transform().local_scale().x, 19.0f / 24, 1e-4);
  EXPECT_TRUE(soldier->setDamage(20));
  const int bonus = Constants::killBonus;
  EXPECT_GE(bonus, 5);
  EXPECT_LE(bonus, 6);
  EXPECT_EQ(Constants::kill_count_soldier, 1);
  EXPECT_EQ(LMC::g_enemyUnitsRemaining, 4);
  EXPECT_FALSE(soldier->isAlive);
  EXPECT_FALSE(soldier->game_object().get<engine::Collider>()->enabled());
  EXPECT_TRUE(soldier->setDamage(5));
  EXPECT_EQ(killed, 1);
  EXPECT_EQ(Constants::killBonus, bonus);
  EXPECT_EQ(Constants::kill_count_soldier, 1);
  EXPECT_EQ(LMC::g_enemyUnitsRemaining, 4);
  ASSERT_TRUE(until([&] { return !soldier->game_object().active_self(); }, 5))
      << "back in its pool after its recycle delay";
}

TEST_F(WaveUnits, APointAtoBUnitCountsOutOnceAtDeathOrAtItsExit) {
  hold_the_wave();
  LMC::currentLevelData->missionType = LevelData::MissionType::PointAtoB;
  int exits = 0;
  EnemyScript_old::OnEnemyExit.add([&] { ++exits; });
  EnemyScript_old* dies = spawn(LMC::SOLDIER, 10);
  EnemyScript_old* leaves = spawn(LMC::SOLDIER, 10);
  ASSERT_EQ(LMC::totalEnemyUnitsInScene, 2);
  seconds(1);
  dies->setDamage(1000);
  dies->setDamage(1000);
  EXPECT_EQ(LMC::totalEnemyUnitsInScene, 1);
  EXPECT_TRUE(logged("Death Recycle : 1"));
  ASSERT_TRUE(until([&] { return !leaves->game_object().active_self(); }, 40)) << "at the exit";
  EXPECT_EQ(exits, 1);
  EXPECT_EQ(LMC::totalEnemyUnitsInScene, 0);
  EXPECT_LT(leaves->transform().position().z, -70) << "it walked past the gunner to the exit";
}

TEST_F(WaveUnits, ARayShotThatMeetsAWallMisses) {
  struct Case {
    bool wall;
    bool hurts;
  };
  for (Case c : {Case{false, true}, Case{true, false}}) {
    SCOPED_TRACE(c.wall);
    hold_the_wave();
    if (c.wall) {
      engine::GameObject* wall = world.create("Wall");
      wall->transform().set_position({0, 1.5f, 4});
      wall->add<engine::BoxCollider>()->size = {6, 3, 0.5f};
    }
    auto* soldier = static_cast<EnemySoldierScript*>(spawn(LMC::SOLDIER, 10));
    soldier->isRayCastFire = true;
    soldier->firePosition = soldier->HeadArea;
    soldier->HeadArea->transform().set_local_position({0, 1.4f, 0.5f});
    soldier->game_object().get<engine::NavMeshAgent>()->set_enabled(false);
    soldier->transform().set_position({0, 0, 9});
    bool hurt = false;
    ASSERT_TRUE(until([&] { return soldier->isFiring; }, 5));
    for (int f = 0; f < 60 * 4; ++f) {
      frames(1);
      hurt |= gunner()->isHitSpriteAnimating;
    }
    EXPECT_EQ(hurt, c.hurts);
  }
}

TEST_F(WaveUnits, AChatteringSoldierSaysOnlyTheFirstOfTwoAndNothingWithNone) {
  hold_the_wave();
  prefs().set_int("sound", 1);
  auto* first = static_cast<EnemySoldierScript*>(spawn(LMC::SOLDIER, 10));
  int firsts = 0, lasts = 0;
  for (int n = 0; n < 60; ++n) {
    auto* s = static_cast<EnemySoldierScript*>(spawn(LMC::SOLDIER, 10));
    firsts += s->randomSoldierSounds[0]->is_playing();
    lasts += s->randomSoldierSounds[1]->is_playing();
    for (auto& sound : s->randomSoldierSounds) sound->stop();
    s->setDamage(1000);
  }
  EXPECT_GT(firsts, 2) << "about one in five chatters";
  EXPECT_EQ(lasts, 0);
  first->randomSoldierSounds.clear();
  for (int n = 0; n < 30; ++n) {
    first->onSoldierSpawnSAD(LMC::currentLevelData->enemyData[0]);
    for (engine::AudioSource* sound : first->game_object().get_all<engine::AudioSource>())
      EXPECT_FALSE(sound->is_playing()) << "an empty chatter list says nothing";
  }
}

}  // namespace
