// The twin-stick gun in "ArmsYard": its fire interval for the hero's stick
// and a firing guard's attack passes, what a bullet does to what it touches,
// swept bullets against a thin wall and a guard, and the pools that keep the
// number of live objects flat.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "combat/bullet_controller.h"
#include "engine/animation/animator.h"
#include "engine/physics/rigidbody.h"
#include "tests/combat/arms_yard_fixture.h"

namespace {

using engine::Vec3;
using vtest::ArmsYardTest;

class Guns : public ArmsYardTest {
 protected:
  void SetUp() override {
    ArmsYardTest::SetUp();
    load();
  }
  // The frames (counted from the call) in which `gun` shot.
  std::vector<int> shotFrames(FireController& gun, int frames, const std::function<void()>& each) {
    std::vector<int> out;
    for (int f = 0; f < frames; ++f) {
      each();
      if (gun.gunReload == 0) out.push_back(f);
    }
    return out;
  }
};

TEST_F(Guns, HeldStickShootsEveryFifthFrameAndAfterAPauseAtOnce) {
  clearGuards();
  // 60 frames a second and 0.07 s between shots: the fifth frame (0.083 s) is the first allowed.
  std::vector<int> shots = shotFrames(*heroGun, 61, [&] { fire(0, 1); });
  ASSERT_GE(shots.size(), 12u);
  EXPECT_EQ(shots.front(), 0) << "the first frame of a press shoots";
  for (std::size_t i = 1; i < shots.size(); ++i) EXPECT_EQ(shots[i] - shots[i - 1], 5) << i;

  // Let go for 5 frames (more than 0.07 s): the next press shoots in its first frame.
  releaseFire(5);
  fire(0, 1);
  EXPECT_EQ(heroGun->gunReload, 0);
  // Let go for 3 frames only: the press waits for the interval.
  releaseFire(3);
  fire(0, 1);
  EXPECT_GT(heroGun->gunReload, 0);
}

TEST_F(Guns, FiringGuardShootsAtEveryAttackPassPastTheInterval) {
  clearGuards();
  engine::GameObject* gunner = named("Gunner");
  put(*gunner, {0, 0, 6});
  gunner->transform().set_rotation(engine::Quat::euler({0, 180, 0}));
  auto* brain = gunner->get<AIController>();
  FireController* gun = brain->fireController.get();
  ASSERT_NE(gun, nullptr);
  brain->set_enabled(true);
  auto* anim = gunner->get<engine::Animator>();
  HealthController* heroHealth = hero->get<HealthController>();

  int passes = 0, shotsAfterInterval = 0, missed = 0;
  double lastShot = -1;
  int seen = anim->times_triggered("TriggerAttack2");
  for (int f = 0; f < 60 * 30; ++f) {
    heroHealth->health = 100;  // kept alive: only the gun's rhythm is under test
    frames(1);
    int now = anim->times_triggered("TriggerAttack2");
    if (now == seen) continue;
    seen = now;
    ++passes;
    bool due = lastShot < 0 || world.time().time() - lastShot >= 0.07 + 1e-6;
    bool shot = gun->gunReload == 0;
    if (due) (shot ? shotsAfterInterval : missed) += 1;
    if (shot) lastShot = world.time().time();
  }
  ASSERT_GE(passes, 10) << "the gunner never attacked";
  EXPECT_EQ(missed, 0) << "an attack pass past the interval did not shoot";
  EXPECT_GE(shotsAfterInterval, 10);
}

TEST_F(Guns, BulletOnAGuardHurtsHimWithTheGunsDamage) {
  clearGuards();
  engine::GameObject* guard = named("GuardA");
  put(*guard, {0.3f, 0, 4});
  frames(1);
  auto* anim = guard->get<engine::Animator>();
  ASSERT_EQ(heroGun->damage, 20);
  shoot(0, 1);
  ASSERT_TRUE(until([&] { return health("GuardA")->health < 100; }, 1));
  EXPECT_EQ(health("GuardA")->health, 80);
  EXPECT_EQ(anim->times_triggered("hitReaction"), 1);
  EXPECT_EQ(live("BloodSplat"), 1);
  EXPECT_EQ(live("Bullet"), 0) << "the bullet goes back at its first contact";
  seconds(1.1);
  EXPECT_EQ(live("BloodSplat"), 0) << "the splat returns to its pool";
  EXPECT_EQ(health("GuardA")->health, 80);
}

TEST_F(Guns, BulletOnAnOfficeWorkerGoesThroughTheBystanderHit) {
  clearGuards();
  engine::GameObject* worker = named("Worker");
  put(*worker, {0.3f, 0, 4});
  HealthController* h = health("Worker");
  h->health = 15;
  frames(1);
  shoot(0, 1);
  ASSERT_TRUE(until([&] { return h->health <= 0; }, 1));
  EXPECT_TRUE(h->isCallGiven) << "the bystander hit raises the bystander's death";
  EXPECT_EQ(live("BloodSplat"), 0) << "only guards and the hero bleed";
}

struct ImpactCase {
  const char* name;
  Vec3 heroAt;  // the gun is 0.3 to his right
  bool marks;   // a wall or a door may take a mark; a guard never
};

class Impacts : public Guns, public ::testing::WithParamInterface<ImpactCase> {};

TEST_P(Impacts, HalfTheWallAndDoorHitsLeaveAMark) {
  clearGuards();
  const ImpactCase& c = GetParam();
  if (!c.marks) {
    put(*named("GuardA"), {0.3f, 0, 4});
    health("GuardA")->health = 100000;
  }
  put(*hero, c.heroAt);
  frames(2);
  // A roll of 0 to 14 out of 0 to 29 marks the surface: about half of 40 hits.
  const int shots = 40;
  int marks = 0;
  for (int shot = 0; shot < shots; ++shot) {
    fire(0, 1);
    releaseFire(1);
    ASSERT_TRUE(until([&] { return live("Bullet") == 0; }, 1)) << "shot " << shot;
    const int now_marked = live("BulletImpact");
    ASSERT_LE(now_marked, 1) << "one hit, one roll";
    marks += now_marked;
    seconds(2.1);  // every mark gone before the next shot
    ASSERT_EQ(live("BulletImpact"), 0);
  }
  if (c.marks) {
    EXPECT_GE(marks, shots / 4);
    EXPECT_LE(marks, shots * 3 / 4);
  } else {
    EXPECT_EQ(marks, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Surfaces, Impacts,
                         ::testing::Values(ImpactCase{"Wall", {-6.3f, 0, 2}, true},
                                           ImpactCase{"Door", {5.7f, 0, 2}, true},
                                           ImpactCase{"Guard", {0, 0, 0}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Guns, GuardsBulletsHurtGuardsToo) {
  clearGuards();
  engine::GameObject* gunner = named("Gunner");
  put(*gunner, {0, 0, 12});
  gunner->transform().set_rotation(engine::Quat::euler({0, 180, 0}));
  // His gun sits 0.25 to his right, which facing -z is -x.
  put(*named("GuardB"), {-0.25f, 0, 8});
  frames(2);
  FireController* gun = gunner->get<AIController>()->fireController.get();
  gun->fireBullets();
  ASSERT_TRUE(until([&] { return health("GuardB")->health < 100; }, 1));
  EXPECT_EQ(health("GuardB")->health, 100 - gun->damage);
  EXPECT_EQ(hero->get<HealthController>()->health, 100) << "the guard took the bullet";
}

// A round weighs next to nothing beside the man it hits: the gunner's rounds
// hurt the hero but never push him about.
TEST_F(Guns, RoundsHurtTheHeroWithoutShovingHim) {
  clearGuards();
  engine::GameObject* gunner = named("Gunner");
  FireController* gun = gunner->get<AIController>()->fireController.get();
  // His gun sits 0.25 to his right: standing there, he shoots the hero's middle.
  put(*gunner, {0.25f, 0, 6});
  gunner->transform().set_rotation(engine::Quat::euler({0, 180, 0}));
  frames(2);
  HealthController* heroHealth = hero->get<HealthController>();
  auto* body = hero->get<engine::Rigidbody>();
  const Vec3 from = hero->transform().position();
  int hits = 0;
  for (int shot = 0; shot < 5; ++shot) {
    const float before = heroHealth->health;
    gun->fireBullets();
    ASSERT_TRUE(until([&] { return heroHealth->health < before; }, 1)) << "shot " << shot;
    ++hits;
    seconds(0.1);
  }
  EXPECT_EQ(heroHealth->health, 100 - hits * gun->damage);
  EXPECT_LT(body->velocity().length(), 0.1f);
  Vec3 moved = hero->transform().position() - from;
  moved.y = 0;
  EXPECT_LT(moved.length(), 0.05f);
}

TEST_F(Guns, HerosBulletsNeverTouchHim) {
  clearGuards();
  HealthController* h = hero->get<HealthController>();
  const Vec3 sticks[] = {{0, 1, 0},  {1, 1, 0},   {1, 0, 0},  {1, -1, 0},
                         {0, -1, 0}, {-1, -1, 0}, {-1, 0, 0}, {-1, 1, 0}};
  for (const Vec3& s : sticks) {
    fire(s.x, s.y, 1);
    engine::Vec3 muzzle = heroGun->transform().position() - hero->transform().position();
    EXPECT_GT(std::sqrt(muzzle.x * muzzle.x + muzzle.z * muzzle.z), 0.4f + 0.05f)
        << "the muzzle lies outside his capsule";
    releaseFire(6);
  }
  seconds(1.5);
  EXPECT_EQ(h->health, 100);
}

struct SweptCase {
  const char* name;
  bool guard;
};

class FastBullets : public Guns, public ::testing::WithParamInterface<SweptCase> {};

TEST_P(FastBullets, AtAHundredNonePassesAThinWallOrAGuard) {
  clearGuards();
  heroGun->bulletSpeed = 100;
  float stopZ = 0;
  HealthController* guardHealth = health("GuardA");
  if (GetParam().guard) {
    put(*named("GuardA"), {0.3f, 0, 4});
    guardHealth->health = 10000;
    stopZ = 4.45f;
  } else {
    put(*hero, {-6.3f, 0, 2});
    stopZ = 8.1f;
  }
  frames(2);
  const int shots = 10;
  for (int i = 0; i < shots * 5; ++i) {
    fire(0, 1);
    for (engine::GameObject* g : world.root_objects()) {
      if (g->name() == "Bullet" && g->active_in_hierarchy()) {
        ASSERT_LT(g->transform().position().z, stopZ) << "frame " << i;
      }
    }
  }
  releaseFire(30);
  if (GetParam().guard) {
    EXPECT_EQ(guardHealth->health, 10000 - shots * 20);
  }
}

INSTANTIATE_TEST_SUITE_P(Targets, FastBullets,
                         ::testing::Values(SweptCase{"ThinWall", false}, SweptCase{"Guard", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Guns, AReusedBulletLivesItsFullSecond) {
  clearGuards();
  // The first bullet dies early on the thin wall; its copy is the next one handed out.
  put(*hero, {-6.3f, 0, 6});
  frames(2);
  shoot(0, 1);
  ASSERT_TRUE(until([&] { return live("Bullet") == 0; }, 0.5));
  engine::GameObject* first = heroGun->bulletPrefab.get();
  seconds(0.3);
  // The next one flies into open yard: 20 m in its second, clear of every wall.
  heroGun->bulletSpeed = 20;
  put(*hero, {0, 0, -10});
  frames(2);
  shoot(0, 1);
  ASSERT_EQ(heroGun->bulletPrefab.get(), first) << "the pool handed back the same copy";
  const double fired = now();
  engine::Vec3 last;
  ASSERT_TRUE(until(
      [&] {
        if (live("Bullet") == 0) return true;
        last = first->transform().position();
        return false;
      },
      2));
  EXPECT_NEAR(now() - fired, BulletController::kLifeTime, 0.04) << last.x << " " << last.z;
}

TEST_F(Guns, ManyFiringGuardsKeepTheLiveObjectsFlat) {
  clearGuards();
  engine::GameObject* tmpl = named("Gunner");
  HealthController* heroHealth = hero->get<HealthController>();
  std::vector<AIController*> brains;
  for (int i = 0; i < 50; ++i) {
    float a = static_cast<float>(i) * 360.0f / 50;
    Vec3 at{std::sin(a * 3.14159f / 180) * 6.5f, 0, std::cos(a * 3.14159f / 180) * 6.5f};
    engine::GameObject* g = world.instantiate(*tmpl, at, engine::Quat::euler({0, a + 180, 0}));
    g->get<HealthController>()->health = 1e9f;
    brains.push_back(g->get<AIController>());
  }
  for (AIController* b : brains) b->set_enabled(true);
  float lowest = 100;
  auto run = [&](double s) {
    for (int f = 0; f < static_cast<int>(s * 60); ++f) {
      heroHealth->health = 100;
      frames(1);
      lowest = std::min(lowest, heroHealth->health);
    }
  };
  run(10);
  // The pools grow to the busiest moment so far and then barely: a copy that
  // never went back (or a new one per shot) would add thousands a minute.
  const std::size_t settled = world.object_count();
  // Ten minutes of a crowd that never stops shooting; three under the
  // sanitizers, whose build runs many times slower, which is still long past
  // the moment the pools reach their size.
#if defined(__SANITIZE_ADDRESS__)
  constexpr int kMinutes = 3;
#else
  constexpr int kMinutes = 10;
#endif
  for (int minute = 0; minute < kMinutes; ++minute) {
    lowest = 100;
    run(60);
    EXPECT_LE(world.object_count(), settled + settled / 10) << "minute " << minute;
    EXPECT_LT(lowest, 100) << "the gunners kept shooting in minute " << minute;
  }
}

}  // namespace
