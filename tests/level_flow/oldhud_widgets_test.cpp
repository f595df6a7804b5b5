// HUD widgets and pop-ups: the key message, the weapon switch, the two health
// bars, the critical-shot pulse and the hint dialog's delayed pause.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/tween/itween.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_system.h"
#include "level_flow/critical_shot.h"
#include "level_flow/health_bar_script.h"
#include "level_flow/health_script.h"
#include "level_flow/key_popup.h"
#include "level_flow/show_hint_dailog.h"
#include "level_flow/switch_firing.h"
#include "player/controller_3d_example.h"
#include "tests/level_flow/oldhud_fixture.h"

namespace {

// The tests read the widgets from outside: object states, tweens, play counts and the drawing
// commands that the UI system recorded.
class OldHudWidgets : public vtest::OldHudTest {
 protected:
  // A key message whose trigger the hero stands in.
  keyPopup* placeKeyMessage(int level) {
    engine::GameObject* zone = world.create("KeyMessageZone");
    auto* box = zone->add<engine::BoxCollider>();
    box->is_trigger = true;
    // Two units each way, so the hero is well inside the zone and the enter does not hang on an
    // exact position.
    box->size = {2, 2, 2};
    auto* popup = zone->add<keyPopup>();
    popup->msgLevel = level;
    popup->msg = "Find the key";
    popup->keymsg = text3d("KeyMessage", *zone);
    // Message and hand start hidden, so finding them active later proves that the popup showed
    // them.
    popup->keymsg->game_object().set_active(false);
    popup->HandAnim = world.create("Hand");
    popup->HandAnim->set_active(false);
    popup->keyicon = world.create("KeyIcon");
    return popup;
  }
  // This is a reference to the UI system's own record, not a copy, so callers step a frame first
  // and then read it.
  const std::vector<engine::GuiCommand>& drawn() {
    return world.service<engine::UiSystem>().gui_record();
  }
};

TEST_F(OldHudWidgets, KeyMessageShowsOnItsLevelAndHidesAfterFiveSeconds) {
  Constants::Selected_Level = 4;
  keyPopup* popup = placeKeyMessage(4);
  frames(3);
  engine::GameObject& message = popup->keymsg->game_object();
  ASSERT_TRUE(message.active_self());
  EXPECT_EQ(popup->keymsg->text, "Find the key");
  EXPECT_TRUE(popup->HandAnim->active_self());
  EXPECT_TRUE(engine::ITween::is_tweening(*popup->keyicon));
  // The hide falls between 4.8 and 5.1 seconds after the three frames above, which brackets the
  // five seconds from both sides.
  seconds(4.8);
  EXPECT_TRUE(message.active_self());
  seconds(0.3);
  EXPECT_FALSE(message.active_self());
  EXPECT_FALSE(popup->HandAnim->active_self());
  // Hiding the message must also stop the icon's tween, or the icon would go on moving with no
  // message beside it.
  EXPECT_FALSE(engine::ITween::is_tweening(*popup->keyicon));
}

// Each case breaks a single condition for showing the message and leaves the others met, so a
// failure points at that condition.
struct KeyMessageCase {
  const char* why;
  int messageLevel;
  bool doorUnlocked;
  bool alreadyShown;
};

class OldHudKeyMessageStaysHidden : public OldHudWidgets,
                                    public ::testing::WithParamInterface<KeyMessageCase> {};

TEST_P(OldHudKeyMessageStaysHidden, NoNewMessage) {
  const KeyMessageCase c = GetParam();
  Constants::Selected_Level = 4;
  Constants::firsttimedoorunlocked = c.doorUnlocked;
  keyPopup* popup = placeKeyMessage(c.messageLevel);
  // Set before any frame runs, so the popup meets the message in this state when the enter
  // arrives.
  popup->keymsg->game_object().set_active(c.alreadyShown);
  frames(3);
  // Comparing with the starting state serves all the cases: a hidden message stays hidden and a
  // visible one stays visible.
  EXPECT_EQ(popup->keymsg->game_object().active_self(), c.alreadyShown) << c.why;
  EXPECT_FALSE(popup->HandAnim->active_self()) << c.why;
  // A pending hide would show that the popup had run its showing path, even where the message
  // itself looks unchanged.
  EXPECT_FALSE(popup->is_invoking("HideKeyAndGernadeMsg")) << c.why;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OldHudKeyMessageStaysHidden,
    ::testing::Values(KeyMessageCase{"another level", 5, false, false},
                      KeyMessageCase{"first door already unlocked", 4, true, false},
                      KeyMessageCase{"message already visible", 4, false, true}));

TEST_F(OldHudWidgets, WeaponSwitchSwapsBothPicturesAndBack) {
  Constants::Selected_Level = 9;
  engine::GameObject* buttonObject = world.create("SwitchButton");
  buttonObject->set_active(false);
  auto* controller = hero->add<Controller3DExample>();
  controller->set_enabled(false);
  auto* sw = world.create("Switch")->add<SwitchFiring>();
  sw->gunImage = "gun";
  sw->bazookaImage = "flame";
  sw->switchButton = buttonObject->add<engine::Image>();
  // The two pictures start as opposites: the stick shows the weapon in hand and the button the one
  // to switch to. SwitchGun exchanges them.
  sw->switchButton->sprite = "flame";
  sw->joystickRotator = world.create("FireStickPicture")->add<engine::Image>();
  sw->joystickRotator->sprite = "gun";
  sw->controller3D = controller;
  sw->changeWeaponSFX = sw->game_object().add<engine::AudioSource>();
  sw->changeWeaponSFX->play_on_awake = false;
  sw->changeWeaponSFX->clip = engine::make_clip("switch", 0.2f);
  frames(1);
  EXPECT_TRUE(buttonObject->active_self());  // above level 8

  sw->SwitchGun();
  EXPECT_EQ(sw->joystickRotator->sprite, "flame");
  EXPECT_EQ(sw->switchButton->sprite, "gun");
  EXPECT_TRUE(controller->hasFireThrower);
  sw->SwitchGun();
  EXPECT_EQ(sw->joystickRotator->sprite, "gun");
  EXPECT_EQ(sw->switchButton->sprite, "flame");
  // The second press restores both pictures and the flag, so the switch is a true toggle.
  EXPECT_FALSE(controller->hasFireThrower);
  EXPECT_EQ(world.service<engine::AudioSystem>().play_count("switch"), 2);

  sw->joystickRotator->sprite = "knife";  // neither weapon: nothing changes, no sound
  sw->SwitchGun();
  EXPECT_EQ(sw->switchButton->sprite, "flame");
  // Still the two plays from the two real switches; the refused one added none.
  EXPECT_EQ(world.service<engine::AudioSystem>().play_count("switch"), 2);
}

// Level 8 is the last level without the button, as level 9 in the test above shows it.
TEST_F(OldHudWidgets, WeaponSwitchStaysHiddenOnLevelEight) {
  Constants::Selected_Level = 8;
  engine::GameObject* buttonObject = world.create("SwitchButton");
  buttonObject->set_active(false);
  auto* sw = world.create("Switch")->add<SwitchFiring>();
  sw->switchButton = buttonObject->add<engine::Image>();
  frames(1);
  EXPECT_FALSE(buttonObject->active_self());
}

TEST_F(OldHudWidgets, WorldHealthBarFillFollowsTheValueAndHidesOnceTheLevelRuns) {
  engine::GameObject* cam = world.create("Camera");
  cam->set_tag("MainCamera");
  cam->add<engine::Camera>();
  cam->transform().set_position({0, 1, -10});
  auto* bar = world.create("Bar")->add<HealthScript>();
  bar->bgTexture = "bg";
  bar->barTexture = "fill";
  const auto fillWidth = [&](float value) {
    bar->setHealth(value);
    frames(1);
    for (const auto& c : drawn())
      if (c.text == "fill") return c.rect.width;
    // No fill was drawn at all. The value -1 keeps this apart from a fill drawn with width 0,
    // which the negative health below gives.
    return -1.0f;
  };
  Constants::isGameOver = false;
  // Health below zero is held at an empty bar. A full bar is 28 wide, so half health gives 14.
  EXPECT_FLOAT_EQ(fillWidth(-0.2f), 0);
  EXPECT_FLOAT_EQ(fillWidth(1), 28);
  EXPECT_FLOAT_EQ(fillWidth(0.5f), 14);
  Constants::isGameOver = true;  // the level runs: nothing drawn
  EXPECT_FLOAT_EQ(fillWidth(1), -1);
}

TEST_F(OldHudWidgets, ScreenHealthBarWidthsIncludeTheMargins) {
  auto* bar = world.create("ScreenBar")->add<HealthBarScript>();
  bar->backgroundTexture = "back";
  bar->foregroundTexture = "front";
  bar->frameTexture = "frame";
  frames(1);
  std::vector<engine::GuiCommand> textures;
  // Other kinds of drawing command are left out; the textures keep the order in which they were
  // recorded.
  for (const auto& c : drawn())
    if (c.kind == engine::GuiKind::Texture) textures.push_back(c);
  ASSERT_EQ(textures.size(), 3u);
  EXPECT_EQ(textures[0].text, "back");
  EXPECT_EQ(textures[0].rect, (engine::GuiRect{10, 10, 276, 75}));
  // The fill starts 31 right of and 28 below the back. Its right edge, 41 + 240 = 281, stops 5
  // short of the back's 286, so 31 + 240 + 5 makes up the full 276.
  EXPECT_EQ(textures[1].rect, (engine::GuiRect{41, 38, 240, 30}));
  EXPECT_EQ(textures[2].text, "frame");
  // The frame covers the same rectangle as the back and comes last, so it lies over the fill.
  EXPECT_EQ(textures[2].rect, textures[0].rect);
}

TEST_F(OldHudWidgets, CriticalShotBannerPulsesAndSettlesBack) {
  engine::GameObject* banner = world.create("CriticalShot");
  // The banner is inactive while the component is added, so activating it is what starts the
  // pulse.
  banner->set_active(false);
  banner->add<critical_shot>();
  banner->set_active(true);
  // No frame has run since the activation, so the tween must begin within set_active itself.
  EXPECT_TRUE(engine::Tweens::is_tweening(*banner));
  seconds(0.5);
  EXPECT_NEAR(banner->transform().local_scale().x, critical_shot::kPulseScale, 0.02f);
  seconds(6);
  EXPECT_FALSE(engine::Tweens::is_tweening(*banner));
  EXPECT_NEAR(banner->transform().local_scale().x, 1, 0.001f);
}

TEST_F(OldHudWidgets, HintDialogPausesASecondLaterUnlessResumedFirst) {
  auto* dialog = world.create("HintButton")->add<ShowHintDailog>();
  frames(1);
  dialog->ShowDialog();
  seconds(1.05);
  EXPECT_TRUE(Methods::isPaused());
  // The first pause is lifted here so that the second half starts from a running game.
  Methods::resumeGame();

  dialog->ShowDialog();
  seconds(0.5);
  old->OnResumePressed();  // the player resumes before the pause lands
  // This reaches 1.5 seconds after ShowDialog, past the moment when the pause would have landed,
  // so a resume that failed to cancel it would show.
  seconds(1);
  EXPECT_FALSE(Methods::isPaused());
  EXPECT_FLOAT_EQ(world.time().time_scale(), 1);
}

}  // namespace
