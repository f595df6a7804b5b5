// The bystander's conversation panel in a copy of "Quorvale": the message
// types itself out over 5 s with the move stick held off, and its button
// walks the hero off and gives him his controls back.
#include <gtest/gtest.h>

#include <string>

#include "core/constants.h"
#include "engine/animation/animator.h"
#include "engine/input/joystick.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/text.h"
#include "engine/ui/text_mesh.h"
#include "level_content/conversationscript.h"
#include "level_flow/animate_tween_using_position_array.h"
#include "player/controller_3d_example.h"
#include "tests/level_flow/flow_fixture.h"

namespace {

using engine::GameObject;
using engine::Vec3;

// Puts a conversationscript on a sliding panel, with a message to read from, a text mesh to type
// into and the move stick to hold. AnimateConversation is a routine: it takes the stick and shows
// the first character at once, then adds one character a step. ResumeGame ends the talk by freeing
// the locked door's body, walking the hero off with his controller disabled, and giving the stick
// and controller back when he arrives. SetUp runs one frame after the wiring, before any test
// starts a routine.
class Conversation : public vtest::QuorvaleSceneTest {
 protected:
  void SetUp() override {
    QuorvaleSceneTest::SetUp();
    load(1);
    stick = make("MoveStick")->add<engine::Joystick>();
    GameObject* panel = make("Conversations");
    slide = panel->add<AnimateTweenUsingPositionArray>();
    // Index 0 is the panel's place on screen and index 1 lies 600 lower, where it ends up after
    // sliding out.
    slide->positionTarget = {Vec3{0, 0, 0}, Vec3{0, -600, 0}};
    words = make("Words")->add<engine::TextMesh>();
    message = make("Message")->add<engine::Text>();
    talk = panel->add<conversationscript>();
    talk->textmesh = words;
    talk->Message = message;
    talk->Joystick = &stick->game_object();
    frames(1);
  }
  engine::Joystick* stick = nullptr;
  AnimateTweenUsingPositionArray* slide = nullptr;
  engine::TextMesh* words = nullptr;
  engine::Text* message = nullptr;
  conversationscript* talk = nullptr;
};

TEST_F(Conversation, TheMessageTypesOneCharacterAStepOverFiveSeconds) {
  struct Case {
    std::size_t length;
    // The step is the 5 s typing time divided by the length: 5 / 50 = 0.1 and 5 / 20 = 0.25.
    double step;  // seconds per character
  };
  for (const Case c : {Case{50, 0.1}, Case{20, 0.25}}) {
    // Switched on again for each case, so that finding it off after the start is the work of this
    // run and not of the last one.
    stick->set_enabled(true);
    message->text = std::string(c.length, 'a');
    // The message becomes "baba...", since a run of one letter would match even if the wrong
    // characters were copied.
    for (std::size_t i = 0; i < c.length; i += 2) message->text[i] = 'b';
    talk->start_routine(talk->AnimateConversation());
    EXPECT_FALSE(stick->enabled()) << "the move stick is held while he reads";
    const double t0 = now();
    // No frame has passed yet: the routine runs up to its first wait inside start_routine, so one
    // character is already there.
    EXPECT_EQ(words->text, message->text.substr(0, 1));
    for (std::size_t n : {std::size_t{2}, c.length / 2, c.length}) {
      // Character n appears after n - 1 steps, because the first costs no time. For 50 characters,
      // the 25th is due at 2.4 s; the extra millisecond keeps rounding from stopping one frame
      // early.
      ASSERT_TRUE(until([&] { return now() - t0 >= c.step * (n - 1) + 1e-3; }, 6));
      EXPECT_EQ(words->text, message->text.substr(0, n)) << c.length << " at " << n;
    }
    // For the same reason the last character comes one step before the full time: at 4.9 s for 50
    // characters and 4.75 s for 20.
    EXPECT_NEAR(now() - t0, conversationscript::kTypingTime - c.step, 0.05);
    seconds(1);
    EXPECT_EQ(words->text, message->text);
  }
}

TEST_F(Conversation, AnEmptyMessageClearsTheTextAndStillHoldsTheStick) {
  words->text = "left over";
  message->text.clear();
  talk->start_routine(talk->AnimateConversation());
  // Checked without running a frame, so old text must be gone as soon as the routine starts, even
  // with nothing to type.
  EXPECT_EQ(words->text, "");
  EXPECT_FALSE(stick->enabled());
}

TEST_F(Conversation, TheButtonWalksTheHeroOffAndHandsBackHisControls) {
  GameObject* door = make("LockedDoor");
  door->set_tag("LockedDoor");
  auto* body = door->add<engine::Rigidbody>();
  body->constraints = engine::RigidbodyConstraints::FreezeAll;
  GameObject* root = world.find_with_tag(Constants::TAG_PLAYER_POSITION);
  ASSERT_TRUE(root);
  auto* controller = root->get_in_children<Controller3DExample>();
  auto* anim = root->get_in_children<engine::Animator>();
  ASSERT_TRUE(controller && anim);
  // Brings the panel in first, so that its place at -600 in the end shows a slide and not where it
  // began.
  slide->MoveToPostion(0);
  message->text = "Go";
  talk->start_routine(talk->AnimateConversation());
  // Six seconds outlast the typing, so the button is pressed on a finished message.
  seconds(6);

  EXPECT_TRUE(talk->call("ResumeGame"));
  EXPECT_EQ(body->constraints, engine::RigidbodyConstraints::None);
  EXPECT_FALSE(controller->enabled());
  EXPECT_FLOAT_EQ(anim->get_float("Translate"), conversationscript::kWalkOffPace);
  // At 1 s he must still be walking with both controls off; by 2.2 s he has arrived and has them
  // back.
  seconds(1);
  EXPECT_FALSE(controller->enabled()) << "still walking off";
  EXPECT_FALSE(stick->enabled());
  seconds(1.2);
  EXPECT_NEAR(root->transform().local_position().x, conversationscript::kWalkOffX, 0.01f);
  EXPECT_TRUE(controller->enabled());
  EXPECT_TRUE(stick->enabled());
  EXPECT_NEAR(slide->transform().local_position().y, -600, 1) << "the panel slid out";
}

}  // namespace
