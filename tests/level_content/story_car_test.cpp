// The car level's car on a test copy of "Quorvale" set to the car level (a
// level number past the played ones): the first hint only counts, the second
// drives the car in and lets the driver out, the third steals it and its
// arrival wins the level; on a played level the car never stirs.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/kits/camera_path_animator.h"
#include "engine/kits/screen_fader.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "level_content/car_movement.h"
#include "level_content/level_car.h"
#include "tests/level_flow/flow_fixture.h"

namespace {

using engine::GameObject;
using engine::Vec3;

// Checks the order of the car's story on a rig assembled by hand around the hero: hints are sent
// as messages, and the tests follow the cameras, paths, driver and fader through the arrival and
// the theft. build() must come first, since it makes the objects and fills the fields the other
// helpers and tests read. The flags in Constants decide which message a hint sends, so one that
// comes when neither flag is up sends nothing.
class CarLevel : public vtest::QuorvaleSceneTest {
 protected:
  CarMovement* car = nullptr;
  GameObject *heroObj = nullptr, *body = nullptr, *wheel = nullptr, *door = nullptr, *man = nullptr;

  void build(int level) {
    load(6);
    heroObj = hero();
    // The scene is loaded as level 6, and the number is changed only afterwards, before the car
    // component is added. The scenery is thus that of a played level while the car sees the level
    // under test.
    Constants::Selected_Level = level;
    const Vec3 at = hero()->transform().position();
    GameObject* rig = make("CarRig");
    rig->set_tag(Constants::TAGS::CarMovement);
    car = rig->add<CarMovement>();
    body = make("Car");
    body->set_active(false);
    auto* wheels = body->add<LevelCar>();
    wheel = make("Wheel");
    wheels->wheel = {wheel};
    car->carData = wheels;
    door = make("CarDoor");
    car->carDoor = door;
    auto path = [&](const char* name, Vec3 from, Vec3 to) {
      GameObject* p = make(name);
      p->set_active(false);
      auto* a = p->add<engine::CameraPathAnimator>();
      a->points = {from, to};
      a->duration = 5;
      a->target = body;
      return a;
    };
    // The way out begins at the very point where the way in ends, 5 m from the hero, so the car
    // does not jump between the two drives. Each takes 5 s, which the time limits in the tests
    // build on.
    car->CarComing = path("CarComing", at + Vec3{20, 0, 0}, at + Vec3{5, 0, 0});
    car->CarGoing = path("CarGoing", at + Vec3{5, 0, 0}, at + Vec3{5, 0, 60});
    car->CAM = make("CarSweepCam");
    car->carCamera = make("CarCamera");
    car->CameraExterior = make("CameraExterior");
    car->exitCam = make("ExitCam");
    car->exitCam->set_active(false);
    car->dummyPlayer = make("HeroAtTheWheel");
    car->dummyPlayer->set_active(false);
    car->hud = make("CarHud");
    car->player = hero();
    man = make("Driver");
    // The driver starts as a child of the hidden car body, so he appears and travels with it.
    // Getting out has to free him from that parent, or he would be taken along when the car
    // leaves.
    man->transform().set_parent(&body->transform(), false);
    car->driver = man;
    car->driverAnimator = man->add<engine::Animator>();
    car->agent = man->add<engine::NavMeshAgent>();
    car->driverTarget = make("DriverGoesTo");
    car->driverTarget->transform().set_position(at + Vec3{5, 0, 8});
    car->camFade = make("Fader")->add<engine::ScreenFader>();
    auto* sound = rig->add<engine::AudioSource>();
    sound->clip = engine::make_clip("Engine", 60);
    car->carSound = sound;
    // Runs only after the fields are filled, so the component's first frame finds the whole rig in
    // place.
    frames(1);
  }
  void hint() {
    // As the hero's collector does on the car level.
    if (Constants::CanCarCome || Constants::CanCarGo)
      world.find_with_tag(Constants::TAGS::CarMovement)
          ->send_message(Constants::CanCarCome ? "StartCarComing" : "CarGoingStart");
  }
  bool jammed() { return heroObj->get<Controller3DExample>()->JamJoystick; }
};

TEST_F(CarLevel, OnAPlayedLevelTheCarNeverStirs) {
  build(3);
  EXPECT_FALSE(Constants::CanCarCome);
  EXPECT_FALSE(Constants::CanCarGo);
  // Called directly because hint() would send nothing with both flags down. Two calls match the
  // number that brings the car in on its own level.
  car->StartCarComing();
  car->StartCarComing();
  seconds(1);
  // Raises the end-of-drive event by hand, since no drive took place. Even then the driver must
  // not get out.
  car->CarComing->on_finished.raise();
  seconds(5);
  EXPECT_EQ(man->get<engine::Animator>()->times_triggered("exitCar"), 0);
  EXPECT_FALSE(body->active_self());
}

TEST_F(CarLevel, SecondHintDrivesTheCarInAndTheDriverWalksOff) {
  build(Constants::CarComingLevel);
  ASSERT_TRUE(Constants::CanCarCome);
  hint();
  frames(2);
  EXPECT_FALSE(body->active_self()) << "the first hint only counts";
  EXPECT_FALSE(jammed());
  EXPECT_EQ(car->hintCount, 1);
  hint();
  frames(1);
  EXPECT_EQ(car->hintCount, 2);
  EXPECT_TRUE(body->active_self());
  EXPECT_TRUE(jammed());
  EXPECT_FALSE(Constants::CanCarCome);
  // 130 frames of a degree of sweep, a second's pause, then the drive.
  frames(129);
  // One frame has run since the second hint and 129 more follow, so at a degree a frame the sweep
  // stands near 130.
  EXPECT_NEAR(car->CAM->transform().euler_angles().y, 130, 1.5f);
  seconds(0.9);
  // At 0.9 s the pause of one second is still on, so the path is inactive; 0.2 s later it has
  // ended and the drive is under way.
  EXPECT_FALSE(car->hud->active_self());
  EXPECT_FALSE(car->CarComing->game_object().active_self());
  seconds(0.2);
  ASSERT_TRUE(car->CarComing->is_playing());
  EXPECT_TRUE(car->carSound->is_playing());
  EXPECT_TRUE(body->get<LevelCar>()->rotateWheel);
  ASSERT_TRUE(until([&] { return !car->CarComing->is_playing(); }, 6));
  frames(1);
  EXPECT_FALSE(body->get<LevelCar>()->rotateWheel) << "parked";
  EXPECT_EQ(car->driverAnimator->times_triggered("exitCar"), 1);
  EXPECT_FLOAT_EQ(car->carSound->volume, 0.5f);
  seconds(2.1);
  EXPECT_FALSE(car->carCamera->active_self());
  EXPECT_FALSE(jammed());
  ASSERT_TRUE(until([&] { return car->driverAnimator->get_bool("is_walking"); }, 8));
  EXPECT_EQ(man->transform().parent(), nullptr);
  EXPECT_TRUE(car->hud->active_self());
  EXPECT_NEAR(
      engine::distance(car->agent->destination(), car->driverTarget->transform().position()), 0,
      0.5f);
}

TEST_F(CarLevel, ThirdHintStealsTheCarAndItsArrivalWinsTheLevel) {
  build(Constants::CarComingLevel);
  // Both hints come with no frame between them and still count as two.
  hint();
  hint();
  ASSERT_TRUE(until([&] { return car->driverAnimator->get_bool("is_walking"); }, 20));
  EXPECT_FALSE(Constants::isLevelComplete);
  EXPECT_NEAR(door->transform().euler_angles().z, 70, 1.5f) << "the door stands open";
  hint();
  frames(1);
  EXPECT_FALSE(Constants::CanCarGo);
  EXPECT_TRUE(jammed());
  seconds(1.5);
  EXPECT_TRUE(car->dummyPlayer->active_self());
  EXPECT_FALSE(car->CameraExterior->active_self());
  EXPECT_TRUE(car->exitCam->active_self());
  EXPECT_GT(car->camFade->alpha(), 0.4f);
  // Together with the 1.5 s above this passes the 3 s mark by about 0.05 s. The fader was more
  // than 0.4 opaque before it and must now be fully clear.
  seconds(1.55);
  EXPECT_FLOAT_EQ(car->camFade->alpha(), 0) << "cleared at once at 3 s";
  seconds(1);
  EXPECT_EQ(car->driverAnimator->times_triggered("luggageIsGone"), 1);
  hint();  // a later hint does nothing more
  ASSERT_TRUE(until([&] { return car->CarGoing->is_playing(); }, 5));
  EXPECT_FLOAT_EQ(car->carSound->volume, 1);
  EXPECT_NEAR(door->transform().euler_angles().z, 0, 1.5f) << "and is shut for the drive";
  ASSERT_TRUE(until([&] { return Constants::isLevelComplete; }, 8));
  EXPECT_FALSE(car->CarGoing->is_playing());
  EXPECT_FALSE(jammed());
  // Still one, so the extra hint given during the theft did not set the scene off a second time.
  EXPECT_EQ(car->driverAnimator->times_triggered("luggageIsGone"), 1);
}

}  // namespace
