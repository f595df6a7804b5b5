/*
 * Checks the damage done by melee hit boxes, water, fire and flame, mostly through contacts found
 * by the physics step. WeaponTest builds a wielder with a box for a hand and targets with
 * capsules, and swing opens the hit window and lets time pass. SprayTest reuses the targets but
 * moves them into trigger volumes. The fixture's weapon and wielderCapsule point at the wielder
 * built last, so set up a wielder before touching either. Tests run a frame or more after
 * building, before they measure anything.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "combat/enemy_infire.h"
#include "combat/flame_thrower.h"
#include "combat/health_controller.h"
#include "combat/water_chock.h"
#include "combat/water_controller.h"
#include "combat/weapon_collision_check.h"
#include "core/constants.h"
#include "enemies/ai_controller.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "tests/combat/combat_fixture.h"

namespace {

using engine::Vec3;

// A hand (or a guard's club) as a box on its wielder, and characters standing
// where the box reaches: contacts come from the real physics step.
class WeaponTest : public vtest::CombatTest {
 protected:
  // Holds plain pointers into the world, so a Target must not be used once its object has been
  // destroyed.
  struct Target {
    engine::GameObject* obj;
    HealthController* hc;
    int deaths = 0;
  };

  engine::GameObject* wielder(const std::string& tag, Vec3 at) {
    auto* w = make("Wielder");
    w->set_tag(tag);
    w->transform().set_position(at);
    wielderCapsule = w->add<engine::CapsuleCollider>();
    auto* hand = world.create("Hand", &w->transform());
    // With its size of 0.6 the box spans z 0.5 to 1.1 in front of the wielder, so a capsule
    // centred at z 1.2 touches it once its radius is over 0.1.
    hand->transform().set_local_position({0, 1, 0.8f});
    hand->add<engine::BoxCollider>()->size = {0.6f, 0.6f, 0.6f};
    auto* body = hand->add<engine::Rigidbody>();
    // A kinematic body neither falls nor gets pushed by contacts, so the hand keeps its offset
    // from the wielder.
    body->is_kinematic = true;
    weapon = hand->add<WeaponCollisionCheck>();
    weapon->self = wielderCapsule;
    return w;
  }

  Target target(const std::string& tag, Vec3 at, float health = 100) {
    auto* t = make(tag + "Target");
    t->set_tag(tag);
    t->transform().set_position(at);
    t->add<engine::CapsuleCollider>();
    auto* body = t->add<engine::Rigidbody>();
    // Without gravity the target stays at the height where the box can reach it.
    body->use_gravity = false;
    body->constraints = 126;  // stands its ground
    t->add<engine::AudioSource>()->play_on_awake = false;
    t->add<engine::Animator>();
    auto* hc = t->add<HealthController>();
    hc->health = health;
    return {t, hc};
  }

  // Opens the window as the attack events do, then lets physics run.
  void swing() {
    weapon->canHit = true;
    weapon->enableCollider();
    seconds(0.1);
  }

  engine::CapsuleCollider* wielderCapsule = nullptr;
  WeaponCollisionCheck* weapon = nullptr;
};

TEST_F(WeaponTest, HitBoxStartsClosedAndHitsOnlyInsideItsWindow) {
  wielder("Fireman", {0, 0, 0});
  weapon->isPlayer = true;
  Target guard = target("EnemyTank", {0, 0, 1.2f});
  auto* guardBrain = guard.obj->add<AIController>();
  // A disabled brain does not run its own updates, so the alert flags checked below come from the
  // hit.
  guardBrain->set_enabled(false);
  auto* music = make("ChaseMusic");
  music->set_tag("BgMusic2");
  auto* musicSource = music->add<engine::AudioSource>();
  // The music must be silent beforehand, or finding it playing would not show that the hit started
  // it.
  musicSource->play_on_awake = false;
  musicSource->clip = engine::make_clip("chase", 30);
  frames(2);
  EXPECT_FALSE(weapon->game_object().get<engine::BoxCollider>()->enabled());

  // Collider open but no window: nothing.
  weapon->enableCollider();
  seconds(0.1);
  EXPECT_FLOAT_EQ(guard.hc->health, 100);
  // Closing the box and running a frame ends the first contact. Damage comes at a contact's start,
  // so the swing needs a fresh one.
  weapon->disableCollider();
  frames(1);

  swing();
  EXPECT_FLOAT_EQ(guard.hc->health, 90) << "one hit per contact start";
  EXPECT_EQ(guard.hc->DeathType, 1);
  EXPECT_TRUE(guardBrain->isAlert);
  EXPECT_TRUE(guardBrain->isNeedToChase);
  EXPECT_TRUE(musicSource->is_playing());
}

TEST_F(WeaponTest, HeroWeaponNeverHurtsItsOwnWielder) {
  auto* hero = wielder("Fireman", {0, 0, 0});
  weapon->isPlayer = true;
  auto* heroHealth = hero->add<HealthController>();
  // The hand sits inside the hero's own capsule as well as the guard's.
  weapon->game_object().transform().set_local_position({0, 1, 0.4f});
  // The box now spans z 0.1 to 0.7 and overlaps both capsules, so the one swing could hurt either
  // of them.
  Target guard = target("EnemyTank", {0, 0, 0.9f});
  frames(2);
  swing();
  EXPECT_FLOAT_EQ(heroHealth->health, 100);
  EXPECT_FLOAT_EQ(guard.hc->health, 90);
}

TEST_F(WeaponTest, HitOnAPrisonerAlertsEveryGuard) {
  wielder("Fireman", {0, 0, 0});
  weapon->isPlayer = true;
  Target prisoner = target("EnemyTank", {0, 0, 1.2f});
  auto* prisonerBrain = prisoner.obj->add<AIController>();
  prisonerBrain->set_enabled(false);
  prisonerBrain->is_prisoner = true;
  auto* far = make("FarGuard");
  far->set_tag("EnemyTank");
  // Far outside the reach of the box, so this guard can be alerted only through the hit on the
  // prisoner.
  far->transform().set_position({30, 0, 30});
  auto* farBrain = far->add<AIController>();
  farBrain->set_enabled(false);
  frames(2);
  swing();
  EXPECT_TRUE(farBrain->isAlert);
  EXPECT_TRUE(farBrain->isNeedToChase);
}

struct GuardWeaponRow {
  const char* name;
  const char* targetTag;
  bool enemyAttack, downDefence;
  float healthAfter;
  bool familyDies;
};

// A hit costs 15, so 100 becomes 85. The attack flag opens the window for the hero and the
// down-defence flag the one for bystanders. A family member needs neither flag and loses no
// health; the contact sets family_die instead.
TEST_F(WeaponTest, GuardWeaponHurtsOnlyInsideItsOwnWindows) {
  const GuardWeaponRow rows[] = {
      {"hero outside attack", "Fireman", false, false, 100, false},
      {"hero in attack", "Fireman", true, false, 85, false},
      {"hero in down-defence only", "Fireman", false, true, 100, false},
      {"bystander in down-defence", "Civilian", false, true, 85, false},
      {"bystander outside it", "Civilian", true, false, 100, false},
      {"family member", "Family", false, false, 100, true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // The flag is static and would carry over from an earlier row.
    Constants::family_die = false;
    auto* guard = wielder("EnemyTank", {0, 0, 0});
    weapon->isPlayer = false;
    weapon->hitDamage = 15;
    Target t = target(row.targetTag, {0, 0, 1.2f});
    frames(2);
    // Both flags are set before the swing because the contact's start decides whether the hit
    // counts.
    weapon->setEnemyAttack(row.enemyAttack);
    weapon->SetIsDownAnim(row.downDefence);
    swing();
    EXPECT_FLOAT_EQ(t.hc->health, row.healthAfter);
    EXPECT_EQ(Constants::family_die, row.familyDies);
    // Removes both bodies and lets the world settle, so the next row's box meets no leftover
    // target.
    world.destroy(guard);
    world.destroy(t.obj);
    frames(2);
  }
}

// The guard has 200 health so that he survives and the whole loss can be read: 10 in the open,
// leaving 190, and 100 with sneakMode set, leaving 100.
TEST_F(WeaponTest, TriggerHitBoxFinishesGuardsFromHidingAndSparesBystanders) {
  struct Row {
    int sneak;
    float healthAfter;
  } rows[] = {{0, 190}, {1, 100}};
  for (const auto& row : rows) {
    SCOPED_TRACE("sneak " + std::to_string(row.sneak));
    Constants::sneakMode = row.sneak;
    auto* hero = wielder("Fireman", {0, 0, 0});
    weapon->isPlayer = true;
    weapon->game_object().get<engine::BoxCollider>()->is_trigger = true;
    // They step up once the box has closed after its first frame.
    Target guard = target("EnemyTank", {0, 0, 30}, 200);
    Target bystander = target("Civilian", {20, 0, 30}, 50);
    frames(2);
    guard.obj->transform().set_position({0, 0, 1.2f});
    // At x 0.3 he still overlaps the box, whose half width is 0.3, so an unchanged 50 means he was
    // spared and not merely missed.
    bystander.obj->transform().set_position({0.3f, 0, 1.2f});
    weapon->canHit = false;  // a trigger box has no window
    weapon->enableCollider();
    seconds(0.1);
    EXPECT_FLOAT_EQ(guard.hc->health, row.healthAfter);
    EXPECT_FLOAT_EQ(bystander.hc->health, 50);
    for (auto* o : {hero, guard.obj, bystander.obj}) world.destroy(o);
    frames(2);
  }
}

// --- sprays and fire ----------------------------------------------------------------

class SprayTest : public WeaponTest {
 protected:
  // A trigger cube with sides of 2. Centred at height 1 over the origin it reaches from the ground
  // to 2, so a guard at z 10 is outside and one at the origin is inside.
  engine::GameObject* volume(Vec3 at) {
    auto* v = make("Volume");
    v->transform().set_position(at);
    auto* box = v->add<engine::BoxCollider>();
    box->is_trigger = true;
    box->size = {2, 2, 2};
    return v;
  }
};

TEST_F(SprayTest, WaterHitsEachGuardOncePerEntry) {
  Target guard = target("EnemyTank", {0, 0, 10});
  auto* chock = guard.obj->add<WaterChock>();
  auto* splash = world.create("Splash", &guard.obj->transform())->add<engine::AudioSource>();
  splash->play_on_awake = false;
  splash->clip = engine::make_clip("splash", 1);
  chock->waterChockSFX = splash;
  auto* spray = volume({0, 1, 0});
  spray->add<WaterController>();
  frames(2);
  // The guard is moved in only after the volume has started, which makes this a real entry.
  guard.obj->transform().set_position({0, 0, 0});
  seconds(0.5);
  // Half a second in the water still counts as one entry and costs 3.
  EXPECT_FLOAT_EQ(guard.hc->health, 97);
  EXPECT_EQ(guard.obj->get<engine::Animator>()->times_triggered("hitWithWater"), 1);
  EXPECT_EQ(audio().play_count("splash"), 1);
  guard.obj->transform().set_position({0, 0, 10});
  // Physics has to see the guard outside; without this pause the two moves would look like one
  // unbroken stay.
  seconds(0.1);
  guard.obj->transform().set_position({0, 0, 0});
  seconds(0.1);
  EXPECT_FLOAT_EQ(guard.hc->health, 94);
}

TEST_F(SprayTest, FireVolumeBurnsAndCancelsTheRevivalOfANearlyDeadGuard) {
  struct Row {
    float health;
    // The health before the burn decides: 19 loses the revival and 20 keeps it, although the burn
    // of 100 takes both to zero. The guard with 300 is left with 200 and can walk out again.
    bool keepsRevival;
  } rows[] = {{19, false}, {20, true}, {300, true}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.health);
    Target guard = target("EnemyTank", {0, 0, 10}, row.health);
    guard.hc->is_relive_enemy = true;
    auto* fire = volume({0, 1, 0});
    fire->add<EnemyInfire>();
    frames(2);
    guard.obj->transform().set_position({0, 0, 0});
    seconds(0.1);
    EXPECT_EQ(guard.hc->is_relive_enemy, row.keepsRevival);
    EXPECT_TRUE(guard.hc->isInFire);
    EXPECT_FLOAT_EQ(guard.hc->health, std::max(0.0f, row.health - 100));
    // Fire leaves 0 here, where the melee hit in the window test sets 1.
    EXPECT_EQ(guard.hc->DeathType, 0);
    if (guard.hc->health > 0) {  // a body that fell in the fire has no collider to leave with
      guard.obj->transform().set_position({0, 0, 10});
      seconds(0.1);
      EXPECT_FALSE(guard.hc->isInFire);
      EXPECT_FALSE(guard.hc->startFire);
    }
    world.destroy(guard.obj);
    world.destroy(fire);
    frames(2);
  }
}

TEST_F(SprayTest, FlameDrainIsSilentUntilItKillsAndThenKillsOnce) {
  // So little health that a few calls can use it up, yet one call must leave some. The 21 calls
  // together have to drain 0.1, at least about 0.005 each.
  Target guard = target("EnemyTank", {0, 0, 0}, 0.1f);
  int hits = 0, deaths = 0;
  guard.hc->onHit.add([&](engine::GameObject*) { ++hits; });
  guard.hc->onDeath.add([&](engine::GameObject*, bool) { ++deaths; });
  auto* flame = make("Flame")->add<FlameThrower>();
  frames(1);

  // Called directly, so the drain is tested without a particle or a contact.
  flame->burn(*guard.obj);
  EXPECT_LT(guard.hc->health, 0.1f);
  EXPECT_GT(guard.hc->health, 0.0f);
  EXPECT_EQ(hits, 0) << "the drain plays no hit reaction";

  // Calls that come after the kill must not raise onDeath again.
  for (int i = 0; i < 20; ++i) {
    flame->burn(*guard.obj);
    frames(1);
  }
  EXPECT_FLOAT_EQ(guard.hc->health, 0);
  EXPECT_EQ(deaths, 1);
  EXPECT_TRUE(guard.hc->enemyDie);
  EXPECT_EQ(hits, 0);

  // Bystanders and the hero are not drained.
  Target bystander = target("Civilian", {5, 0, 0}, 1);
  flame->burn(*bystander.obj);
  EXPECT_FLOAT_EQ(bystander.hc->health, 1);
}

}  // namespace
