// The wave's units in "WaveLevel": where they stop to fire, a death counted
// once, a PointAtoB death against an exit, a shot blocked by a wall, the
// soldiers' chatter, the tank's recoil, the heads that follow the gunner and
// the helicopter's crash, and the soldiers' animation states.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/constants.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input_driver.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/world.h"
#include "modes/wave/enemy_commando_script.h"
#include "modes/wave/enemy_copter_script.h"
#include "modes/wave/enemy_humv_script.h"
#include "modes/wave/enemy_script_old.h"
#include "modes/wave/enemy_soldier_script.h"
#include "modes/wave/enemy_tank_script.h"
#include "modes/wave/lmc.h"
#include "modes/wave/model_animator_script.h"
#include "tests/modes/wave/wave_fixture.h"

namespace {

// Puts single units into a held wave and steps the clock to watch them walk, fire, get hurt and
// die. A test changes the record through spawn(), waits with until() for isFiring, then calls
// setDamage() or OnGunFired() itself and reads the transforms, sounds, animator and shared
// counters. The waits matter: a unit's own first shot or tween has to be over before a test can
// measure one it causes. Since dead units return to a pool and the counters are static, several
// tests hold the wave afresh for each case or compare with the values from before.
class WaveUnits : public vtest::WaveLevelTest {
 protected:
  // The record's unit of `kind` with a changed stop distance, quicker on its feet.
  EnemyScript_old* spawn(int kind, float stop, float health = 50) {
    // This changes the current record itself, so the new distance and speed also apply to later
    // spawns of that kind as long as the record stays in use.
    LMC::currentLevelData->enemyData[kind].stopDistance = stop;
    LMC::currentLevelData->enemyData[kind].moveSpeed = 8;
    return spawner()->spawn(kind, health);
  }
  float distance_to_gunner(const EnemyScript_old& unit) {
    return engine::distance(unit.transform().position(), gunner()->transform().position());
  }
  float flat_distance_to_gunner(const EnemyScript_old& unit) {
    // Leaves out the height, so a helicopter's range or a walker's stop is measured on the ground
    // alone.
    engine::Vec3 d = unit.transform().position() - gunner()->transform().position();
    return std::sqrt(d.x * d.x + d.z * d.z);
  }
  // Degrees between where `g` faces and the gunner, on the ground.
  float off_the_gunner(const engine::GameObject& g) {
    engine::Vec3 to = gunner()->transform().position() - g.transform().position();
    engine::Vec3 ahead = g.transform().forward();
    // Both directions are flattened before they are normalized, so a turret above the gunner's
    // height isn't charged for looking level.
    to.y = ahead.y = 0;
    const float cosine = engine::dot(ahead.normalized(), to.normalized());
    // Rounding can push the cosine of two equal directions just past 1, where acos gives NaN; the
    // clamp prevents that. The factor turns radians into degrees.
    return std::acos(std::clamp(cosine, -1.0f, 1.0f)) * 57.29578f;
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
    // The limit is the record's distance plus the unit's own offset: with an offset of 4, a
    // soldier stops about 14 from the gunner. The wider bounds above hold for whatever offset was
    // drawn.
    EXPECT_NEAR(stopped, 10 + soldier->distanceOffset, 0.3f) << "stopped at its own limit";
    seconds(1);
    EXPECT_NEAR(flat_distance_to_gunner(*soldier), stopped, 0.6f) << "a firing unit stays";
    // Kills this soldier before the next one comes, so each run is watched on its own.
    soldier->setDamage(1000);
  }
  // The helicopter has no agent: it closes in to the record's distance itself.
  EnemyScript_old* copter = spawn(LMC::COPTER, 10);
  ASSERT_TRUE(copter);
  ASSERT_TRUE(until([&] { return copter->isFiring; }, 30));
  // The helicopter starts firing on the first frame within 10, which leaves it slightly closer;
  // the lower bound limits that overshoot.
  EXPECT_LE(distance_to_gunner(*copter), 10);
  EXPECT_GT(distance_to_gunner(*copter), 9.8f);
}

TEST_F(WaveUnits, ADeadUnitTakesFurtherHitsWithoutCountingAgain) {
  hold_the_wave();
  int killed = 0;
  EnemyScript_old::OnEnemyKilled.add([&] { ++killed; });
  // Set by hand so that the one kill shows as a step from 5 to 4.
  LMC::g_enemyUnitsRemaining = 5;
  EnemyScript_old* soldier = spawn(LMC::SOLDIER, 10, 24);
  // The return value tells whether the unit is dead after the hit: false at 19 of 24 health, true
  // for the killing hit and true again for a hit on the body.
  EXPECT_FALSE(soldier->setDamage(5));
  EXPECT_NEAR(soldier->healthBar->transform().local_scale().x, 19.0f / 24, 1e-4);
  EXPECT_TRUE(soldier->setDamage(20));
  const int bonus = Constants::killBonus;
  EXPECT_GE(bonus, 5);
  EXPECT_LE(bonus, 6);
  EXPECT_EQ(Constants::kill_count_soldier, 1);
  EXPECT_EQ(LMC::g_enemyUnitsRemaining, 4);
  EXPECT_FALSE(soldier->isAlive);
  // With its collider off, the body no longer stops shots while it waits for its pool.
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
  // Set before the spawns, so that both soldiers are under way to an exit and are counted into the
  // scene.
  LMC::currentLevelData->missionType = LevelData::MissionType::PointAtoB;
  int exits = 0;
  EnemyScript_old::OnEnemyExit.add([&] { ++exits; });
  EnemyScript_old* dies = spawn(LMC::SOLDIER, 10);
  EnemyScript_old* leaves = spawn(LMC::SOLDIER, 10);
  ASSERT_EQ(LMC::totalEnemyUnitsInScene, 2);
  seconds(1);
  dies->setDamage(1000);
  // The second hit on the dead soldier must not count him out again, or the total would already be
  // 0 with one still walking.
  dies->setDamage(1000);
  EXPECT_EQ(LMC::totalEnemyUnitsInScene, 1);
  EXPECT_TRUE(logged("Death Recycle : 1"));
  ASSERT_TRUE(until([&] { return !leaves->game_object().active_self(); }, 40)) << "at the exit";
  EXPECT_EQ(exits, 1);
  EXPECT_EQ(LMC::totalEnemyUnitsInScene, 0);
  // The gunner stands far in front of this line, so reaching it means that the soldier did not
  // stop to fight.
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
      // The wall stands between the gunner and the soldier at z 9. Centred at 1.5 and 3 high, it
      // reaches from the ground to 3, well above the shot's start at 1.4.
      wall->transform().set_position({0, 1.5f, 4});
      wall->add<engine::BoxCollider>()->size = {6, 3, 0.5f};
    }
    auto* soldier = static_cast<EnemySoldierScript*>(spawn(LMC::SOLDIER, 10));
    soldier->isRayCastFire = true;
    // The ray starts at the head, which is moved to a fixed height and a little ahead, so the
    // shot's path doesn't depend on the animated pose.
    soldier->firePosition = soldier->HeadArea;
    soldier->HeadArea->transform().set_local_position({0, 1.4f, 0.5f});
    // The agent is switched off first, or it would go on steering the soldier away from the place
    // set next. At 9 he is inside any limit based on a stop distance of 10, so he fires soon.
    soldier->game_object().get<engine::NavMeshAgent>()->set_enabled(false);
    soldier->transform().set_position({0, 0, 9});
    bool hurt = false;
    ASSERT_TRUE(until([&] { return soldier->isFiring; }, 5));
    for (int f = 0; f < 60 * 4; ++f) {
      frames(1);
      // The hit flag is on only while the hit sprite animates, so it is gathered over 240 frames,
      // four seconds, instead of read once at the end.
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
    // Soldiers are reused from a pool, so a sound left playing could be credited to a later spawn.
    for (auto& sound : s->randomSoldierSounds) sound->stop();
    s->setDamage(1000);
  }
  // About 12 of the 60 are expected to speak, so the bound leaves wide room for chance. The second
  // sound of the list is outside the draw and must stay silent.
  EXPECT_GT(firsts, 2) << "about one in five chatters";
  EXPECT_EQ(lasts, 0);
  first->randomSoldierSounds.clear();
  for (int n = 0; n < 30; ++n) {
    // The spawn step is called again on the same soldier. At one chance in five, 30 calls would
    // all pass without chatter only about once in 800 times, so the empty list really gets drawn
    // from.
    first->onSoldierSpawnSAD(LMC::currentLevelData->enemyData[0]);
    for (engine::AudioSource* sound : first->game_object().get_all<engine::AudioSource>())
      EXPECT_FALSE(sound->is_playing()) << "an empty chatter list says nothing";
  }
}

TEST_F(WaveUnits, ATankShotKicksTheBarrelAndTheBodyBackAndTheyTweenHome) {
  hold_the_wave();
  prefs().set_int("sound", 1);
  auto* tank = static_cast<EnemyTankScript*>(spawn(LMC::TANK, 20, 500));
  ASSERT_TRUE(tank);
  EXPECT_FALSE(tank->particles->emit) << "no smoke at spawn";
  ASSERT_TRUE(until([&] { return tank->isFiring; }, 30));
  seconds(1.5);  // the first shot's tweens are over
  engine::GameObject& barrel = *tank->tankBarrel;
  // Three different sizes show what happens on each axis, and that the tween returns to the
  // barrel's own scale and not to a standard one.
  barrel.transform().set_local_scale({1, 2, 3});
  const engine::Vec3 stood = tank->transform().position();
  const engine::Vec3 ahead = tank->transform().forward();
  // Stopped first, so that the sound heard next can only come from this shot.
  tank->fireSound->stop();
  tank->OnGunFired();
  EXPECT_TRUE(tank->fireSound->is_playing());
  EXPECT_NEAR(engine::distance(barrel.transform().local_scale(), {2, 1, 1}), 0, 1e-4)
      << "twice as long, half as thick, depth 1";
  EXPECT_NEAR(engine::distance(tank->transform().position(), stood - ahead * 0.5f), 0, 1e-3)
      << "half a step back along its forward axis";
  seconds(0.35);
  // The barrel is home after 0.35 s while the body is still on its way; at 1.05 s the body is back
  // too.
  EXPECT_NEAR(engine::distance(barrel.transform().local_scale(), {1, 2, 3}), 0, 1e-3);
  EXPECT_GT(engine::distance(tank->transform().position(), stood), 0.05f) << "the body is slower";
  seconds(0.7);
  EXPECT_NEAR(engine::distance(tank->transform().position(), stood), 0, 1e-3);
}

TEST_F(WaveUnits, AFiringUnitsHeadTurnsBackToTheGunnerAtTwoHundredDegreesASecond) {
  struct Case {
    int kind;
    const char* turns;  // the part that follows the gunner; empty: the unit itself
  };
  for (Case c : {Case{LMC::TANK, "Turret"}, Case{LMC::ROCKET, ""}}) {
    SCOPED_TRACE(c.kind);
    hold_the_wave();
    LMC::currentLevelData->enemyData[c.kind].fireRate = 60;  // no second shot turns it
    EnemyScript_old* unit = spawn(c.kind, 18, 500);
    ASSERT_TRUE(until([&] { return unit->isFiring; }, 30));
    frames(2);
    // A tank turns a child part and the rocket soldier turns as a whole, so the angle is measured
    // on whichever one follows the gunner.
    engine::Transform* part = *c.turns ? unit->transform().find(c.turns) : &unit->transform();
    ASSERT_TRUE(part);
    engine::GameObject* head = &part->game_object();
    EXPECT_LT(off_the_gunner(*head), 1);
    engine::Vec3 to = gunner()->transform().position() - head->transform().position();
    to.y = 0;
    // Facing straight away from the gunner gives the longest way back, 180 degrees.
    head->transform().set_rotation(engine::Quat::look_rotation(-to.normalized()));
    ASSERT_NEAR(off_the_gunner(*head), 180, 1);
    seconds(0.5);
    // At 200 degrees a second half a second covers 100, which leaves 80 of the 180. After a full
    // second the turn could have covered 200, so it must stop at the gunner instead of swinging
    // past him.
    EXPECT_NEAR(off_the_gunner(*head), 80, 4) << "100 degrees in half a second";
    seconds(0.5);
    EXPECT_LT(off_the_gunner(*head), 1);
  }
}

TEST_F(WaveUnits, AHelicopterCirclesTheGunnerThenCrashesWithItsSoundTwoSecondsLate) {
  hold_the_wave();
  prefs().set_int("sound", 1);
  auto* copter = static_cast<EnemyCopterScript*>(spawn(LMC::COPTER, 20, 80));
  ASSERT_TRUE(until([&] { return copter->isFiring; }, 30));
  frames(1);
  const engine::Vec3 g = gunner()->transform().position();
  // The helicopter's direction as seen from the gunner, in degrees on the ground, so circling
  // shows as a change of angle at an unchanged range.
  auto bearing = [&] {
    engine::Vec3 d = copter->transform().position() - g;
    return std::atan2(d.z, d.x) * 57.29578f;
  };
  const float range = flat_distance_to_gunner(*copter), from = bearing();
  seconds(2);
  // Two seconds at 8 degrees make 16. The absolute value leaves open which way round it flies.
  EXPECT_NEAR(std::fabs(bearing() - from), 16, 0.5) << "its record's 8 degrees a second";
  EXPECT_NEAR(flat_distance_to_gunner(*copter), range, 0.05f);

  // The kill is counted at the moment of death, while the sound and the smoke follow two seconds
  // later; the clock below starts here.
  const int kills = Constants::kill_count_copter;
  ASSERT_TRUE(copter->setDamage(1000));
  EXPECT_EQ(Constants::kill_count_copter, kills + 1);
  EXPECT_GE(Constants::killBonus, 17);
  EXPECT_LE(Constants::killBonus, 19);
  const engine::Vec3 died_at = copter->transform().position();
  const float heading = copter->transform().euler_angles().y;
  // Just short of the two seconds: still silent, without smoke and no longer circling. The next
  // 0.2 s carry it past that point.
  seconds(1.9);
  EXPECT_FALSE(copter->deathSound->is_playing());
  EXPECT_FALSE(copter->particles->emit);
  EXPECT_NEAR(bearing(), std::atan2(died_at.z - g.z, died_at.x - g.x) * 57.29578f, 0.01)
      << "it circles no more";
  seconds(0.2);
  EXPECT_TRUE(copter->deathSound->is_playing());
  EXPECT_TRUE(copter->particles->emit);
  seconds(0.4);  // 2.5 s into the 3 s crash: five of its six half turns
  // The crash turns 1080 degrees in 3 s, so 900 after 2.5 s, which is two and a half turns.
  // std::remainder folds this into the range from -180 to 180, and the absolute value makes both
  // ends equal.
  EXPECT_NEAR(std::fabs(std::remainder(copter->transform().euler_angles().y - heading, 360.0f)),
              180, 3);
  EXPECT_LT(copter->transform().position().y, died_at.y);
  seconds(0.6);
  EXPECT_NEAR(copter->transform().position().y, -10, 1e-3) << "sunk below the ground";
  EXPECT_NEAR(std::fabs(std::remainder(copter->transform().euler_angles().y - heading, 360.0f)), 0,
              0.1)
      << "three whole turns";
}

TEST_F(WaveUnits, ASoldiersModelRunsFiresAndDiesAndFreezesAtTheGameOver) {
  struct Case {
    int kind;
    bool dies;  // else the gunner's game over freezes it
  };
  for (Case c : {Case{LMC::SOLDIER, true}, Case{LMC::ROCKET, true}, Case{LMC::SOLDIER, false},
                 Case{LMC::ROCKET, false}}) {
    SCOPED_TRACE(testing::Message() << c.kind << (c.dies ? " dies" : " freezes"));
    Constants::reset();  // a new run after the last one's game over
    hold_the_wave();
    EnemyScript_old* unit = spawn(c.kind, 10, 500);
    // The animator used must be the one of the visible model, so the cop's is checked here along
    // with which of the two models is switched on.
    ModelAnimatorScript* looks = unit->animScript.get();
    ASSERT_TRUE(looks);
    engine::Animator* body = looks->animator.get();
    ASSERT_EQ(body, looks->cop.get()) << "a cop by default";
    EXPECT_TRUE(looks->copModel->active_self());
    EXPECT_FALSE(looks->gangsterModel->active_self());
    EXPECT_EQ(body->get_integer("State"), 1) << "running";
    ASSERT_TRUE(until([&] { return unit->isFiring; }, 30));
    EXPECT_EQ(body->get_integer("State"), 2) << "firing";
    if (c.kind == LMC::ROCKET) {
      EXPECT_TRUE(logged("lets fire"));
    }
    if (c.dies) {
      // The death state has to be set within the hit itself, as no frame passes before it is read.
      unit->setDamage(1000);
      EXPECT_EQ(body->get_integer("State"), 3) << "dying";
      EXPECT_EQ(looks->prevState, ANIMSTATES::Infantry::DEATH);
    } else {
      // A game over stops the animator's speed instead of choosing another state, and it takes the
      // unit out of firing as well.
      gunner()->gameoverFunctionality();
      frames(2);
      EXPECT_EQ(body->speed(), 0) << "frozen in its pose";
      EXPECT_FALSE(unit->isFiring);
    }
  }
}

TEST_F(WaveUnits, OnlyAnInfantryModelTakesAnimationStates) {
  hold_the_wave();
  ModelAnimatorScript* looks = spawn(LMC::SOLDIER, 10)->animScript.get();
  // The type is changed after the spawn, when the soldier is already running. The death call must
  // then be ignored, leaving both the animator's state and prevState as they were.
  looks->type = LMC::EnemyType::Vehicle;
  looks->playAnim(ANIMSTATES::Infantry::DEATH);
  EXPECT_EQ(looks->animator->get_integer("State"), 1);
  EXPECT_EQ(looks->prevState, ANIMSTATES::Infantry::RUNNING);
}

TEST_F(WaveUnits, AHelicopterIsSteeredByHandWithSixKeys) {
  struct Case {
    const char* key;
    engine::Vec3 way;
  };
  hold_the_wave();
  auto* copter = static_cast<EnemyCopterScript*>(spawn(LMC::COPTER, 20, 80));
  copter->stop_all_routines();  // only the keys move it
  auto& hands = world.service<engine::InputDriver>();
  for (Case c : {Case{"t", {0, 1, 0}}, Case{"g", {0, -1, 0}}, Case{"f", {1, 0, 0}},
                 Case{"h", {-1, 0, 0}}, Case{"z", {0, 0, 1}}, Case{"x", {0, 0, -1}}}) {
    SCOPED_TRACE(c.key);
    const engine::Vec3 from = copter->transform().position();
    hands.press_key(c.key);
    seconds(1);
    hands.release_key(c.key);
    // One more frame lets the release take effect before the next key, or two directions would
    // mix.
    frames(1);
    const engine::Vec3 moved = copter->transform().position() - from;
    // The tolerance is a thirtieth of a second's travel, two frames at 60 a second, for the frames
    // in which the key goes down and up.
    EXPECT_NEAR(engine::distance(moved, c.way * 10), 0, 10.0f / 30) << "10 a second";
  }
}

TEST_F(WaveUnits, ASoldiersGunKicksAtEachShotAndOnlyTheRifleIsHeard) {
  struct Case {
    int kind;
    bool heard;
  };
  for (Case c : {Case{LMC::SOLDIER, true}, Case{LMC::ROCKET, false}}) {
    SCOPED_TRACE(c.kind);
    hold_the_wave();
    prefs().set_int("sound", 1);
    EnemyScript_old* unit = spawn(c.kind, 10, 500);
    engine::GameObject* gun = c.kind == LMC::SOLDIER
                                  ? static_cast<EnemySoldierScript*>(unit)->gunObject.get()
                                  : static_cast<EnemyCommandoScript*>(unit)->gunObject.get();
    gun->transform().set_local_scale({1, 2, 3});
    ASSERT_TRUE(until([&] { return unit->isFiring; }, 30));
    // The test must not fire during the unit's own first kick, or the gun would not be at its base
    // scale.
    seconds(0.5);  // the first kick is over
    EXPECT_NEAR(engine::distance(gun->transform().local_scale(), {1, 2, 3}), 0, 1e-4);
    // All sounds are stopped so that anything heard afterwards belongs to this shot.
    for (engine::AudioSource* a : unit->game_object().get_all<engine::AudioSource>()) a->stop();
    unit->OnGunFired();
    // The kick scales the length by 0.7 and the height by 1.3, so 2 becomes 2.6, and leaves the
    // depth alone.
    EXPECT_NEAR(engine::distance(gun->transform().local_scale(), {0.7f, 2.6f, 3}), 0, 1e-4)
        << "shorter and taller, as deep";
    bool heard = false;
    for (engine::AudioSource* a : unit->game_object().get_all<engine::AudioSource>())
      heard |= a->is_playing();
    // The rocket soldier's shot must start none of the sources on his object, while the rifleman's
    // starts at least one.
    EXPECT_EQ(heard, c.heard);
    seconds(0.35);
    EXPECT_NEAR(engine::distance(gun->transform().local_scale(), {1, 2, 3}), 0, 1e-4);
  }
}

TEST_F(WaveUnits, ADeadCarOrTankSmokesAndADeadCarCountsAsACar) {
  struct Case {
    int kind;
    // Points at the shared counter this kind of unit must raise, so a car counted as a tank would
    // fail its case.
    int* counter;
  };
  for (Case c : {Case{LMC::HUMV, &Constants::kill_count_copCar},
                 Case{LMC::TANK, &Constants::kill_count_tank}}) {
    SCOPED_TRACE(c.kind);
    hold_the_wave();
    EnemyScript_old* unit = spawn(c.kind, 20, 100);
    engine::ParticleEmitter* smoke = unit->game_object().get_in_children<engine::ParticleEmitter>();
    ASSERT_TRUE(smoke);
    EXPECT_FALSE(smoke->emit);
    // The counters and the bonus run on from case to case, so the kill is measured as a
    // difference.
    const int before = *c.counter, bonus = Constants::killBonus;
    unit->setDamage(1000);
    EXPECT_TRUE(smoke->emit);
    EXPECT_EQ(*c.counter, before + 1);
    EXPECT_GE(Constants::killBonus - bonus, 10);
    EXPECT_LE(Constants::killBonus - bonus, 15);
  }
}

}  // namespace
