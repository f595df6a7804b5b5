// Pooled bullets and explosions, the pointer-aimed turret, the aim marker's
// lock, and the walker's chase and clips.
#include <gtest/gtest.h>

#include <cmath>

#include "core/object_pool.h"
#include "engine/animation/legacy_animation.h"
#include "engine/input/input_driver.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "modes/tank/bullet.h"
#include "modes/tank/explosion.h"
#include "modes/tank/turret.h"
#include "modes/tank/turret_aim_script.h"
#include "modes/tank/zombie.h"
#include "tests/modes/tank/tank_fixture.h"

namespace {

using engine::GameObject;
using engine::Vec3;

// Fires pooled shells, pooled explosions, a pointer-aimed turret and an aim marker in a bare world
// that the cases fill themselves, and follows a walker's clips. SetUp registers two templates with
// the object pool and points the shell's bullet at the blast, so a shot that ends leaves an
// explosion. Cases set fields on the templates first and spawn afterwards, because the spawned
// object takes its values from the template. Time then advances by frames or seconds before the
// results are read. The walker's chase needs the real level and has its own fixture below.
class Projectiles : public vtest::CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    // The locked ship is static state shared by the whole process, so a lock left by an earlier
    // case has to be cleared before this world starts.
    TurretAimScript::resetStatics();
    blast = world.create_template("Blast");
    explosion = blast->add<Explosion>();
    shell = world.create_template("Shell");
    bullet = shell->add<Bullet>();
    bullet->explosionPrefab = blast;
    bullet->shootSpeed = 10;
    ObjectPool::CreatePool(*shell);
    ObjectPool::CreatePool(*blast);
  }
  GameObject* spawn(Vec3 at, engine::Quat facing = engine::Quat::identity()) {
    return ObjectPool::Spawn(*shell, at, facing);
  }
  // Exact counts in the cases depend on this search finding live explosions and leaving out the
  // template and those waiting in the pool.
  int live_explosions() { return static_cast<int>(world.find_objects_of_type<Explosion>().size()); }

  GameObject *blast = nullptr, *shell = nullptr;
  // These belong to the templates, not to a shot in flight. A spawned shot is reached through its
  // own get<Bullet>().
  Explosion* explosion = nullptr;
  Bullet* bullet = nullptr;
};

TEST_F(Projectiles, AStraightShotOfNoLengthExplodesOnItsFirstStep) {
  // With nothing to travel, fire() itself has to end the shot: no frame runs between the call and
  // the checks.
  bullet->shootDistance = 0;
  GameObject* shot = spawn({1, 1, 1});
  shot->get<Bullet>()->fire();
  EXPECT_FALSE(shot->active_self());
  // The spent shell is waiting in its pool again, not destroyed.
  EXPECT_EQ(ObjectPool::Count(*shell), 1);
  EXPECT_EQ(live_explosions(), 1);
}

TEST_F(Projectiles, AStraightShotFliesItsDistanceThenLeavesAnExplosionWhereItStopped) {
  // At speed 10 a distance of 5 takes 0.5 s. After 0.3 s the shot should be near z = 3 and still
  // active, and it should stop near z = 5. The tolerance of 0.2 allows for movement in whole
  // frames.
  bullet->shootDistance = 5;
  GameObject* shot = spawn({0, 1, 0});
  shot->get<Bullet>()->fire();
  seconds(0.3);
  EXPECT_TRUE(shot->active_self());
  EXPECT_NEAR(shot->transform().position().z, 3, 0.2f);
  ASSERT_TRUE(until([&] { return !shot->active_self(); }, 1));
  auto all = world.find_objects_of_type<Explosion>();
  ASSERT_EQ(all.size(), 1u);
  EXPECT_NEAR(all[0]->transform().position().z, 5, 0.2f);
}

TEST_F(Projectiles, AShotStrikesAUnitInItsWayAndHurtsIt) {
  bullet->shootDistance = 50;
  bullet->damage = 30;
  GameObject* unit = make("Unit");
  unit->set_tag("LandTurret");
  unit->transform().set_position({0, 1, 10});
  // A box of side 2 centred at z = 10 has its near face at z = 9, which the shot reaches after
  // about 0.9 s, far short of its 50 units. Running out of distance therefore can't be what ends
  // it.
  unit->add<engine::BoxCollider>()->size = {2, 2, 2};
  auto* health = unit->add<HealthController>();
  health->health = 100;
  GameObject* shot = spawn({0, 1, 0});
  shot->get<Bullet>()->onSpawn(true, 30);
  shot->get<Bullet>()->fire();
  ASSERT_TRUE(until([&] { return !shot->active_self(); }, 2));
  // 100 - 30 = 70, so the hit counts once although contact may last more than one step.
  EXPECT_FLOAT_EQ(health->health, 70);
  EXPECT_EQ(live_explosions(), 1);
}

TEST_F(Projectiles, AnExplosionOfNoDurationGoesBackAtFullSize) {
  explosion->duration = 0;
  GameObject* e = ObjectPool::Spawn(*blast, {0, 0, 0});
  frames(1);
  EXPECT_FALSE(e->active_self());
  // The scale is back at one when the blast is returned, so its next use doesn't inherit a
  // shrunken size.
  EXPECT_EQ(e->transform().local_scale(), Vec3::one());
  EXPECT_EQ(ObjectPool::Count(*blast), 1);
}

TEST_F(Projectiles, AnExplosionShrinksAlongItsCurve) {
  explosion->duration = 1;
  // A straight line from 0 to 1 over one second reads 0.5 at half a second, which is the scale
  // expected there.
  explosion->animationCurve = engine::AnimationCurve::linear(0, 0, 1, 1);
  GameObject* e = ObjectPool::Spawn(*blast, {0, 0, 0});
  seconds(0.5);
  EXPECT_NEAR(e->transform().local_scale().x, 0.5f, 0.03f);
  ASSERT_TRUE(until([&] { return !e->active_self(); }, 1));
}

TEST_F(Projectiles, AHomingShotFliesStraightForTwoThirdsOfASecondThenTurns) {
  GameObject* target = make("Target");
  // The target stands well to the side, so any homing shows up as a sideways part in the shot's
  // forward vector, which starts at zero.
  target->transform().set_position({20, 0, 5});
  GameObject* shot = spawn({0, 0, 0});
  shot->get<Bullet>()->startFollowShot(target, 15, 0);
  // The two checks lie on either side of two thirds of a second: at 0.6 s the heading is
  // untouched, at 0.8 s it has begun to swing towards +x.
  seconds(0.6);
  EXPECT_NEAR(shot->transform().forward().x, 0, 1e-5f);
  seconds(0.2);
  EXPECT_GT(shot->transform().forward().x, 0.1f);
  // A target back in its pool is gone: the shot goes back too, not on for ever.
  target->set_active(false);
  frames(2);
  EXPECT_FALSE(shot->active_self());
}

TEST_F(Projectiles, ThePointerTurretNeitherTurnsNorFiresAtARayAboveTheHorizon) {
  GameObject* cam = make("Camera");
  cam->set_tag("MainCamera");
  cam->add<engine::Camera>();
  // The camera is level and five units up, so a pointer above the middle of the screen gives a ray
  // that climbs and can't meet the ground, while one below the middle does.
  cam->transform().set_position({0, 5, -10});
  GameObject* base = make("Turret");
  auto* turret = base->add<Turret>();
  turret->bulletPrefab = shell;
  // A long range keeps the shell in flight, so that it can still be counted a frame after firing.
  bullet->shootDistance = 100;
  frames(1);
  auto& hands = world.service<engine::InputDriver>();
  engine::Quat facing = base->transform().rotation();
  hands.mouse_down(0, {960, 1000});  // high on the screen: the ray climbs
  frames(1);
  EXPECT_EQ(base->transform().rotation(), facing);
  EXPECT_TRUE(world.find_objects_of_type<Bullet>().empty());
  // The button is released for a frame so that the next press counts as a new one.
  hands.mouse_up(0, {960, 1000});
  frames(1);
  hands.mouse_down(0, {1800, 100});  // low and right: the ground in front
  frames(1);
  EXPECT_NE(base->transform().rotation(), facing);
  EXPECT_EQ(world.find_objects_of_type<Bullet>().size(), 1u);
}

TEST_F(Projectiles, TheAimMarkerLocksOnlyOntoUnitsAndLetsGoAFifthOfASecondAfterTheLastHit) {
  GameObject* cam = make("Camera");
  cam->set_tag("MainCamera");
  cam->add<engine::Camera>();
  GameObject* marker = make("AimSprite");
  GameObject* gun = make("Turret");
  auto* aim = gun->add<TurretAimScript>();
  aim->AimSprite = marker;
  GameObject* crate = make("Crate");
  // Straight ahead of the gun, which sits at the origin facing +z. The crate is in the line of aim
  // from the start, and only its tag changes between the two halves of the case.
  crate->transform().set_position({0, 0, 30});
  crate->add<engine::BoxCollider>()->size = {2, 2, 2};
  frames(3);
  EXPECT_FALSE(aim->isTargeted);
  // x = -200 is where the marker is parked while nothing is locked.
  EXPECT_EQ(marker->transform().local_position(), (Vec3{-200, 0, 0}));
  crate->set_tag("LandTurret");
  frames(1);
  EXPECT_TRUE(aim->isTargeted);
  EXPECT_EQ(TurretAimScript::getTargettedShip(), crate);
  EXPECT_NE(marker->transform().local_position().x, -200);
  // An inactive crate can no longer be hit, which starts the countdown: the lock still holds after
  // 0.15 s and is gone after 0.25 s, on either side of the 0.2 s limit.
  crate->set_active(false);
  seconds(0.15);
  EXPECT_TRUE(aim->isTargeted);
  seconds(0.1);
  EXPECT_FALSE(aim->isTargeted);
  EXPECT_EQ(TurretAimScript::getTargettedShip(), nullptr);
  EXPECT_EQ(marker->transform().local_position(), (Vec3{-200, 0, 0}));
}

TEST_F(Projectiles, AHitWhileTheFirstHitClipPlaysTakesTheSecond) {
  GameObject* g = make("Walker");
  auto* clips = g->add<engine::LegacyAnimation>();
  // Each clip lasts one second, so the first hit clip is still playing when the second hit arrives
  // three frames later.
  for (const char* name : {"walk", "hit1", "hit2", "attack1", "attack2"}) clips->add_clip(name, 1);
  auto* handler = g->add<ZombieAnimationHandler>();
  frames(1);
  handler->playAnimation(ZombieAnimationHandler::AnimState::Hit);
  frames(3);
  EXPECT_TRUE(clips->is_playing("hit1"));
  handler->playAnimation(ZombieAnimationHandler::AnimState::Hit);
  frames(3);
  EXPECT_TRUE(clips->is_playing("hit2"));
  EXPECT_EQ(handler->currAnim, 3);
}

class WalkerChase : public vtest::TankLevelTest {};

TEST_F(WalkerChase, TheWalkerAttacksWithinTwoUnitsAndWalksAgainOnceTheVehiclePullsAway) {
  load();
  GameObject* walker = world.find("Walker1");
  auto* z = walker->get<Zombie>();
  auto* clips = walker->get<engine::LegacyAnimation>();
  // Accepts a walk clip that is already playing or one that starts within a second of loading.
  EXPECT_TRUE(clips->is_playing("walk") || until([&] { return clips->is_playing("walk"); }, 1));
  // Bring the vehicle close to the walker.
  ship()->transform().set_position(walker->transform().position() + Vec3{0, 1.6f, 3.5f});
  // The vehicle was put 3.5 units off, outside the attack range of two, so the walker has to cover
  // the rest on foot before the flag is set.
  bool reached = until([&] { return z->isReached; }, 10);
  ASSERT_TRUE(reached) << "walker at " << engine::to_string(walker->transform().position())
                       << ", vehicle at " << engine::to_string(ship()->transform().position())
                       << ", remaining " << z->navAgent->remaining_distance();
  EXPECT_LE(z->navAgent->remaining_distance(), 2);
  // The clip is read some frames after the flag, to give the animation time to change over. Either
  // attack clip will do.
  frames(8);
  EXPECT_TRUE(clips->is_playing("attack1") || clips->is_playing("attack2"));
  ship()->transform().set_position({0, 1.6f, -30});
  ASSERT_TRUE(until([&] { return !z->isReached; }, 2));
  frames(12);
  EXPECT_TRUE(clips->is_playing("walk"));
}

}  // namespace
