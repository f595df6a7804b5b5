/*
 * Checks what one hit does to a character: health, colliders, overhead bar, events, sounds, HUD,
 * counters and the timed steps after a death. The fixture builds a HUD, and spawn() assembles a
 * guard, bystander or hero whose events are counted in its record. Tests run a frame after
 * spawning so that the health component takes its total from the starting health, and only then
 * strike. Guards and the hero go through getHitWithDamage; bystanders can also go through
 * getHitWithDamageCivilians, which has its own lock and death event. Revival is started by hand as
 * a routine.
 */
#include "combat/health_controller.h"

#include <gtest/gtest.h>

#include <string>

#include "combat/blood_splatter_tavrik.h"
#include "core/constants.h"
#include "enemies/ai_controller.h"
#include "enemies/cool_down_enemy_script.h"
#include "enemies/enemies_type.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/ui/image.h"
#include "engine/ui/text_mesh.h"
#include "level_flow/hud_script.h"
#include "level_flow/hud_script_old.h"
#include "level_flow/level_end_latch.h"
#include "player/controller_3d_example.h"
#include "tests/combat/combat_fixture.h"

namespace {

using engine::Vec3;

// A character as the templates build one: health on the root with a capsule,
// an audio source and an animator; a box hit zone in a child; an overhead bar
// with its red part. Guards also carry a (switched off) brain and kind record.
struct Character {
  engine::GameObject* root = nullptr;
  HealthController* hc = nullptr;
  engine::CapsuleCollider* capsule = nullptr;
  engine::BoxCollider* childBox = nullptr;
  engine::GameObject* bar = nullptr;
  engine::GameObject* redBar = nullptr;
  engine::Animator* animator = nullptr;
  AIController* ai = nullptr;
  // Raised by the handlers that spawn() attaches, one counter for each event.
  int hits = 0, deaths = 0, civilianDeaths = 0;
  // The flag carried by the latest onDeath: true when the guard is going to come back.
  bool lastRelive = false;
};

// Both HUD scripts share one tagged object. The critical shot banner starts hidden, so finding it
// active later proves that a kill showed it.
class HealthTest : public vtest::CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    hudObject = make("HUD");
    hudObject->set_tag("Hud");
    hud = hudObject->add<HudScript>();
    healthBar = make("HudHealthBar")->add<engine::Image>();
    hud->HealthBar = healthBar;
    oldHud = hudObject->add<HudScript_old>();
    oldHud->CriticalShot = world.create("CriticalShotBanner");
    oldHud->CriticalShot->set_active(false);
  }

  // Fills the next of the four slots. A test that spawns in a loop must set count back to 0 on
  // each pass, as the eight-row table would otherwise run past the end of the array.
  Character& spawn(const std::string& tag, float health) {
    auto& c = characters[count++];
    // A reused slot must lose its old counters and pointers. In particular ai stays null for
    // anyone but a guard, and the table relies on that.
    c = Character{};
    c.root = make(tag + "_" + std::to_string(count));
    c.root->set_tag(tag);
    c.capsule = c.root->add<engine::CapsuleCollider>();
    c.root->add<engine::AudioSource>()->play_on_awake = false;
    c.animator = c.root->add<engine::Animator>();
    if (tag == Constants::MORLUN_TAG_ENEMY) {
      c.root->add<EnemiesType>();
      c.ai = c.root->add<AIController>();
      c.ai->set_enabled(false);  // the brain waits for the mission start
      // The death code's effect on this child is checked later through its name, so the name has
      // to match exactly.
      auto* sensor = world.create("Cool Down Sensor", &c.root->transform());
      sensor->add<CoolDownEnemyScript>()->set_enabled(false);
    }
    if (tag == Constants::MORLUN_TAG_PLAYER) c.root->add<Controller3DExample>()->set_enabled(false);
    c.root->add<engine::NavMeshAgent>()->set_enabled(false);
    // A collider on a child shows whether a death reaches below the root and whether a revival
    // does.
    auto* zone = world.create("HitZone", &c.root->transform());
    c.childBox = zone->add<engine::BoxCollider>();
    c.bar = world.create("HealthBar", &c.root->transform());
    c.redBar = world.create("RedBar", &c.root->transform());

    c.hc = c.root->add<HealthController>();
    c.hc->health = health;
    c.hc->healthBar = c.bar;
    c.hc->redHealthBar = c.redBar;
    c.hc->hitSound = engine::make_clip("hit", 0.4f);
    c.hc->DeathSound = engine::make_clip("death", 1.2f);
    c.hc->hitVoice = engine::make_clip("hit_voice", 0.3f);
    // The handlers keep the address of the slot, not a copy. It stays valid because the array
    // lives in the fixture and never moves; a growing container could leave them dangling.
    Character* cp = &c;
    c.hc->onHit.add([cp](engine::GameObject*) { ++cp->hits; });
    c.hc->onDeath.add([cp](engine::GameObject*, bool relive) {
      ++cp->deaths;
      cp->lastRelive = relive;
    });
    c.hc->onCivilianDeath.add([cp](engine::GameObject*, bool) { ++cp->civilianDeaths; });
    return c;
  }

  engine::GameObject* hudObject = nullptr;
  HudScript* hud = nullptr;
  engine::Image* healthBar = nullptr;
  HudScript_old* oldHud = nullptr;
  Character characters[4];
  int count = 0;
};

// --- the damage steps, as a table ---------------------------------------------

struct HitRow {
  const char* name;
  const char* tag;
  float startHealth;
  float damage;
  int deathType;
  bool frozen, immune, killFirst;
  // expected
  float health;
  // Falling to exactly zero keeps the colliders and falling below it switches them off. From 100
  // health, a hit of 100 leaves them on, while 150 turns them off although health is stored as 0
  // both times.
  bool collidersOn;
  // A fatal hit raises onDeath and not onHit, and a hit on someone already dead raises neither.
  int onHit, onDeath;
  // A frozen guard ignores the hit before its type is recorded, so 0 remains. An immune guard
  // loses no health but still records type 1, and a hit after death replaces the earlier 1 with
  // its own 0.
  int finalDeathType;
  float barX;  // overhead bar x scale; 0 also means the bar collapsed to (0, 0, 0)
  // Compared only when the character has a brain, so it has no effect in the bystander rows.
  bool alerted;
};

// clang-format off
const HitRow kHitRows[] = {
  // name                  tag          hp   dmg  DT frozen immune killed  -> hp  colliders hit death DT bar   alerted
  {"guard wounded",        "EnemyTank", 100, 30,  1, false, false, false,    70, true,     1,  0,    1, 0.7f, true},
  {"guard exactly zero",   "EnemyTank", 100, 100, 1, false, false, false,     0, true,     0,  1,    1, 0.0f, true},
  {"guard overkill",       "EnemyTank", 100, 150, 2, false, false, false,     0, false,    0,  1,    2, 0.0f, true},
  {"hit after death",      "EnemyTank", 100, 10,  0, false, false, true,      0, false,    0,  1,    0, 0.0f, true},
  {"frozen guard",         "EnemyTank", 100, 30,  2, true,  false, false,   100, true,     0,  0,    0, 1.0f, false},
  {"immune guard",         "EnemyTank", 100, 30,  1, false, true,  false,   100, true,     0,  0,    0, 1.0f, true},
  {"bystander wounded",    "Civilian",  50,  20,  1, false, false, false,    30, true,     1,  0,    1, 0.6f, false},
  {"bystander killed",     "Civilian",  50,  80,  1, false, false, false,     0, false,    0,  1,    1, 0.0f, false},
};
// clang-format on

TEST_F(HealthTest, DamageStepsFollowTheTable) {
  for (const auto& row : kHitRows) {
    SCOPED_TRACE(row.name);
    // Each row reuses slot 0.
    count = 0;
    Character& c = spawn(row.tag, row.startHealth);
    // The total health is taken at start, so the bar's share, such as 70 of 100, needs this frame
    // before the hit.
    frames(1);
    // The extra 50 takes him below zero, which is why that row expects the colliders off and
    // exactly one death, the one from this blow.
    if (row.killFirst) c.hc->getHitWithDamage(row.startHealth + 50, 1, 1);
    c.hc->freezeMe = row.frozen;
    c.hc->noEffect = row.immune;

    c.hc->getHitWithDamage(row.damage, row.deathType, 1);

    EXPECT_FLOAT_EQ(c.hc->health, row.health);
    EXPECT_EQ(c.capsule->enabled(), row.collidersOn);
    EXPECT_EQ(c.childBox->enabled(), row.collidersOn);
    EXPECT_EQ(c.hits, row.onHit);
    EXPECT_EQ(c.deaths, row.onDeath);
    // This path reports a bystander's death through onDeath as well; onCivilianDeath belongs to
    // the other path.
    EXPECT_EQ(c.civilianDeaths, 0);
    EXPECT_EQ(c.hc->DeathType, row.finalDeathType);
    Vec3 bar = c.bar->transform().local_scale();
    EXPECT_NEAR(bar.x, row.barX, 1e-5f);
    // At death the bar collapses on all three axes, not just in x, and its red part is hidden.
    if (row.health == 0) {
      EXPECT_EQ(bar, Vec3::zero());
      EXPECT_FALSE(c.redBar->active_self());
    } else {
      EXPECT_TRUE(c.redBar->active_self());
    }
    if (c.ai) {
      EXPECT_EQ(c.ai->isAlert && c.ai->isNeedToChase, row.alerted);
    }
    world.destroy(c.root);
    // Lets the destruction finish before the slot is used again.
    frames(1);
  }
}

// An immune guard is alerted by a hit, but an immune bystander is not. Bystanders are spawned
// without a brain or kind record, so both are added here to give the alert something to act on.
TEST_F(HealthTest, ImmuneBystanderIsNotAlarmed) {
  Character& c = spawn("Civilian", 50);
  auto* kind = c.root->add<EnemiesType>();
  kind->isCivilian = true;
  c.ai = c.root->add<AIController>();
  c.ai->set_enabled(false);
  frames(1);
  c.hc->noEffect = true;
  c.hc->getHitWithDamage(10, 1, 1);
  EXPECT_FALSE(c.ai->isAlert);
  EXPECT_FLOAT_EQ(c.hc->health, 50);
}

// With a total of 0 the share would be 20 / 0, which is infinite. The odd scale of (1, 2, 3) shows
// that the bar is not written at all.
TEST_F(HealthTest, BarWithNoTotalHealthIsLeftAloneUntilDeath) {
  Character& c = spawn("EnemyTank", 0);
  frames(1);
  c.hc->health = 30;  // set by a builder after start, total stays 0
  c.bar->transform().set_local_scale({1, 2, 3});
  c.hc->getHitWithDamage(10, 1, 1);
  Vec3 bar = c.bar->transform().local_scale();
  EXPECT_TRUE(std::isfinite(bar.x));
  EXPECT_EQ(bar, (Vec3{1, 2, 3}));
}

// --- the hero --------------------------------------------------------------------

TEST_F(HealthTest, HeroDiesAtExactlyZeroAndTellsTheHud) {
  Character& hero = spawn("Fireman", 100);
  auto* controller = hero.root->get<Controller3DExample>();
  frames(1);
  // Switched on first, so that finding it off after the death means something.
  Constants::enableControls = true;

  hero.hc->getHitWithDamage(40, 1, 1);
  // 100 - 40 leaves 60 of 100.
  EXPECT_NEAR(healthBar->fill_amount(), 0.6f, 1e-5f);
  // A wound must not end the level; the latch is taken only by the death below.
  EXPECT_FALSE(LevelEndLatch::of(world).taken());
  EXPECT_TRUE(hero.animator->get_bool("GotHits"));
  EXPECT_FALSE(controller->isDead);
  seconds(0.15);
  EXPECT_FALSE(hero.animator->get_bool("GotHits")) << "the hit pose lasts 0.1 s";

  // Brings him to exactly zero, the case where the colliders stay on.
  hero.hc->getHitWithDamage(60, 1, 1);
  EXPECT_NEAR(healthBar->fill_amount(), 0.0f, 1e-5f);
  EXPECT_EQ(LevelEndLatch::of(world).outcome(), LevelEndLatch::Outcome::Lost);
  EXPECT_TRUE(controller->isDead);
  EXPECT_FALSE(Constants::enableControls);
  EXPECT_EQ(hero.animator->get_integer("State"), 2);
  EXPECT_FALSE(hero.animator->get_bool("Attacking"));
  EXPECT_TRUE(hero.animator->apply_root_motion());
  EXPECT_TRUE(hero.capsule->enabled()) << "exactly 0 keeps the colliders";
  EXPECT_EQ(audio().play_count("death"), 1);
  // The hero's death is the HUD's business: no guard or bystander events.
  EXPECT_EQ(hero.deaths, 0);
  EXPECT_EQ(hero.hits, 0);
}

// The third argument picks the sound: 1 plays the hit clip, 0 plays the source on the object
// tagged "Scream".
TEST_F(HealthTest, HeroHitSoundComesFromTheClipOrTheScreamSource) {
  Character& hero = spawn("Fireman", 100);
  auto* scream = make("Scream");
  scream->set_tag("Scream");
  auto* screamSource = scream->add<engine::AudioSource>();
  screamSource->play_on_awake = false;
  screamSource->clip = engine::make_clip("scream", 1.0f);
  frames(1);

  hero.hc->getHitWithDamage(5, 0, 1);
  EXPECT_EQ(audio().play_count("hit"), 1);
  EXPECT_EQ(audio().play_count("scream"), 0);

  hero.hc->getHitWithDamage(5, 0, 0);
  // No frame passes between the two calls, so the one second scream is still playing.
  hero.hc->getHitWithDamage(5, 0, 0);  // already screaming: not restarted
  EXPECT_EQ(audio().play_count("hit"), 1);
  EXPECT_EQ(audio().play_count("scream"), 1);
}

// The HUD is gone before the hero starts, so he never finds one. The hit is fatal on purpose,
// since death is the point where the HUD would be told.
TEST_F(HealthTest, MissingHudIsSkipped) {
  world.destroy(hudObject);
  frames(1);
  Character& hero = spawn("Fireman", 10);
  frames(1);
  hero.hc->getHitWithDamage(20, 0, 1);
  EXPECT_FLOAT_EQ(hero.hc->health, 0);
}

// --- guards ----------------------------------------------------------------------

TEST_F(HealthTest, GuardHitsCountOnceASecondAndOncePerSwing) {
  Character& g = spawn("EnemyTank", 100);
  frames(1);
  Constants::is_attacking = true;
  g.hc->getHitWithDamage(5, 1, 1);
  g.hc->getHitWithDamage(5, 1, 1);
  EXPECT_EQ(Constants::HitCount, 1);
  EXPECT_EQ(g.hc->hit_count, 1);
  EXPECT_EQ(g.hits, 2);

  Constants::is_attacking = false;  // the swing ends
  // The guard needs a frame with the flag down to see that the swing ended; lowering and raising
  // it within one frame would look like a single swing.
  frames(1);
  Constants::is_attacking = true;  // the next one
  g.hc->getHitWithDamage(5, 1, 1);
  EXPECT_EQ(g.hc->hit_count, 2);
  EXPECT_EQ(Constants::HitCount, 1) << "still inside the combo second";
  // Past the second opened by the first hit, so the next blow counts even though it belongs to the
  // same swing as the last.
  seconds(1.05);
  g.hc->getHitWithDamage(5, 1, 1);
  EXPECT_EQ(Constants::HitCount, 2);
}

// The hold lasts 1.12 s, so it is sampled at 1.0 s, still held, and at 1.2 s, released.
TEST_F(HealthTest, HitAnimationHoldsTheBrainFor112Seconds) {
  Character& g = spawn("EnemyTank", 100);
  frames(1);
  g.hc->getHitWithDamage(5, 1, 1);
  EXPECT_TRUE(g.ai->hudOverride);
  EXPECT_EQ(g.animator->times_triggered("GotHit"), 1);
  seconds(1.0);
  EXPECT_TRUE(g.ai->hudOverride);
  seconds(0.2);
  EXPECT_FALSE(g.ai->hudOverride);
}

// A guard killed before being alerted drops more, by a percentage with the fraction cut off.
struct DropRow {
  bool alerted;
  int dropValue;
  float percent;
  int expected;
};

TEST_F(HealthTest, UnalertedGuardRaisesItsDropByTheIntegerRule) {
  // 10 percent of 25 is 2.5, so 25 becomes 27; 10 percent of 9 is 0.9, so 9 gains nothing; 15
  // percent of 100 gives 115. The alerted guard keeps his 25.
  const DropRow rows[] = {
      {false, 25, 10, 27}, {true, 25, 10, 25}, {false, 9, 10, 9}, {false, 100, 15, 115}};
  for (const auto& row : rows) {
    SCOPED_TRACE(std::to_string(row.dropValue) + (row.alerted ? " alerted" : " unalerted"));
    count = 0;
    Character& g = spawn("EnemyTank", 10);
    frames(1);
    // This is a separate flag from isAlert, which the hit itself raises. It has to be set before
    // the blow, as the fatal hit reads it.
    g.ai->enemyAlert = row.alerted;
    g.hc->dropValue = row.dropValue;
    g.hc->dropIncPerc = row.percent;
    g.hc->getHitWithDamage(50, 1, 1);
    EXPECT_EQ(g.hc->dropValue, row.expected);
    world.destroy(g.root);
    frames(1);
  }
}

TEST_F(HealthTest, DeathLowersTheHeatCountOnlyForACountedGuard) {
  // The last row has a counted guard with the count already at 0, where the death must not take it
  // to -1.
  struct Row {
    bool inCircle;
    int before, after;
  } rows[] = {{true, 2, 1}, {false, 2, 2}, {true, 0, 0}};
  for (const auto& row : rows) {
    count = 0;
    Character& g = spawn("EnemyTank", 10);
    frames(1);
    Constants::EnemiesInRadius = row.before;
    g.hc->isInCircle = row.inCircle;
    g.hc->getHitWithDamage(20, 1, 1);
    EXPECT_EQ(Constants::EnemiesInRadius, row.after) << "in circle " << row.inCircle;
    // Cleared on death so that the same guard cannot be taken off the count twice.
    EXPECT_FALSE(g.hc->isInCircle);
    EXPECT_TRUE(g.hc->isEnemyDead);
    auto* sensor = g.root->transform().find("Cool Down Sensor");
    // The sensor script is disabled in spawn() and is still told of the death.
    EXPECT_TRUE(sensor->game_object().get<CoolDownEnemyScript>()->isDead);
    world.destroy(g.root);
    frames(1);
  }
}

TEST_F(HealthTest, GuardDeathStepsRunInTime) {
  Character& g = spawn("EnemyTank", 30);
  auto* stars = world.create("Stars", &g.root->transform());
  stars->set_active(false);
  auto* gunObj = world.create("Gun", &g.root->transform());
  auto* gunBox = gunObj->add<engine::BoxCollider>();
  g.hc->deathStars = stars;
  g.hc->gun = gunObj;
  frames(1);
  // Switched off after the start, so finding it enabled later can only be the work of the drop.
  gunBox->set_enabled(false);

  g.hc->getHitWithDamage(30, 1, 1);
  EXPECT_TRUE(g.hc->enemyDie);
  EXPECT_EQ(g.deaths, 1);
  // is_relive_enemy was left unset, so the event says he stays down, and for that reason his agent
  // is removed.
  EXPECT_FALSE(g.lastRelive);
  EXPECT_TRUE(g.animator->apply_root_motion());
  frames(1);
  EXPECT_EQ(g.root->get<engine::NavMeshAgent>(), nullptr)
      << "a body that stays down loses its agent";
  // About 1.07 s after the death: the stars are out, but the gun is still in his hand.
  seconds(1.05);
  EXPECT_TRUE(stars->active_self());
  EXPECT_EQ(gunObj->transform().parent(), &g.root->transform());
  seconds(1.0);
  EXPECT_EQ(gunObj->transform().parent(), nullptr) << "the gun falls free 2 s after death";
  EXPECT_TRUE(gunBox->enabled());
  EXPECT_EQ(audio().play_count("death"), 1);
}

// The guard dies in the first swing counted against him. That raises the critical shot count,
// shows the banner for about two seconds, and pays 10 with a floating label.
TEST_F(HealthTest, KillWithinTheFirstCountedSwingIsACriticalShot) {
  auto* cash = make("Cash");
  cash->set_tag("cash");
  cash->add<engine::TextMesh>();
  Character& g = spawn("EnemyTank", 20);
  frames(1);
  Constants::is_attacking = true;
  g.hc->getHitWithDamage(30, 1, 1);
  EXPECT_EQ(Constants::critical_shot_count, 1);
  EXPECT_TRUE(oldHud->CriticalShot->active_self());
  EXPECT_EQ(oldHud->cashPicked, 10);
  bool floating = false;
  // The label is a new root object of its own, so the tagged "cash" object is left out of the
  // search.
  for (auto* root : world.root_objects())
    if (root != cash)
      if (auto* text = root->get<engine::TextMesh>()) floating |= text->text == "Silver 10";
  EXPECT_TRUE(floating);
  seconds(2.1);
  EXPECT_FALSE(oldHud->CriticalShot->active_self());
}

// With no swing under way the hit is not counted on the guard, and a kill with hit_count at 0
// earns neither banner nor cash.
TEST_F(HealthTest, KillWithoutASwingGivesNoCriticalShot) {
  Character& g = spawn("EnemyTank", 20);
  frames(1);
  g.hc->getHitWithDamage(30, 0, 0);  // a trap
  EXPECT_EQ(g.hc->hit_count, 0);
  EXPECT_EQ(Constants::critical_shot_count, 0);
  EXPECT_EQ(oldHud->cashPicked, 0);
}

// --- bystanders --------------------------------------------------------------------

TEST_F(HealthTest, BystanderPathRaisesItsDeathOnceAndNeverTheGuardEvent) {
  Character& b = spawn("Civilian", 30);
  frames(1);
  b.hc->getHitWithDamageCivilians(10, 1, 1);
  // Ignored entirely: health goes from 30 to 20 and not to 10.
  b.hc->getHitWithDamageCivilians(10, 1, 1);  // inside the 1.5 s lock
  EXPECT_FLOAT_EQ(b.hc->health, 20);
  EXPECT_EQ(b.hits, 0) << "this path raises no onHit";
  // Just past the 1.5 s lock, so the next hit lands and its 25 is more than the 20 left.
  seconds(1.6);
  b.hc->getHitWithDamageCivilians(25, 1, 1);
  EXPECT_FLOAT_EQ(b.hc->health, 0);
  EXPECT_EQ(b.civilianDeaths, 1);
  EXPECT_EQ(b.deaths, 0);

  // Revived and killed again, the bystander does not report a second death.
  b.hc->start_routine(b.hc->ReBirth());
  seconds(2.1);
  EXPECT_FLOAT_EQ(b.hc->health, 100);
  seconds(1.6);
  // Enough to kill him from 100. His health falls again, but the event count stays at 1.
  b.hc->getHitWithDamageCivilians(200, 1, 1);
  EXPECT_FLOAT_EQ(b.hc->health, 0);
  EXPECT_EQ(b.civilianDeaths, 1);
  EXPECT_EQ(b.deaths, 0);
}

// Both flags stop this path at its start: no health lost, no death type recorded and no lock
// begun. That differs from getHitWithDamage, where an immune character still records the type.
TEST_F(HealthTest, FrozenOrImmuneBystanderIgnoresTheBystanderPath) {
  Character& b = spawn("Civilian", 30);
  frames(1);
  b.hc->freezeMe = true;
  b.hc->getHitWithDamageCivilians(10, 2, 1);
  b.hc->freezeMe = false;
  b.hc->noEffect = true;
  b.hc->getHitWithDamageCivilians(10, 2, 1);
  EXPECT_FLOAT_EQ(b.hc->health, 30);
  EXPECT_EQ(b.hc->DeathType, 0);
  EXPECT_FALSE(b.hc->civilianLock);
}

TEST_F(HealthTest, DyingBystanderShowsItsSplatter) {
  Character& b = spawn("Civilian", 10);
  auto* splatter = world.create("Splatter");
  // Watches the splatter after its recycling, when the raw pointer may no longer be used.
  engine::Ref<engine::GameObject> splatterRef = splatter;
  splatter->set_active(false);  // as the template keeps it
  auto* script = splatter->add<BloodSplatterTavrik>();
  script->recycleTime = 3;
  b.hc->BloodSplatter = script;
  frames(1);
  b.hc->getHitWithDamage(20, 1, 1);
  EXPECT_TRUE(splatter->active_self());
  EXPECT_EQ(b.deaths, 1);
  EXPECT_EQ(b.civilianDeaths, 0);
  seconds(3.1);
  EXPECT_TRUE(!splatterRef || splatterRef->is_destroying());
}

// --- revival ---------------------------------------------------------------------------

TEST_F(HealthTest, RevivalStandsTheGuardUpWithAFullHundred) {
  Character& g = spawn("EnemyTank", 40);
  // Set before the blow, because it decides both the flag sent with onDeath and whether the agent
  // is kept.
  g.hc->is_relive_enemy = true;
  // A second collider on the root, to show that revival switches on more than the capsule.
  auto* ownBox = g.root->add<engine::BoxCollider>();
  auto* sight = world.create("LineOfSight", &g.root->transform());
  g.ai->lineofsight = sight;
  frames(1);
  // 100 against 40 goes below zero. An exact 40 would have left the colliders on and given revival
  // nothing to restore.
  g.hc->getHitWithDamage(100, 1, 1);
  ASSERT_EQ(g.deaths, 1);
  EXPECT_TRUE(g.lastRelive);
  ASSERT_FALSE(g.capsule->enabled());
  auto* agent = g.root->get<engine::NavMeshAgent>();
  ASSERT_NE(agent, nullptr) << "a guard that comes back keeps its agent";
  // No kill hub is present here, so the test sets the sight and animator values itself to make
  // their reset visible.
  sight->set_active(false);
  g.animator->set_integer("State", 2);
  g.animator->set_integer("DeathType", 1);

  // The routine runs up to its first wait at once, so the animator is already reset and triggered
  // before any frame passes.
  g.hc->start_routine(g.hc->ReBirth());
  EXPECT_EQ(g.animator->get_integer("State"), 0);
  EXPECT_EQ(g.animator->get_integer("DeathType"), 0);
  EXPECT_EQ(g.animator->times_triggered("rebirth"), 1);
  EXPECT_EQ(g.animator->times_triggered("alive"), 1);
  seconds(1.9);
  EXPECT_FLOAT_EQ(g.hc->health, 0);
  seconds(0.2);
  EXPECT_FLOAT_EQ(g.hc->health, 100);
  // The total keeps the 40 taken at start, although health itself comes back as 100.
  EXPECT_FLOAT_EQ(g.hc->totalHealth, 40);
  EXPECT_EQ(g.bar->transform().local_scale(), Vec3::one());
  EXPECT_TRUE(ownBox->enabled());
  EXPECT_TRUE(g.capsule->enabled());
  EXPECT_TRUE(g.ai->enabled());
  // The fatal hit had alerted him; he comes back calm.
  EXPECT_FALSE(g.ai->isAlert);
  EXPECT_TRUE(sight->active_self());
  EXPECT_TRUE(agent->enabled());
  EXPECT_FALSE(g.childBox->enabled()) << "children's colliders stay off";
  EXPECT_TRUE(g.hc->isEnemyDead) << "revival does not clear the death flags";

  // The revived guard can be wounded again despite isEnemyDead. This is his first onHit, because
  // the earlier blow was fatal and raised onDeath instead.
  g.hc->getHitWithDamage(30, 1, 1);
  EXPECT_FLOAT_EQ(g.hc->health, 70);
  EXPECT_EQ(g.hits, 1);
}

}  // namespace
