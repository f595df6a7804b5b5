// "WidgetCanvas": the decorative screen components and the small panels,
// each played out in the canvas scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/scenes.h"
#include "content/scenes/widget_canvas.h"
#include "core/constants.h"
#include "engine/render/renderer.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text_mesh.h"
#include "level_flow/animate_mask.h"
#include "level_flow/animatepopup.h"
#include "level_flow/button_controller.h"
#include "level_flow/copy_text_on_enable.h"
#include "level_flow/disbale_button_list.h"
#include "level_flow/error_screen_handler.h"
#include "level_flow/fade_in_sprite.h"
#include "level_flow/fade_out_and_destroy.h"
#include "level_flow/fadein.h"
#include "level_flow/fading.h"
#include "level_flow/try_selection.h"
#include "tests/core/core_fixture.h"

namespace {

using engine::Vec3;

// Fixture that loads the canvas scene for every test. Components are already running when a test
// body begins, so its timings start two frames after the load.
class WidgetCanvas : public vtest::CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    content::register_scenes(world);
    world.load_scene(content::kWidgetCanvasSceneName);
    frames(2);  // loaded in the first frame, started in the second
  }
  // Through the canvas, so switched-off panels are found too.
  engine::GameObject* find(const std::string& path) {
    // The path is relative to Canvas, which must exist. A missing child gives null, and x() and
    // y() dereference that result, so they need a path that is in the scene.
    engine::Transform* t = world.find("Canvas")->transform().find(path);
    return t ? &t->game_object() : nullptr;
  }
  float x(const char* path) { return find(path)->transform().local_position().x; }
  float y(const char* path) { return find(path)->transform().local_position().y; }
  std::vector<bool> active(const std::vector<engine::Ref<engine::GameObject>>& list) {
    std::vector<bool> out;
    for (const auto& g : list) out.push_back(g->active_self());
    return out;
  }
};

TEST_F(WidgetCanvas, ThePopupVisitsItsPositionsInTurnOnePerInterval) {
  auto* popup = find("Popup")->get<animatepopup>();
  std::vector<int> visited;
  for (int step = 0; step < 5; ++step) {
    // Step ends are multiples of the interval on the world's clock, not waits added one to
    // another, so frame rounding does not pile up over the five steps.
    const double stepEnds = popup->interval * (step + 1);
    // Stopping half a sixtieth of a second early picks the frame on the boundary even if its time
    // falls a rounding error short.
    ASSERT_TRUE(until([&] { return now() >= stepEnds - 1.0 / 120; }, 1));
    // The positions lie ten units apart, so x = 20 becomes index 2. Rounding rather than
    // truncating keeps 19.999 from turning into 1.
    visited.push_back(static_cast<int>(std::lround(x("Popup") / 10)));
    frames(1);
  }
  EXPECT_EQ(visited, (std::vector<int>{0, 1, 2, 0, 1}));
}

TEST_F(WidgetCanvas, AFadeAtSpeedTwoLandsOnZeroInHalfASecondAndStops) {
  auto* fade = find("FadingQuad")->get<Fading>();
  auto* renderer = find("FadingQuad")->get<engine::Renderer>();
  seconds(0.25);
  EXPECT_NEAR(renderer->material()->color().a, 0.5f, 0.05f);
  EXPECT_TRUE(fade->FadingOn);
  // 0.25 + 0.26 is just past the half second that speed two needs. The alpha must be exactly 0 by
  // then, so the last step has to be clamped and not overshoot.
  seconds(0.26);
  EXPECT_EQ(renderer->material()->color().a, 0);
  EXPECT_FALSE(fade->FadingOn);
  EXPECT_EQ(fade->Timer, 0);
  fade->Fade(true);  // again from the start
  frames(1);
  // One frame at sixty a second and speed two takes off about 0.03, so a restart from full stays
  // well above 0.9. A fade that resumed from its old end would read near 0.
  EXPECT_GT(renderer->material()->color().a, 0.9f);
}

TEST_F(WidgetCanvas, AFloatingTextFadesOutInASecondThenComesBack) {
  auto* text = find("FloatingText")->get<engine::TextMesh>();
  seconds(0.5);
  EXPECT_EQ(text->color.a, 1);  // nothing changes before FadeIN
  find("FloatingText")->get<FadeOutAndDestroy>()->FadeIN();
  seconds(0.5);
  EXPECT_NEAR(text->color.a, 0.5f, 0.03f);
  // Waits for an exact zero, so the thirty frames that follow are counted from the turning point
  // and not from the call.
  ASSERT_TRUE(until([&] { return text->color.a == 0; }, 1));
  frames(30);
  EXPECT_NEAR(text->color.a, 0.5f, 0.03f);
  // Reaching zero does not remove the object, whatever the component's name suggests.
  EXPECT_NE(find("FloatingText"), nullptr);
}

TEST_F(WidgetCanvas, TheGlowHoldsItsAlphaWhileTimeStands) {
  auto* image = find("Glow")->get<engine::Image>();
  seconds(0.3);
  world.time().set_time_scale(0);
  // Two frames pass before the alpha is read, so a change already under way when time stopped is
  // not mistaken for movement. After that the value must match exactly for a whole second.
  frames(2);
  const float held = image->color.a;
  seconds(1);
  EXPECT_EQ(image->color.a, held);
  world.time().set_time_scale(1);
  frames(5);
  EXPECT_NE(image->color.a, held);
}

TEST_F(WidgetCanvas, HidingTheErrorDialogForgetsItsActions) {
  auto* dialog = find("ErrorDialog")->get<ErrorScreenHandler>();
  int retried = 0, cancelled = 0;
  dialog->ShowErrorScreen(
      "No network", [&] { ++retried; }, [&] { ++cancelled; });
  EXPECT_EQ(find("ErrorDialog/Message")->get<engine::TextMesh>()->text, "No network");
  seconds(0.4);
  EXPECT_FLOAT_EQ(y("ErrorDialog"), 0);
  dialog->HideErrorScreen();
  // This call leaves the cancel action out. If hiding had kept the first one, the press below
  // would run it and cancelled would be 1.
  dialog->ShowErrorScreen("Still no network", [&] { ++retried; });
  dialog->CancelButtonPressed();  // the three-argument cancel was reset by the hide
  EXPECT_EQ(cancelled, 0);
  dialog->ShowErrorScreen("Try again", [&] { ++retried; });
  dialog->ErrorRetryPressed();
  // The first press uses up the action and sends the dialog back down to -800, so the second finds
  // nothing to run and the count stays at 1.
  dialog->ErrorRetryPressed();
  EXPECT_EQ(retried, 1);
  seconds(0.4);
  EXPECT_FLOAT_EQ(y("ErrorDialog"), -800);
}

TEST_F(WidgetCanvas, TheModeButtonsComeInOneAfterAnotherAndTheDialogGoesAfterTwoSeconds) {
  engine::GameObject* modes = find("ModesDialog");
  modes->set_active(true);
  const double shownAt = now();
  // One button's name and the time it was first seen moving. A time of -1 means not yet, which the
  // polling below relies on to keep the first sighting.
  struct Start {
    const char* name;
    double at = -1;
  } starts[] = {{"ModesDialog/Escape"}, {"ModesDialog/Riot"}, {"ModesDialog/Survival"}};
  ASSERT_TRUE(until(
      [&] {
        // Runs once per frame for all three buttons together, because their starts overlap the
        // wait. A button counts as started once its y has risen above -500, and the loop ends with
        // the last of them.
        for (Start& s : starts)
          if (s.at < 0 && find(s.name)->transform().local_position().y > -500) s.at = now();
        return starts[2].at >= 0;
      },
      1));
  // The starts are a quarter of a second apart. The tolerance of two and a half frames allows for
  // a start being noticed only after the button has travelled past -500.
  const double expected[] = {0, 0.25, 0.5};
  for (int i = 0; i < 3; ++i)
    EXPECT_NEAR(starts[i].at - shownAt, expected[i], 2.5 / 60) << starts[i].name;
  // The last button started at about 0.5, so this is roughly 1.5 seconds after the dialog was
  // shown: every button has arrived and the dialog is still up, half a second before it goes.
  seconds(1.0);
  EXPECT_FLOAT_EQ(y("ModesDialog/Survival"), 0);
  EXPECT_TRUE(modes->active_self());
  ASSERT_TRUE(until([&] { return !modes->active_self(); }, 1));
  EXPECT_NEAR(now() - shownAt, 2, 1.5 / 60);
}

TEST_F(WidgetCanvas, AMirroredTextCopiesOncePerEnableUnlessForced) {
  auto* source = find("Source")->get<engine::TextMesh>();
  auto* destination = find("Destination")->get<engine::TextMesh>();
  EXPECT_EQ(destination->text, "Level 7");
  // The copy was made when the component was enabled, so a later change of the source must not get
  // through, even after a second.
  source->text = "Level 8";
  seconds(1);
  EXPECT_EQ(destination->text, "Level 7");
  find("CopyText")->set_active(false);
  // No frame is run before the check, so the copy has to happen within the enabling itself and not
  // in a later update.
  find("CopyText")->set_active(true);
  EXPECT_EQ(destination->text, "Level 8");
  source->text = "Level 9";
  CopyTextOnEnable::ForceUpdateAll(world);
  EXPECT_EQ(destination->text, "Level 9");
  find("CopyText")->get<CopyTextOnEnable>()->continous = true;
  // The switch is cycled after the flag is set, so that the enabling takes place with the flag on.
  // The source then changes with no further enable, and only repeated copying can bring "Level 10"
  // across.
  find("CopyText")->set_active(false);
  find("CopyText")->set_active(true);
  source->text = "Level 10";
  seconds(0.35);
  EXPECT_EQ(destination->text, "Level 10");
}

TEST_F(WidgetCanvas, SwitchingTheClimbButtonsOffLeavesTheOthersAlone) {
  auto* lists = find("ButtonLists")->get<DisbaleButtonList>();
  lists->ClimbButtonsStatus(false);
  EXPECT_EQ(active(lists->ClimbDisableList), (std::vector<bool>{false, false, false}));
  // The two lists hold three and five buttons. Checking the other list after the first call shows
  // that they share no button and that neither call reaches across.
  EXPECT_EQ(active(lists->buttonsList), (std::vector<bool>(5, true)));
  lists->ButtonsStatus(false);
  EXPECT_EQ(active(lists->buttonsList), (std::vector<bool>(5, false)));
}

TEST_F(WidgetCanvas, OnceTheRodIsChosenTheAttackChoiceShowsItAgain) {
  auto* pick = find("ToolPanel")->get<TrySelection>();
  // It starts on the attack choice: only button 0, no tool.
  EXPECT_EQ(active(pick->Buttons),
            (std::vector<bool>{true, false, false, false, false, false, false}));
  EXPECT_EQ(active(pick->Weapons), (std::vector<bool>{false, false, false, false}));
  // Lets the pointer's opening slide finish before its position is compared exactly.
  seconds(1.1);
  EXPECT_FLOAT_EQ(x("ToolPanel/Pointer"), 168);  // the attack choice's slide
  pick->OnRodSelection();
  EXPECT_EQ(active(pick->Buttons),
            (std::vector<bool>{false, false, false, false, true, false, false}));
  EXPECT_TRUE(pick->Weaponicons[2]->active_self());
  // The same choice showed no tool at the start. Now it shows index 2, because the rod chosen
  // before is remembered.
  pick->OnAttackSelection();
  EXPECT_EQ(active(pick->Weapons), (std::vector<bool>{false, false, true, false}));
  // The file's tool is index 1, and it replaces the rod's instead of joining it.
  pick->OnFileSelection();
  EXPECT_EQ(active(pick->Weapons), (std::vector<bool>{false, true, false, false}));
  EXPECT_EQ(find("EquipedText")->get<engine::TextMesh>()->text,
            "You can cut the fence \n with the cutter");
}

TEST_F(WidgetCanvas, AShineWaitsItsDrawnDelayThenSweepsAgainFromTheStartOrBack) {
  // The two masks under test, differing in what they do at the end of a sweep: start over or run
  // back.
  struct Sweep {
    const char* name;
    bool pingPong;
  } sweeps[] = {{"Shine", false}, {"ShineBack", true}};
  for (const Sweep& c : sweeps) {
    auto* mask = find(c.name)->get<AnimateMask>();
    // Whole seconds drawn from 3..4 and 4..7.
    EXPECT_TRUE(mask->shineAnimTime == 3 || mask->shineAnimTime == 4) << c.name;
    EXPECT_GE(mask->delayTime, 4) << c.name;
    EXPECT_LE(mask->delayTime, 7) << c.name;
    // Comparing with the floor rejects fractions such as 4.5, which the two range checks alone
    // would let through.
    EXPECT_EQ(mask->delayTime, std::floor(mask->delayTime)) << c.name;
  }
  // Each sweep read just before its delay ends, at its end, and just past it.
  const double started = now();
  // The times at which one mask is to be read, the x found at each, and the index of the next
  // reading still to come.
  struct Reading {
    double at[3];
    float x[3];
    int next = 0;
  } readings[2];
  for (int k = 0; k < 2; ++k) {
    auto* mask = find(sweeps[k].name)->get<AnimateMask>();
    // With a delay of 4 and a sweep of 3 seconds, the readings fall 3.95, 6.98 and 7.15 seconds
    // after the start.
    const double end = started + mask->delayTime + mask->shineAnimTime;
    readings[k].at[0] = started + mask->delayTime - 0.05;
    readings[k].at[1] = end - 0.02;
    readings[k].at[2] = end + 0.15;
  }
  ASSERT_TRUE(until(
      [&] {
        // Each mask draws its own delay, so it is not known which finishes first. Both are polled
        // in the same frames, and next keeps each one's readings in order.
        for (int k = 0; k < 2; ++k) {
          Reading& r = readings[k];
          if (r.next < 3 && now() >= r.at[r.next])
            r.x[r.next++] = x((std::string(sweeps[k].name) + "/Mask").c_str());
        }
        // The longest draw, 7 + 4 seconds, has its last reading at 11.15, which the limit of 13
        // seconds covers.
        return readings[0].next == 3 && readings[1].next == 3;
      },
      13));
  for (int k = 0; k < 2; ++k) {
    const Reading& r = readings[k];
    // An exact 0 shows that the mask has not begun to move 0.05 seconds before its delay ends.
    EXPECT_EQ(r.x[0], 0) << sweeps[k].name;
    EXPECT_NEAR(r.x[1], 100, 1) << sweeps[k].name;
    // Just past the end: a restarted sweep is back near its start, a ping-pong one near its end.
    if (sweeps[k].pingPong)
      EXPECT_GT(r.x[2], 95) << sweeps[k].name;
    else
      EXPECT_LT(r.x[2], 5) << sweeps[k].name;
  }
}

TEST_F(WidgetCanvas, ThePulseFlaresAndMarkerSwingBetweenTheirEnds) {
  engine::Transform& badge = find("Pulse/Badge")->transform();
  seconds(0.9);
  EXPECT_EQ(badge.local_scale().x, 1);  // the pulse waits a second
  // Together with the 0.9 above this is 4.1 seconds after the start, when the badge is near its
  // largest size, nine times the original.
  seconds(3.2);
  EXPECT_NEAR(badge.local_scale().x, 9, 0.1f);

  // The bounds start far outside the scene, so the first sample replaces both ends.
  float lowX = 1e9f, highX = -1e9f, lowY = 1e9f, highY = -1e9f, lowBob = 1e9f, highBob = -1e9f;
  // At sixty frames a second this samples two and a half seconds, long enough for all three movers
  // to reach both of their ends.
  for (int i = 0; i < 150; ++i) {
    frames(1);
    const Vec3 across = find("FlareAcross")->transform().local_position();
    lowX = std::min(lowX, across.x);
    highX = std::max(highX, across.x);
    // The swing may change x alone; y and z must keep the scene's values in every frame, not just
    // at the end.
    EXPECT_EQ(across.y, 4);
    EXPECT_EQ(across.z, 5);
    // This swing is read in world space, while its x just below is checked in local space.
    const float up = find("FlareUp")->transform().position().y;
    lowY = std::min(lowY, up);
    highY = std::max(highY, up);
    EXPECT_EQ(find("FlareUp")->transform().local_position().x, 3);
    lowBob = std::min(lowBob, y("Marker"));
    highBob = std::max(highBob, y("Marker"));
  }
  EXPECT_NEAR(lowX, -10, 0.5f);
  EXPECT_NEAR(highX, 10, 0.5f);
  EXPECT_NEAR(lowY, -10, 0.5f);
  EXPECT_NEAR(highY, 10, 0.5f);
  EXPECT_NEAR(lowBob, 2, 0.05f);
  EXPECT_NEAR(highBob, 7, 0.05f);
  // The marker faces the camera.
  const engine::Transform& marker = find("Marker")->transform();
  const Vec3 eye = world.find("Camera")->transform().position();
  // Both vectors have length 1, so a dot product of 1 means that they point the same way.
  EXPECT_NEAR(engine::dot(marker.forward(), (eye - marker.position()).normalized()), 1, 1e-4f);
}

TEST_F(WidgetCanvas, TheFreezeSwitchLeavesTheButtonAtEveryLevelAndTheSpriteCountStopsPastOne) {
  engine::GameObject* button = find("FreezeButton");
  EXPECT_FALSE(button->active_self());
  auto* freeze = find("FreezeSwitch")->get<ButtonController>();
  // The threshold level itself is in the list, so the comparison must be strict: the button
  // appears from MagicMoveTutoral + 1 on.
  for (int level : {1, 20, Constants::MagicMoveTutoral}) {
    freeze->UpdateButton(level);
    EXPECT_FALSE(button->active_self()) << level;
  }
  freeze->UpdateButton(Constants::MagicMoveTutoral + 1);
  EXPECT_TRUE(button->active_self());

  auto* sprite = find("Sprite")->get<FadeInSprite>();
  seconds(2);
  EXPECT_GT(sprite->alpha, 1);
  // The alpha is not clamped: it may pass 1 by one frame's step and must then stop. After two
  // seconds, a count that kept running would be near 2.
  EXPECT_LE(sprite->alpha, 1 + world.options().frame_time + 1e-6);
}

TEST_F(WidgetCanvas, TheTintRunsItsColourTweenOnEveryEnableAndLeavesTheScreenAsItWas) {
  engine::GameObject* tint = find("Tint");
  // Taken while the first tween is already running, and compared again at the end in the middle of
  // another, so the tween must not touch the image's own colour.
  const engine::Color shown = tint->get<engine::Image>()->color;
  EXPECT_TRUE(engine::Tweens::is_tweening(*tint));
  seconds(4.8);
  // The checks at 4.8 and 5.1 seconds close in on the five-second length, with slack for the two
  // frames already run by the fixture.
  EXPECT_TRUE(engine::Tweens::is_tweening(*tint));
  seconds(0.3);  // five seconds from the enable
  EXPECT_FALSE(engine::Tweens::is_tweening(*tint));
  tint->set_active(false);
  frames(1);
  tint->set_active(true);
  frames(1);
  EXPECT_TRUE(engine::Tweens::is_tweening(*tint));
  seconds(2);
  EXPECT_EQ(tint->get<engine::Image>()->color, shown);
  // With fewer than two colours there is nothing to run between.
  tint->set_active(false);
  // The second run is two seconds into its five. Waiting while the object is off gives it time to
  // end, so that a tween found below could not be a leftover.
  seconds(5);
  tint->get<Fadein>()->colors.resize(1);
  tint->set_active(true);
  frames(1);
  EXPECT_FALSE(engine::Tweens::is_tweening(*tint));
}

}  // namespace
