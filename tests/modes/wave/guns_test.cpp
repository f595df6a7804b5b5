// Guns in "WaveLevel": the gunner's cannon fired straight along its muzzle, a
// computer's cannon firing on its own at the gunner until it is stopped, and
// an enemy ship's gun.
#include <gtest/gtest.h>

#include "core/preference_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input_driver.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/world.h"
#include "modes/wave/canon.h"
#include "modes/wave/enemy_script_old.h"
#include "modes/wave/lmc.h"
#include "modes/wave/ship_fire_script.h"
#include "tests/modes/wave/wave_fixture.h"

namespace {

// Fires three kinds of gun and judges them by what they hit: a soldier's health for the player's
// cannon, the gunner's hit flag for a computer's cannon and a ship's gun. Guns built here get
// their fields before their first frame, and those that must wake with the fields set are created
// on an inactive object. Waits between firing and counting let bullets in flight land, so that one
// phase does not spill into the next.
class WaveGuns : public vtest::WaveLevelTest {
 protected:
  Canon* cannon() { return gunner()->game_object().get<Canon>(); }
  // Steps `s` seconds and counts the hits that raise the gunner's hit flag.
  int hits_in(double s) {
    // Counts the times the flag goes up. It holds for a tenth of a second after a hit, so hits
    // closer together than that merge into one, while shots 0.25 s apart are told apart.
    int hits = 0;
    bool was = gunner()->isHitSpriteAnimating;
    for (int f = 0; f < static_cast<int>(s * 60); ++f) {
      frames(1);
      hits += gunner()->isHitSpriteAnimating && !was;
      was = gunner()->isHitSpriteAnimating;
    }
    return hits;
  }
};

TEST_F(WaveGuns, AStraightShotFliesAlongTheMuzzleAndHurtsOnlyWhatIsInFront) {
  struct Case {
    float turned;  // degrees the muzzle is turned away from the soldier
    bool hurt;
  };
  for (Case c : {Case{0, true}, Case{90, false}}) {
    SCOPED_TRACE(c.turned);
    // Saved before the wave is set up, so that the gun has the 7 by the time it is checked.
    PreferenceManager::setAirGunAttack(Constants::currentSelectedGunAttack, 7);
    hold_the_wave();
    Canon* gun = cannon();
    EXPECT_EQ(gun->mBulletDamage, 7) << "the saved attack of the selected gun";
    gun->mBulletPattern = Constants::Bullet_Pattern::STRAIGHT;
    EnemyScript_old* soldier = spawner()->spawn(LMC::SOLDIER, 50);
    ASSERT_TRUE(soldier);
    // Firing, path finding and routines are all stopped so that nothing moves the soldier from the
    // spot 15 in front of the muzzle while the bullet flies.
    soldier->stopFiring();
    soldier->game_object().get<engine::NavMeshAgent>()->set_enabled(false);
    soldier->stop_all_routines();
    soldier->transform().set_position({0, 0, 15});
    gun->BulletTransform->transform().set_euler_angles({0, c.turned, 0});
    gunner()->showGuns();  // the fire button comes with the HUD
    frames(1);
    world.service<engine::InputDriver>().press_ui_button("WaveFireButton");
    seconds(2);
    // One press is one hit of 7: 50 - 7 = 43. With the muzzle turned 90 degrees the bullet passes
    // him by and he keeps all 50.
    EXPECT_EQ(soldier->myData.health, c.hurt ? 43 : 50);
  }
}

TEST_F(WaveGuns, AGunWhoseObjectIsOffFiresNothing) {
  hold_the_wave();
  Canon* gun = cannon();
  EnemyScript_old* soldier = spawner()->spawn(LMC::SOLDIER, 50);
  gun->game_object().set_active(false);
  gun->Fire();
  gun->game_object().set_active(true);
  // Time enough for a bullet to arrive if one had been fired; the shot after it shows that the
  // same gun and target do work.
  seconds(4);
  EXPECT_EQ(soldier->myData.health, 50);
  gun->Fire();
  ASSERT_TRUE(until([&] { return soldier->myData.health < 50; }, 5)) << "on again it hits";
}

TEST_F(WaveGuns, TheTriggerKeepsTheGunFiringUntilItIsLetGo) {
  hold_the_wave();
  Canon* gun = cannon();
  EXPECT_FALSE(gun->isFiring) << "the scene's gun starts with the trigger off";
  gun->triggerOn();
  EXPECT_TRUE(gun->isFiring);
  gun->Fire();
  EXPECT_TRUE(gun->isFiring) << "held through a shot";
  // Letting go only clears the trigger; isFiring follows at the next Fire, which is why the flag
  // is read on both sides of that call.
  gun->triggerOff();
  EXPECT_TRUE(gun->isFiring) << "until the next shot";
  gun->Fire();
  EXPECT_FALSE(gun->isFiring);

  engine::GameObject* other = world.create("HeldGun");
  // Off while the trigger is set, so the gun finds it on when it wakes.
  other->set_active(false);
  auto* held = other->add<Canon>();
  held->isTriggerOn = true;
  other->set_active(true);
  frames(1);
  EXPECT_TRUE(held->isFiring) << "a gun set up with its trigger on fires from the start";
}

TEST_F(WaveGuns, AComputersCannonFiresAtTheGunnerEveryQuarterSecondUntilStopped) {
  hold_the_wave();
  engine::GameObject* turret = world.create("EnemyCannon");
  turret->transform().set_position({0, 1, 20});
  turret->transform().set_euler_angles({0, 180, 0});  // towards the gunner
  engine::GameObject* muzzle = world.create("EnemyMuzzle", &turret->transform());
  // The turret faces backwards, so one unit ahead of it puts the muzzle at z 19, between the
  // turret and the gunner.
  muzzle->transform().set_local_position({0, 0, 1});
  auto* gun = turret->add<Canon>();
  gun->isFiredByPlayer = false;
  gun->isPlayerBullet = false;
  gun->mBulletPattern = Constants::Bullet_Pattern::FOLLOW;
  gun->bulletPrefab = cannon()->bulletPrefab;
  gun->bulletSpeed = 40;
  gun->mBulletDamage = 1;
  frames(1);
  EXPECT_EQ(gun->mBulletDamage, 1) << "a computer's gun keeps its own damage";
  gun->setFire(muzzle);
  EXPECT_EQ(gun->BulletTransform.get(), muzzle);
  seconds(1);  // the first shots on their way
  // Two seconds at 0.25 s a shot is eight; the one either way covers shots at the edges of the
  // window.
  EXPECT_NEAR(hits_in(2), 8, 1) << "four a second";
  gun->stopCPUFire();
  seconds(1);  // those in flight land
  EXPECT_EQ(hits_in(2), 0);
}

TEST_F(WaveGuns, AShipsGunFiresAtItsRateWhileTheGunnerLives) {
  hold_the_wave();
  // The sound setting is turned on because the test later takes the gun's sound as its sign of a
  // shot.
  prefs().set_int("sound", 1);
  engine::GameObject* ship = world.create("EnemyShip");
  ship->set_active(false);  // woken once it is set up
  engine::GameObject* flash = world.create("ShipMuzzle", &ship->transform());
  flash->transform().set_local_scale({2, 2, 2});
  flash->set_active(false);
  auto* fireSound = ship->add<engine::AudioSource>();
  fireSound->play_on_awake = false;
  fireSound->clip = engine::make_clip("ShipGun", 0.3f);
  auto* gun = ship->add<ShipFireScript>();
  gun->Muzzle = flash;
  gun->fireSound = fireSound;
  gun->fireRate = 0.5f;
  gun->damage = 4;
  ship->set_active(true);
  EXPECT_EQ(gun->player.get(), gunner());
  // The gun keeps the flash's full size from when it woke, as the flash shrinks with each showing.
  EXPECT_NEAR(engine::distance(gun->MuzzleScale, {2, 2, 2}), 0, 1e-6);

  gun->startFiring();
  // Four intervals of 0.5 s fit into 2.05 s, and the extra 0.05 keeps the last shot clear of the
  // edge.
  EXPECT_EQ(hits_in(2.05), 4);
  EXPECT_TRUE(fireSound->is_playing());
  gun->stopFiring();
  EXPECT_EQ(hits_in(2), 0);

  gun->startFiring();
  seconds(0.2);
  gunner()->gameoverFunctionality();
  // A dead gunner's hit flag no longer rises, so hits cannot show whether the gun still fires. The
  // sound is silenced by hand instead, and any later shot would start it again.
  fireSound->stop();
  seconds(2);
  EXPECT_FALSE(fireSound->is_playing()) << "no shot at a dead gunner";
}

TEST_F(WaveGuns, AShipsMuzzleFlashShrinksAwayInASecondThenHides) {
  hold_the_wave();
  engine::GameObject* ship = world.create("EnemyShip");
  ship->set_active(false);  // woken once it is set up
  engine::GameObject* flash = world.create("ShipMuzzle", &ship->transform());
  flash->transform().set_local_scale({2, 2, 2});
  auto* gun = ship->add<ShipFireScript>();
  gun->Muzzle = flash;
  ship->set_active(true);
  // Switched off first, so that only animateMuzzle can have turned it on.
  flash->set_active(false);
  gun->animateMuzzle();
  EXPECT_TRUE(flash->active_self());
  EXPECT_NEAR(flash->transform().local_scale().x, 2, 1e-4);
  seconds(0.5);
  // Halfway through the second the scale has gone from 2 to 1, an even shrink, and the flash is
  // still showing. The next reading, at 1.05 s, is just past the end.
  EXPECT_NEAR(flash->transform().local_scale().x, 1, 0.05);
  EXPECT_TRUE(flash->active_self());
  seconds(0.55);
  EXPECT_FALSE(flash->active_self());
}

}  // namespace
