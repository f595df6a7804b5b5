// The bribe button, on a test copy of "Quorvale" and on level 11's play
// controls: too little cash only warns; enough buys off the first guard,
// whether or not there is one, and the button goes.
#include <gtest/gtest.h>

#include "core/preference_manager.h"
#include "enemies/ai_controller.h"
#include "enemies/enemy_petrol.h"
#include "engine/animation/animator.h"
#include "engine/input/input_driver.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/text_mesh.h"
#include "engine/ui/ui_system.h"
#include "level_content/conversationscript.h"
#include "level_content/move_to_idle_position.h"
#include "level_content/shout_script.h"
#include "level_flow/animate_tween_using_position_array.h"
#include "tests/level_flow/flow_fixture.h"

namespace {

using engine::GameObject;

// Presses the bribe button in two settings: one assembled by hand in a played level, and the one
// the play controls of level 11 bring with them. A press compares the saved cash with the price,
// then either shows a warning or takes the money and buys off the first object tagged EnemyTank.
// The tests therefore play a level and set the cash before the press, and look that guard up
// beforehand to compare him with the one bought. One test follows the bought guard to his post and
// on to the conversation panel.
class Bribe : public vtest::QuorvaleSceneTest {
 protected:
  // Call this only after a level is played, as the post is placed two units along x from the hero.
  // The closing frame lets the new component start before a test presses it.
  shoutScript* button() {
    GameObject* b = make("BribeButton");
    auto* s = b->add<shoutScript>();
    s->ShoutSprite = make("BribeIcon");
    s->BribeText = make("BribeText");
    s->BribeText->set_active(false);
    s->Position = make("BribePost");
    s->Position->transform().set_position(hero()->transform().position() + engine::Vec3{2, 0, 0});
    frames(1);
    return s;
  }
};

TEST_F(Bribe, TooLittleCashOnlyWarnsForTwoSeconds) {
  play(11);
  PreferenceManager::setPlayerCash(30);
  shoutScript* s = button();
  s->OnShoutPressed();
  EXPECT_TRUE(s->BribeText->active_self());
  // The two waits straddle the limit: the warning is still up at 1.95 s and gone at 2.05 s.
  seconds(1.95);
  EXPECT_TRUE(s->BribeText->active_self());
  seconds(0.1);
  EXPECT_FALSE(s->BribeText->active_self());
  EXPECT_EQ(PreferenceManager::getPlayerCash(), 30);
  EXPECT_TRUE(s->game_object().active_self());
  for (AIController* brain : world.find_objects_of_type<AIController>())
    EXPECT_TRUE(brain->enabled());
}

TEST_F(Bribe, EnoughCashBuysOffTheFirstGuardOrIsSpentOnNone) {
  for (bool guards : {true, false}) {
    SCOPED_TRACE(guards ? "a guard" : "no guard");
    play(11);
    // Set anew in each round, because the round before has spent 50 of it.
    PreferenceManager::setPlayerCash(1200);
    seconds(1);
    if (!guards)
      for (GameObject* g : world.find_all_with_tag("EnemyTank")) world.destroy(g);
    // A frame passes between destroying the guards and the lookup, which must find none in the
    // second round.
    frames(1);
    GameObject* first = world.find_with_tag("EnemyTank");
    EXPECT_EQ(first != nullptr, guards);
    EXPECT_EQ(PreferenceManager::getPlayerCash(), 1200);
    shoutScript* s = button();
    s->OnShoutPressed();
    // 1200 - 50 = 1150, charged in both rounds, even when no guard is there to take it.
    EXPECT_EQ(PreferenceManager::getPlayerCash(), 1150);
    EXPECT_FALSE(s->game_object().active_self()) << "the button is gone";
    EXPECT_FALSE(s->BribeText->active_self());
    if (!guards) {
      EXPECT_FALSE(s->BribedSoldier.get());
      continue;
    }
    EXPECT_EQ(s->BribedSoldier.get(), first);
    EXPECT_FALSE(first->get<AIController>()->enabled());
    auto* patrol = first->get<EnemyPetrol>();
    ASSERT_TRUE(patrol);
    EXPECT_FALSE(patrol->enabled());
    // 0.01 is the value the animator holds while the guard is on his way; it drops to 0 at the
    // post.
    EXPECT_FLOAT_EQ(first->get_in_children<engine::Animator>(true)->get_float("Translate"), 0.01f);
    auto* agent = first->get<engine::NavMeshAgent>();
    ASSERT_TRUE(agent);
    EXPECT_LT(engine::distance(agent->destination(), s->Position->transform().position()), 0.5f);
    // The others keep hunting.
    int on = 0;
    // Each enabled brain adds 1, so the sum is the number of guards still hunting.
    for (AIController* brain : world.find_objects_of_type<AIController>()) on += brain->enabled();
    EXPECT_GT(on, 0);
  }
}

TEST_F(Bribe, ABoughtGuardStandsStillAtHisPostAndTheConversationSlidesIn) {
  play(11);
  PreferenceManager::setPlayerCash(1200);
  GameObject* panel = make("ConversationPanel");
  panel->set_tag("Conversations");
  auto* slide = panel->add<AnimateTweenUsingPositionArray>();
  // The panel slides to the first entry; the second is where it waits, 900 below, and the panel is
  // put there by hand further down.
  slide->positionTarget = {{0, 0, 0}, {0, -900, 0}};
  slide->time = 0.5f;
  panel->transform().set_local_position({0, -900, 0});
  auto* talk = panel->add<conversationscript>();
  // Message holds the full text, and textmesh is where it appears letter by letter.
  talk->Message = make("GuardWords")->add<engine::Text>();
  talk->Message->text = "Ten minutes.";
  talk->textmesh = make("GuardWordsShown")->add<engine::TextMesh>();
  GameObject* guard = world.find_with_tag("EnemyTank");
  ASSERT_TRUE(guard);
  auto* idle = guard->get<MoveToIdlePosition>();
  ASSERT_TRUE(idle);
  EXPECT_FALSE(idle->enabled()) << "asleep until a bribe";
  shoutScript* s = button();
  // Moves the post from beside the hero to three units from the guard, so that he can arrive
  // within the ten seconds allowed below. It has to be done before the press, which sends him off.
  s->Position->transform().set_position(guard->transform().position() + engine::Vec3{3, 0, 0});
  s->OnShoutPressed();
  EXPECT_TRUE(idle->enabled());
  auto* anim = guard->get<engine::Animator>();
  frames(2);
  EXPECT_TRUE(idle->flag) << "still on his way";
  EXPECT_FLOAT_EQ(anim->get_float("Translate"), 0.01f);
  // The flag stays true during the walk and is cleared on arrival, so it serves as the signal to
  // wait for.
  ASSERT_TRUE(until([&] { return !idle->flag; }, 10)) << "reaches the post";
  EXPECT_LT(guard->get<engine::NavMeshAgent>()->remaining_distance(), MoveToIdlePosition::kArrived);
  EXPECT_FLOAT_EQ(anim->get_float("Translate"), 0);
  EXPECT_EQ(idle->obj.get(), panel);
  seconds(0.9);
  EXPECT_FLOAT_EQ(panel->transform().local_position().y, -900) << "a second's pause first";
  EXPECT_TRUE(talk->textmesh->text.empty());
  // 0.9 + 0.8 = 1.7 s after arrival, which is past the pause of 1 s and the slide of 0.5 s.
  seconds(0.8);
  EXPECT_NEAR(panel->transform().local_position().y, 0, 0.01f);
  EXPECT_FALSE(talk->textmesh->text.empty()) << "his words type themselves in as it slides";
  seconds(5);
  EXPECT_EQ(talk->textmesh->text, "Ten minutes.");
  // Only the bought guard was woken.
  for (GameObject* g : world.find_all_with_tag("EnemyTank"))
    if (g != guard) {
      EXPECT_FALSE(g->get<MoveToIdlePosition>()->enabled());
    }
}

// --- on level 11's play controls -----------------------------------------------------

class LevelBribe : public Bribe {
 protected:
  // Past the mission start panel, with the play controls on screen.
  void begin(int level) {
    play(level);
    auto& driver = world.service<engine::InputDriver>();
    // Presses again on each poll until the HUD exists, since the button may not be there at first.
    // The result is not checked, so after ten seconds this simply returns and the caller has to
    // notice the missing HUD.
    until(
        [&] {
          driver.press_ui_button("BeginButton");
          return world.find("HudItems") != nullptr;
        },
        10);
    frames(2);
  }
  // A button that exists but cannot be pressed does not count; one pressable button of that name
  // is enough.
  bool onScreen() {
    for (engine::Button* b : world.service<engine::UiSystem>().find_buttons("BribeButton"))
      if (b->can_press()) return true;
    return false;
  }
  // The tests read the script's fields after the button has gone, so the lookup must still find it
  // then.
  shoutScript* bribe() { return world.find_object_of_type<shoutScript>(true); }
};

TEST_F(LevelBribe, OnlyLevelElevenShowsTheButton) {
  for (int level : {11, 4, 12}) {
    SCOPED_TRACE(level);
    begin(level);
    ASSERT_TRUE(world.find("HudItems"));
    EXPECT_EQ(onScreen(), level == 11);
  }
}

TEST_F(LevelBribe, PressingItWarnsOrBuysOffAGuardAsTheCashAllows) {
  // The cash and guards are set up before the press; the last three fields are what is expected
  // after it.
  struct Case {
    const char* what;
    int cash;
    bool guards;
    int after;
    bool bought;  // a guard bought off
    bool gone;    // the button gone
  };
  const Case cases[] = {
      {"under 50", 30, true, 30, false, false},
      {"with a guard", 1200, true, 1150, true, true},
      {"with none", 1200, false, 1150, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    begin(11);
    PreferenceManager::setPlayerCash(c.cash);
    if (!c.guards)
      for (GameObject* g : world.find_all_with_tag("EnemyTank")) world.destroy(g);
    frames(1);
    GameObject* first = world.find_with_tag("EnemyTank");
    ASSERT_TRUE(onScreen());
    // Goes through the input driver by button name, so the link from the button to the script is
    // tested along with the script.
    world.service<engine::InputDriver>().press_ui_button("BribeButton");
    frames(1);
    EXPECT_EQ(PreferenceManager::getPlayerCash(), c.after);
    EXPECT_EQ(!onScreen(), c.gone);
    // The warning is expected exactly when the cash is below the price: 30 shows it, 1200 does
    // not.
    EXPECT_EQ(bribe()->BribeText->active_self(), c.cash < bribe()->BribeMoney);
    if (first) {
      // In the round without guards there is no one to look at, so this check is skipped.
      EXPECT_EQ(!first->get<AIController>()->enabled(), c.bought);
    }
    EXPECT_EQ(bribe()->BribedSoldier.get() != nullptr, c.bought);
    seconds(2.05);
    EXPECT_FALSE(bribe()->BribeText->active_self()) << "the warning lasts 2 s";
  }
}

}  // namespace
