// The scope tutorial of the hunt, played through its dialogs' buttons.
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/ui_system.h"
#include "level_flow/hud_script_old.h"
#include "modes/dragon_hunt/tutorial_script.h"
#include "tests/modes/dragon_hunt/hunt_fixture.h"

namespace vtest {
namespace {

// Plays the tutorial as a player would, by pressing the buttons of its dialogs and timing the gaps
// between them. A step opens a dialog, often pauses the game, and arms a flag for the input it
// waits for; the right input closes the dialog and starts the wait for the next. Progress is kept
// in saved preferences, which decide whether the lesson, a warning or nothing is shown on load.
// The warnings also answer to static attack flags, which the cases set by hand.
class TutorialTest : public HuntTest {
 protected:
  // Inactive objects are included because a finished tutorial switches its own object off and the
  // cases still inspect it.
  TutorialScript* tutorial() { return world.find_object_of_type<TutorialScript>(true); }
  void press(const std::string& button) {
    // A dialog's button may not be pressable as soon as the dialog shows, so this waits up to 5 s.
    // A failed wait leaves this helper only, not the case that called it.
    ASSERT_TRUE(until([&] { return can_press(button); }, 5)) << button;
    hands().press_ui_button(button);
    frames(1);
  }
  bool can_press(const std::string& button) {
    for (engine::Button* b : world.service<engine::UiSystem>().find_buttons(button))
      if (b->can_press()) return true;
    return false;
  }
  // Game seconds from now until `name` shows.
  double until_shown(const std::string& name, double within = 5) {
    const double from = now();
    EXPECT_TRUE(until([&] { return active(name); }, within)) << name;
    return now() - from;
  }
  void lift_finger() {
    // Down and up need a frame each; both in one frame might never be seen as a lift.
    hands().mouse_down(0, {600, 400});
    frames(1);
    hands().mouse_up(0, {600, 400});
    frames(1);
  }
};

TEST_F(TutorialTest, TheScopeLessonRunsFromWelcomeToCompletion) {
  load();
  TutorialScript* t = tutorial();
  ASSERT_TRUE(t);
  ASSERT_TRUE(until([&] { return Methods::isPaused(); }, 4));
  EXPECT_TRUE(active("WelcomeDialog"));
  EXPECT_TRUE(active("TutorialBackground"));

  press("WelcomeContinue");
  EXPECT_FALSE(Methods::isPaused());
  EXPECT_NEAR(until_shown("MoveDialog"), 2, 0.05);
  press("TouchContinue");
  EXPECT_NEAR(until_shown("NavigationDialogue"), 2, 0.05);
  // The finger check is armed together with this dialog, so the lift has to come after it shows.
  ASSERT_TRUE(t->CanCHeckFingerUp);

  // The pointers bounce on real time, also while the game is paused.
  engine::GameObject* arrow = world.find("Arrow1");
  ASSERT_TRUE(arrow);
  Methods::pauseGame();
  const float x0 = arrow->transform().local_position().x;
  frames(6);
  EXPECT_LT(arrow->transform().local_position().x, x0 - 10);
  // Resumed before the lift, as the wait for the next dialog is measured in game seconds, which
  // stand still in a pause.
  Methods::resumeGame();

  lift_finger();
  EXPECT_FALSE(t->CanCHeckFingerUp);
  EXPECT_FALSE(active("NavigationDialogue"));
  // The last frame of lift_finger has already used up one frame of the wait, so 1.5 s measures as
  // about 1.483.
  EXPECT_NEAR(until_shown("ZoomDialogue"), 1.5 - 1.0 / 60, 0.05);
  EXPECT_TRUE(active("ZoomButton"));

  press("ScopeZoomButton");
  EXPECT_FALSE(t->CanCheckZoom);
  // The static must be back at false once the step is done, or the old press would still stand for
  // the next reader.
  EXPECT_FALSE(Constants::ZoomPressed);
  EXPECT_FALSE(active("ZoomDialogue"));
  EXPECT_NEAR(until_shown("ZoomInOutDialogue"), 0.5 - 1.0 / 60, 0.05);

  press("ZoomControl");
  EXPECT_FALSE(Constants::ZoomControllerPressed);
  EXPECT_FALSE(active("ZoomInOutDialogue"));
  EXPECT_NEAR(until_shown("FireDialogue"), 1 - 1.0 / 60, 0.05);
  EXPECT_TRUE(active("Fire2"));

  press("Fire2Button");
  EXPECT_FALSE(Constants::PlayerHasFired);
  EXPECT_FALSE(active("FireDialogue"));
  EXPECT_NEAR(until_shown("ShootAgainDialogue"), 0.5 - 1.0 / 60, 0.05);
  ASSERT_TRUE(until([&] { return Methods::isPaused(); }, 2));

  // Nothing is saved until the completion dialog shows, so a player who leaves here gets the whole
  // lesson again.
  EXPECT_EQ(prefs().get_int("GameTutorial", 0), 0);
  press("ShootAgainContinue");
  EXPECT_FALSE(active("ShootAgainDialogue"));
  EXPECT_FALSE(Methods::isPaused());
  EXPECT_NEAR(until_shown("TutorialCompleteDialog"), 3, 0.05);
  EXPECT_EQ(prefs().get_int("GameTutorial", 0), 1);
  ASSERT_TRUE(until([&] { return Methods::isPaused(); }, 2));

  press("TutorialCompleteContinue");
  EXPECT_FALSE(Methods::isPaused());
  EXPECT_FALSE(t->game_object().active_self());
  // The handler list is static and outlives the scene; an entry left in it would point to a
  // tutorial that is done.
  EXPECT_TRUE(HudScript_old::OnRefillBtnPressed.empty());
}

TEST_F(TutorialTest, ACompletedTutorialIsNotShownAgain) {
  skip_tutorial();
  load();
  seconds(3);
  EXPECT_FALSE(tutorial()->game_object().active_self());
  EXPECT_FALSE(Methods::isPaused());
}

TEST_F(TutorialTest, EachWarningIsSavedAndShowsOneAttackPerArming) {
  struct Case {
    const char* saved;
    const char* warning;
    const char* ok;
    const char* attackFlagName;
    bool* attackFlag;
    bool* otherFlag;
    const char* attackDialog;
    const char* otherDialog;
    const char* attackOk;
  };
  // The rows mirror each other: one row's attack flag and dialog are the other's otherFlag and
  // otherDialog, which lets the end of the loop check for a cross-over.
  const Case cases[] = {
      {"Level3Tutorial", "WarningDialogue", "DiveWarningContinue", "a swoop",
       &Constants::FlyingDragonAttackStart, &Constants::FireDragonAttackStart, "AttackDialogue",
       "AttackFire", "DiveAttackContinue"},
      {"Level5Tutorial", "WarningFire", "FireWarningContinue", "a charge",
       &Constants::FireDragonAttackStart, &Constants::FlyingDragonAttackStart, "AttackFire",
       "AttackDialogue", "FireAttackContinue"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.saved);
    reset_shared_statics(world);
    app::reset_game_statics();
    // Cleared before the keys are set, since the round before saved its own warning as seen.
    prefs().clear();
    prefs().set_int("GameTutorial", 1);
    // The dive warning comes first, so it must count as seen for the fire warning to be shown.
    if (std::string(c.saved) == "Level5Tutorial") prefs().set_int("Level3Tutorial", 1);
    load();
    TutorialScript* t = tutorial();
    ASSERT_TRUE(until([&] { return Methods::isPaused(); }, 4));
    EXPECT_TRUE(active(c.warning));
    EXPECT_EQ(prefs().get_int(c.saved, 0), 0);

    press(c.ok);
    // The warning is saved by its button, not by being shown: the key was still 0 while the dialog
    // was open.
    EXPECT_EQ(prefs().get_int(c.saved, 0), 1);
    EXPECT_TRUE(t->CanCheckDive);
    EXPECT_FALSE(Methods::isPaused());
    // Armed but with no attack flag up, the tutorial must stay quiet.
    frames(5);
    EXPECT_FALSE(active(c.attackDialog));

    *c.attackFlag = true;
    frames(1);
    EXPECT_FALSE(t->CanCheckDive);
    // The tutorial clears the flag as it uses it, and disarms in the same frame.
    EXPECT_FALSE(*c.attackFlag);
    EXPECT_TRUE(active(c.attackDialog)) << c.attackFlagName;
    ASSERT_TRUE(until([&] { return Methods::isPaused(); }, 3));
    press(c.attackOk);
    EXPECT_FALSE(Methods::isPaused());

    // Disarmed: a later attack of either kind shows nothing more.
    *c.attackFlag = true;
    *c.otherFlag = true;
    frames(3);
    EXPECT_FALSE(active(c.otherDialog));
    // Still true because the disarmed tutorial no longer reads the flag; a cleared one would mean
    // it was still listening.
    EXPECT_TRUE(*c.attackFlag);
  }
}

}  // namespace
}  // namespace vtest
