// The tank HUD's fire button and reload bar, the camera's zoom and shakes,
// and the intro flight's typed captions.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/tween/itween.h"
#include "engine/ui/image.h"
#include "engine/ui/text_mesh.h"
#include "modes/tank/bullet.h"
#include "modes/tank/camera_effects.h"
#include "modes/tank/temp_event.h"
#include "tests/modes/tank/tank_fixture.h"

namespace {

using engine::GameObject;

// Presses the HUD's named buttons in the loaded level and reads back the firing flags, the reload
// bar, the camera and the rockets in flight. The plain and the guided shot each have their own
// ready flag, cleared by firing and set again after a delay. The camera cases look at values
// partway through a change as well as at its end. The caption cases leave the level out and feed
// hand-made records to an intro controller in a bare world.
class TankHud : public vtest::TankLevelTest {
 protected:
  // Counts rockets still in the scene, so an expected total of two relies on the first one being
  // in flight when the second is fired.
  int live_rockets() { return static_cast<int>(world.find_objects_of_type<Bullet>().size()); }
};

TEST_F(TankHud, TheFireButtonReArmsOnceItsBarHasFilledOverTheFireSpeed) {
  load_and_fly_in();
  auto* buttons = world.find("HUDCamera")->get<tempEvent>();
  // The times below are built on this value: 0.6 s is half of 1.2 s and fills half the bar, a
  // press at 1.0 s is too early, and by 1.25 s the button is ready.
  ASSERT_FLOAT_EQ(buttons->rateOfFire, 1.2f);
  auto* bar = world.find("ReloadBar")->get<engine::Image>();
  hands().press_ui_button("FireButton");
  frames(1);
  EXPECT_EQ(live_rockets(), 1);
  EXPECT_FALSE(buttons->canFire);
  EXPECT_LT(bar->fill_amount(), 0.05f);
  seconds(0.6);
  EXPECT_NEAR(bar->fill_amount(), 0.5f, 0.03f);
  seconds(0.4);  // 1.0 s after the shot
  hands().press_ui_button("FireButton");
  frames(1);
  EXPECT_EQ(live_rockets(), 1);
  seconds(0.25);
  EXPECT_TRUE(buttons->canFire);
  EXPECT_FLOAT_EQ(bar->fill_amount(), 1);
  hands().press_ui_button("FireButton");
  frames(1);
  EXPECT_EQ(live_rockets(), 2);
}

TEST_F(TankHud, AGuidedRocketHomesOnTheLockedUnitAndReArmsAfterTenSeconds) {
  load_and_fly_in();
  int raised = 0;
  tempEvent::OnGuidedFire.add([&] { ++raised; });
  auto* target = world.find("LandTurret")->get<HealthController>();
  // The turret faces the land turret from the gate: the marker locks onto it.
  ASSERT_TRUE(
      until([&] { return world.find("AimSprite")->transform().local_position().x > -199; }, 1));
  // Pressed only once the marker has left its parking place at x = -200, since the rocket needs a
  // locked unit to home on.
  hands().press_ui_button("GuidedFireButton");
  frames(1);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(live_rockets(), 1);
  ASSERT_TRUE(until([&] { return target->health < 120; }, 4));
  // The wait ends at the first drop below 120 and 20 is expected straight away, so a single hit
  // has to do the damage.
  EXPECT_FLOAT_EQ(target->health, 20);
  auto* buttons = world.find("HUDCamera")->get<tempEvent>();
  EXPECT_FALSE(buttons->canFireGuided);
  // The event stays at one: a press while the guided shot is reloading raises nothing.
  hands().press_ui_button("GuidedFireButton");
  frames(1);
  EXPECT_EQ(raised, 1);
  // Part of the ten seconds has already gone by while the rocket was flying, so waiting ten more
  // is enough.
  ASSERT_TRUE(until([&] { return buttons->canFireGuided; }, 10));
  hands().press_ui_button("GuidedFireButton");
  frames(1);
  EXPECT_EQ(raised, 2);
}

TEST_F(TankHud, ZoomHalvesTheFieldOfViewInHalfASecondAndASecondZoomGoesBack) {
  load_and_fly_in();
  GameObject* holder = world.find_with_tag("cameraholder");
  auto* fx = holder->get<CameraEffects>();
  auto* cam = fx->myCamera->get<engine::Camera>();
  ASSERT_FLOAT_EQ(cam->field_of_view, 60);
  hands().press_ui_button("ZoomButton");
  frames(1);
  EXPECT_TRUE(fx->isZoomed);
  seconds(0.25);
  // Halfway through the half second the field lies strictly between 60 and 30, which shows a
  // gradual change and not a jump.
  EXPECT_GT(cam->field_of_view, 31);
  EXPECT_LT(cam->field_of_view, 59);
  seconds(0.3);
  EXPECT_FLOAT_EQ(cam->field_of_view, 30);
  EXPECT_TRUE(fx->zoomSprite->active_self());
  // Twice in a row: back at the holder's origin with the full field.
  fx->changeZoom();
  // Starting zoomed, three toggles without a frame between them go out, in and out again. The last
  // has to win over the changes still running, with no offset left on the camera.
  fx->changeZoom();
  fx->changeZoom();
  seconds(1.1);
  EXPECT_FALSE(fx->isZoomed);
  EXPECT_FLOAT_EQ(cam->field_of_view, 60);
  EXPECT_EQ(fx->myCamera->transform().local_position(), engine::Vec3{});
  EXPECT_FALSE(fx->zoomSprite->active_self());
}

TEST_F(TankHud, AShakeWithinItsLockIsIgnored) {
  load_and_fly_in();
  GameObject* holder = world.find_with_tag("cameraholder");
  auto* fx = holder->get<CameraEffects>();
  fx->fireShakeCamera();
  EXPECT_EQ(engine::ITween::count(*holder), 2);  // place and angles
  seconds(0.1);
  fx->fireShakeCamera();
  // A second shake would have added its own pair, so an unchanged count of two means the call was
  // ignored.
  EXPECT_EQ(engine::ITween::count(*holder), 2);
  // 0.2 s after the first shake the lock of 0.175 s has run out, and the next call is accepted.
  seconds(0.1);  // past 0.175 s
  EXPECT_FALSE(fx->isShaking);
  fx->fireShakeCamera();
  EXPECT_TRUE(fx->isShaking);
}

// The intro flight on its own camera object, one record at a time.
class IntroCaptions : public vtest::CoreTest {
 protected:
  // The records and the caption's text mesh are set before any frame runs, because the flight
  // begins on the controller's first frame.
  CameraIntroAnimationController* flight(std::vector<AnimationSources> records) {
    GameObject* cam = make("IntroCamera");
    auto* c = cam->add<CameraIntroAnimationController>();
    c->animationData = std::move(records);
    c->textmesh = make("Caption")->add<engine::TextMesh>();
    return c;
  }
};

TEST_F(IntroCaptions, ACaptionIsTypedOverItsTimeAndClearedWhenTheTweensEnd) {
  AnimationSources a;
  a.time = 1;
  a.delayForText = 2;
  a.message = "Ten letter";
  a.localPosition = {0, 5, 0};
  auto* c = flight({a});
  frames(1);
  const double begun = now();
  auto* text = c->textmesh.get();
  EXPECT_EQ(text->text, "T");
  ASSERT_TRUE(until([&] { return text->text == "Ten letter"; }, 2));
  // Ten letters over one second are 0.1 s apart. The first is already there when the clock starts,
  // which leaves nine gaps, or 0.9 s.
  EXPECT_NEAR(now() - begun, 0.9, 0.02);
  ASSERT_TRUE(until([&] { return text->text.empty(); }, 4));
  // The record's time of 1 s and text delay of 2 s add up to 3 s. The small allowance is for
  // rounding in the summed frame times.
  EXPECT_GE(now() - begun, 3.0 - 1e-6);
  EXPECT_NEAR(c->transform().local_position().y, 5, 1e-4f);
  // The back button stays disabled after the caption has gone and is released only when the flight
  // as a whole is over.
  EXPECT_TRUE(Constants::isBackButtonDisabled);
  ASSERT_TRUE(until([&] { return !c->isFlying(); }, 6));
  EXPECT_FALSE(Constants::isBackButtonDisabled);
}

TEST_F(IntroCaptions, ARecordWithNothingToDoMovesOnInTheSameFrame) {
  AnimationSources idle;
  idle.animatePosition = idle.animateRotation = false;
  AnimationSources second;
  second.message = "Go";
  second.time = 1;
  second.animatePosition = second.animateRotation = false;
  auto* c = flight({idle, second});
  frames(1);
  // One frame is enough to pass the empty record and type the first letter of the next. The second
  // letter isn't due yet.
  EXPECT_EQ(c->textmesh->text, "G");
}

}  // namespace
