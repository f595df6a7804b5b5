// The panel slide and the value bar that every screen uses.
#include <gtest/gtest.h>

#include "engine/tween/itween.h"
#include "engine/ui/text_mesh.h"
#include "level_flow/animate_tween_using_position_array.h"
#include "level_flow/filler_bar.h"
#include "tests/support/scene_fixture.h"

namespace {

// Checks two small interface widgets by letting time run and reading their transforms. The panel
// slides between listed positions; its tests cover bad indexes, reversal, competing moves,
// completion and stopped time. The bar turns a value, given as a number or read from a label, into
// its horizontal scale. The number form is animated and needs time before it is read, while the
// text form is checked at once.
class PanelSlide : public vtest::SceneTest {
 protected:
  void SetUp() override {
    panel = make("Panel")->add<AnimateTweenUsingPositionArray>();
    // Index 0 is the in position at y = 0 and index 1 the out position at y = 100, so y alone
    // tells how far a move has come.
    panel->positionTarget = {{0, 0, 0}, {0, 100, 0}};
    panel->time = 0.5f;
  }
  float y() const { return panel->transform().local_position().y; }
  AnimateTweenUsingPositionArray* panel = nullptr;
};

TEST_F(PanelSlide, AnIndexPastTheListChangesNothingAndTheRunningMoveGoesOn) {
  panel->OutAnimation();
  seconds(0.25);
  panel->MoveToPostion(2);
  // This refused call also asks for deactivation after 0.1 s. The panel being active at the end
  // shows that no part of the request was kept.
  panel->MoveToPostion(-1, true, 0.1f, [] { FAIL() << "no action for a bad index"; });
  // Together 0.6 s have passed, more than the 0.5 s move needs, so the first slide must have
  // arrived.
  seconds(0.35);
  EXPECT_NEAR(y(), 100, 1e-3);
  EXPECT_TRUE(panel->game_object().active_self());
}

TEST_F(PanelSlide, InRightAfterOutTurnsBackFromWhereThePanelStands) {
  panel->OutAnimation();
  seconds(0.25);
  const float turned = y();
  EXPECT_GT(turned, 30);
  EXPECT_LT(turned, 70);
  panel->InAnimation();
  frames(1);
  // Below the turning point after one frame: a move that restarted from the out position would
  // read near 100 here.
  EXPECT_LT(y(), turned);
  seconds(0.6);
  EXPECT_NEAR(y(), 0, 1e-3);
}

TEST_F(PanelSlide, ADelayedMoveTakesOverFromAnImmediateOneWhenItsWaitEnds) {
  panel->time = 0.3f;
  panel->transform().set_local_position({0, 50, 0});
  panel->MoveToPostion(0, false, 0.5f);
  panel->MoveToPostion(1, false, 0);
  // The immediate move takes 0.3 s and is done by 0.45 s. At 0.6 s the delayed one has run 0.1 s
  // of its 0.3 s, so the panel is between the two positions, and by 1.0 s it has arrived.
  seconds(0.45);
  EXPECT_NEAR(y(), 100, 1e-3);
  seconds(0.15);
  EXPECT_LT(y(), 100) << "after 0.5 s the delayed move heads for position 0";
  EXPECT_GT(y(), 0);
  seconds(0.4);
  EXPECT_NEAR(y(), 0, 1e-3);
}

TEST_F(PanelSlide, CompletionActionThenDeactivation) {
  int calls = 0;
  panel->MoveToPostion(1, true, 0, [&] { ++calls; });
  EXPECT_NEAR(y(), 0, 1e-6) << "a delayed form waits a frame even for a delay of 0";
  // The move lasts 0.5 s, so the checks at 0.45 s and 0.55 s enclose its end. The counter would
  // also show an action that ran twice.
  seconds(0.45);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(panel->game_object().active_self());
  seconds(0.1);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(panel->game_object().active_self());
}

TEST_F(PanelSlide, ImmediateMoveAskedToDisableDoesSoWhenTheMoveEnds) {
  panel->MoveToPostion(1, true, 0);
  seconds(0.45);
  EXPECT_TRUE(panel->game_object().active_self());
  seconds(0.1);
  EXPECT_FALSE(panel->game_object().active_self());
}

TEST_F(PanelSlide, StandsStillWhileTimeIsStopped) {
  // Stopped before either request, so this covers both a move in progress and a delay still being
  // waited for.
  world.time().set_time_scale(0);
  panel->OutAnimation();
  panel->MoveToPostion(0, true, 0.1f, [] {});
  seconds(2);
  EXPECT_NEAR(y(), 0, 1e-6);
  EXPECT_TRUE(panel->game_object().active_self());
}

// A bar with a label as its text source. The starting scale differs on each axis, so a changed y
// or z, or an x that was never written, shows up in the checks.
class Bar : public vtest::SceneTest {
 protected:
  void SetUp() override {
    engine::GameObject* o = make("Bar");
    o->transform().set_local_scale({0.3f, 2, 3});
    bar = o->add<FillerBar>();
    label = make("Value")->add<engine::TextMesh>();
    bar->valueText = label;
  }
  float x() const { return bar->transform().local_scale().x; }
  FillerBar* bar = nullptr;
  engine::TextMesh* label = nullptr;
};

TEST_F(Bar, AnimatedFillIsClampedAndKeepsTheOtherAxes) {
  struct Case {
    float value, fill;
  };
  bar->min = 0;
  bar->max = 100;
  // One bar runs through all three values, each fill starting where the last ended: 50 of 100
  // gives half, 150 stops at 1 and -10 at 0.
  for (Case c : {Case{50, 0.5f}, Case{150, 1}, Case{-10, 0}}) {
    bar->updateBar(c.value);
    seconds(0.6);
    EXPECT_NEAR(x(), c.fill, 1e-3) << c.value;
    EXPECT_FLOAT_EQ(bar->transform().local_scale().y, 2);
    EXPECT_FLOAT_EQ(bar->transform().local_scale().z, 3);
  }
}

TEST_F(Bar, AnEmptyRangeStoresTheValueAndLeavesTheBar) {
  // With min equal to max there is no range to divide by, so x has to keep its starting 0.3
  // although the value is stored.
  bar->min = bar->max = 5;
  bar->updateBar(40.0f);
  seconds(0.6);
  EXPECT_FLOAT_EQ(bar->value, 40);
  EXPECT_FLOAT_EQ(x(), 0.3f);
}

TEST_F(Bar, TextDrivenFillsAndTheInvertedBar) {
  struct Case {
    const char* text;
    bool inverted;
    float value, scale;
  };
  bar->min = 0;
  bar->max = 10;
  bar->defaultScale = 0.05f;
  // Plain form: "0" gives the default scale 0.05, and "4+2" is read up to the plus sign, so 4 of
  // 10 gives 0.4. Inverted form: the rest of the range plus the default, so 10 gives 0 + 0.05 and
  // 0 gives 1 + 0.05.
  for (Case c : {Case{"0", false, 0, 0.05f}, Case{"4+2", false, 4, 0.4f},
                 Case{"10", true, 10, 0.05f}, Case{"0", true, 0, 1.05f}}) {
    label->text = c.text;
    if (c.inverted)
      bar->updateBar(true);
    else
      bar->updateBar();
    EXPECT_FLOAT_EQ(bar->value, c.value) << c.text;
    EXPECT_NEAR(x(), c.scale, 1e-5) << c.text;
  }
  // Value 0 and scale 1.05 are left from the last inverted case. A plain update with 0 would have
  // set 0.05, so the unchanged scale shows that the bar was not redrawn.
  label->text = "lots";
  bar->updateBar();
  EXPECT_FLOAT_EQ(bar->value, 0) << "a text that is no number leaves the value";
  EXPECT_NEAR(x(), 1.05f, 1e-5);
}

}  // namespace
