// The props the hero opens or breaks, walked through "PropsYard": the locker
// keypad, the computer room's password panel that switches the lasers off and
// wins, the breakable locker and wall, the toilet part and the vault.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/scenes.h"
#include "content/scenes/props_yard.h"
#include "core/methods.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_system.h"
#include "engine/input/input_driver.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/image.h"
#include "engine/ui/text_mesh.h"
#include "level_content/enter_locker_code.h"
#include "level_content/locker_break.h"
#include "level_content/open_vault.h"
#include "level_content/passwordpanel.h"
#include "level_content/toilet_disassamble.h"
#include "level_content/wallbreak.h"
#include "level_flow/hints_serial_activation.h"
#include "level_flow/level_end_latch.h"
#include "player/controller_3d_example.h"
#include "tests/core/core_fixture.h"

namespace vtest {
namespace {

using Layout = content::PropsYardLayout;
using engine::Vec3;

// Loads the yard afresh for each test and keeps its hero, canvas, keypad and computer panel at
// hand. The tests move bodies into the props or call the props' methods, then step frames and read
// the result.
class PropsYard : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    // Set before the scene loads, so a script that reads the level as it starts sees 19.
    Constants::Selected_Level = 19;
    content::register_scenes(world);
    world.load_scene(content::kPropsYardSceneName);
    frames(2);
    hero = world.find_with_tag("Fireman");
    ASSERT_NE(hero, nullptr);
    // With the agent off, heroTo can put him anywhere by writing his transform, without the
    // navigation mesh having a say.
    hero->get<engine::NavMeshAgent>()->set_enabled(false);
    canvas = world.find("HUDCanvas");
    pad = world.find_object_of_type<EnterLockerCode>();
    computer = world.find_object_of_type<passwordpanel>();
    ASSERT_NE(pad, nullptr);
    ASSERT_NE(computer, nullptr);
  }
  // Finds an element by its slash-separated path below the HUD canvas, or gives null when the path
  // names nothing.
  engine::GameObject* ui(const std::string& path) {
    engine::Transform* t = canvas->transform().find(path);
    return t ? &t->game_object() : nullptr;
  }
  // Joins the four digit labels from left to right, so the row reads as one string such as "9402".
  std::string digitsShown() {
    std::string s;
    for (int i = 0; i < 4; ++i)
      s += ui("KeypadPanel/Digits/Digit" + std::to_string(i))->get<engine::TextMesh>()->text;
    return s;
  }
  // Calls the keypad directly, one call a key, with 'c' closing the panel. No frame passes between
  // keys or after the last, so a check that follows sees the state the calls themselves left.
  void type(const std::string& keys) {
    for (char k : keys) {
      if (k == 'c')
        pad->CloseUI();
      else
        pad->EnterCode(std::string(1, k));
    }
  }
  void press(const std::string& button) {
    world.service<engine::InputDriver>().press_ui_button(button);
    frames(1);
  }
  std::string typedPassword() {
    return ui("ComputerPanel/PasswordText")->get<engine::TextMesh>()->text;
  }
  // 0 when the panel is in place; it counts as slid out beyond 1399.
  float computerPanelY() { return ui("ComputerPanel")->transform().local_position().y; }
  // The three frames let physics notice the contact at the new place.
  void heroTo(Vec3 p) {
    hero->transform().set_position(p);
    frames(3);
  }
  // A tool swung into a prop: a small weightless body with the tag.
  engine::GameObject* tool(const std::string& tag) {
    engine::GameObject* g = make(tag + "Tool");
    g->set_tag(tag);
    g->add<engine::BoxCollider>()->size = {0.3f, 0.3f, 0.3f};
    g->add<engine::Rigidbody>()->use_gravity = false;
    g->transform().set_position({20, 1, 20});
    return g;
  }
  // Moves the tool onto the prop, lets the contact register, then takes it away again. The push
  // from the contact is cleared because a weightless body would keep drifting, and the last frames
  // end the contact so the next hit counts as a new one.
  void hit(engine::GameObject& t, Vec3 prop, float height = 1) {
    t.transform().set_position(prop + Vec3{0, height, 0});
    frames(3);
    t.transform().set_position({20, 1, 20});
    t.get<engine::Rigidbody>()->set_velocity({0, 0, 0});
    frames(3);
  }
  // The count runs from the start of the test, so checks compare totals and a repeated sound shows
  // as one too many.
  int played(const std::string& clip) {
    return world.service<engine::AudioSystem>().play_count(clip);
  }

  engine::GameObject* hero = nullptr;
  engine::GameObject* canvas = nullptr;
  EnterLockerCode* pad = nullptr;
  passwordpanel* computer = nullptr;
};

TEST_F(PropsYard, TheRightCodeOpensTheLockerEvenAfterAClosedStart) {
  engine::GameObject* door = world.find("LockerDoor");
  ui("KeypadPanel")->set_active(true);
  // Two digits, a close, then the code. The close has to drop the "12": otherwise the first four
  // digits would be 1294 and the entry wrong.
  type("12c9402");
  EXPECT_EQ(door->get<engine::Rigidbody>()->constraints, engine::RigidbodyConstraints::None);
  EXPECT_FALSE(ui("Keypad")->get<EnterLockerCode>()->codeEnterUI->active_self());
  EXPECT_EQ(pad->status->sprite, "KeypadCorrect");
  EXPECT_EQ(played("KeypadRight"), 1);
  type("5");
  // enterNum stays at 4 once the code is right, and the typed code and the labels stay with it.
  EXPECT_EQ(pad->enterNum, 4) << "a digit after the right code changes nothing";
  EXPECT_EQ(pad->codeTemp, "9402");
  EXPECT_EQ(digitsShown(), "9402");
  seconds(0.9);
  EXPECT_NEAR(door->transform().local_euler_angles().z, 0, 1e-3) << "the door turns a second later";
  seconds(4.5);  // 200 frames of one degree each
  // The rotations are compared as a whole because Euler angles are ambiguous here: -200 degrees
  // and 160 degrees are the same turn.
  EXPECT_LT(
      engine::angle_between(door->transform().local_rotation(), engine::Quat::euler(0, 0, -200)),
      0.5f);
}

TEST_F(PropsYard, AWrongCodeBlinksFiveTimesResetsTheDigitsAndTakesATry) {
  // The tries left after each wrong code. The third leaves the label at "1", no lower.
  const char* triesAfter[] = {"2", "1", "1"};
  for (const char* tries : triesAfter) {
    SCOPED_TRACE(tries);
    type("1111");
    // The count of digits is back to 0 as soon as the fourth is judged, while the row is still red
    // and blinking.
    EXPECT_EQ(pad->enterNum, 0);
    EXPECT_EQ(pad->enterCode[0]->color, engine::Color::red());
    engine::GameObject* row = ui("KeypadPanel/Digits");
    int blinks = 0;
    bool was = true;  // the row goes dark as the fourth digit is typed
    ASSERT_TRUE(until(
        [&] {
          // Counts only the change from lit to dark, so a row that stays dark for several frames
          // is one blink. The wait ends when the digits read "0000", after the last blink.
          if (was && !row->active_self()) ++blinks;
          was = row->active_self();
          return digitsShown() == "0000";
        },
        3));
    EXPECT_EQ(blinks, 5);
    EXPECT_EQ(pad->enterCode[0]->color, engine::Color::green());
    EXPECT_EQ(ui("KeypadPanel/Tries")->get<engine::TextMesh>()->text, tries);
    EXPECT_EQ(pad->codeTemp, "");
  }
  // One sound for each of the three wrong codes.
  EXPECT_EQ(played("KeypadWrong"), 3);
}

TEST_F(PropsYard, TheComputerPanelTakesFourDigitsAndPausesAgainAfterAWrongPassword) {
  heroTo(Layout::computerRoom);
  // Walking into the room brings up the panel and pauses the game; the keys pressed below must
  // work during the pause.
  ASSERT_TRUE(until([] { return Methods::isPausedVar; }, 3));
  EXPECT_NEAR(computerPanelY(), 0, 1e-3);
  press("BackKey");
  EXPECT_EQ(typedPassword(), "") << "back on an empty text changes nothing";
  for (const char* k : {"1", "2", "3", "4", "5"}) press(k);
  EXPECT_EQ(typedPassword(), "1234") << "a fifth key changes nothing";
  press("BackKey");
  EXPECT_EQ(typedPassword(), "123");
  press("4");
  press("CheckKey");
  EXPECT_TRUE(ui("ComputerPanel/Wrong")->active_self());
  EXPECT_FALSE(Methods::isPausedVar) << "the game runs while Wrong shows";
  // The checks at about 0.45 s and 0.55 s bracket the half second that Wrong stays up, after which
  // the pause returns.
  seconds(0.45);
  EXPECT_TRUE(ui("ComputerPanel/Wrong")->active_self());
  seconds(0.1);
  EXPECT_FALSE(ui("ComputerPanel/Wrong")->active_self());
  EXPECT_TRUE(Methods::isPausedVar);
  EXPECT_FALSE(LevelEndLatch::of(world).taken());
}

TEST_F(PropsYard, TheRightPasswordInAnyCaseSwitchesTheLasersOffAndWinsTwoSecondsLater) {
  struct Case {
    const char* password;
    const char* typed;
    bool right;
  };
  // The first entry differs in its last digit and must fail; the second differs only in the case
  // of its letters and must pass.
  const Case cases[] = {{"Ab12", "Ab13", false}, {"Ab12", "aB12", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Constants::Password = c.password;
    // The text is written straight to the label and checked by a direct call, so no key press is
    // involved.
    computer->Password->text = c.typed;
    computer->CheckPassword();
    EXPECT_EQ(ui("ComputerPanel/Correct")->active_self(), c.right);
    // The fences must be gone within the call itself, as no frame runs in between, and must still
    // stand after the wrong entry.
    EXPECT_EQ(world.find_all_with_tag("LaserFence").empty(), c.right);
    // Lets the Wrong message run out before the next entry is judged.
    if (!c.right) seconds(0.6);
  }
  EXPECT_FALSE(world.find("ComputerRoom")->get<engine::BoxCollider>()->enabled());
  // Read before the wait, because the hint moves on by one during the following second.
  const int hint = world.find_object_of_type<HintsSerialActivation>()->currentHintnumber;
  seconds(1.05);
  EXPECT_FALSE(ui("ComputerPanel/Correct")->active_self());
  EXPECT_EQ(world.find_object_of_type<HintsSerialActivation>()->currentHintnumber, hint + 1);
  EXPECT_FALSE(LevelEndLatch::of(world).taken());
  // The level is still open about 1 s after the right password and won about 2 s after it.
  seconds(1);
  EXPECT_TRUE(LevelEndLatch::of(world).won());
  EXPECT_GT(computerPanelY(), 1399) << "the panel has slid out";
}

TEST_F(PropsYard, TheLockerGivesItsGemsOnceOnTheContactAfterFiveHits) {
  engine::GameObject* hammer = tool("Hammer");
  engine::GameObject* rod = tool("Rod");
  // The same body as the tools, differing only in its tag, so it shows that the tag decides what
  // wears the locker.
  engine::GameObject* stone = tool("Untagged");
  auto* locker = world.find("Locker")->get<LockerBreak>();
  // Counts the root objects named "Gems", so a second spill would show as 2.
  auto gems = [&] {
    int n = 0;
    for (engine::GameObject* o : world.root_objects()) n += o->name() == "Gems" ? 1 : 0;
    return n;
  };
  hit(*stone, Layout::locker);
  EXPECT_EQ(locker->Locker_Strenght, 5) << "only the hammer and the rod wear it";
  // Five hits take the strength from 5 to 0 and still release nothing. The gems wait for the next
  // contact, and the stone, which wears nothing, is enough to bring it.
  for (engine::GameObject* t : {hammer, rod, hammer, rod, hammer}) hit(*t, Layout::locker);
  EXPECT_EQ(locker->Locker_Strenght, 0);
  EXPECT_EQ(gems(), 0);
  hit(*stone, Layout::locker);
  EXPECT_EQ(gems(), 1);
  EXPECT_TRUE(locker->broken());
  hit(*hammer, Layout::locker);
  EXPECT_EQ(gems(), 1) << "once only";
  EXPECT_EQ(world.find("Locker")->get<engine::Rigidbody>()->inertia_tensor(), Vec3(1, 1, 1));
}

TEST_F(PropsYard, TheWallFallsOnTheFourthContactAfterThreeHits) {
  engine::GameObject* rod = tool("Rod");
  engine::GameObject* wall = world.find("BreakWall");
  // Three hits use up the wall's strength, each with its sound, yet it stays kinematic. The fourth
  // contact lets it fall and adds no sound, so the count remains 3.
  for (int i = 0; i < 3; ++i) hit(*rod, Layout::wall);
  EXPECT_TRUE(wall->get<engine::Rigidbody>()->is_kinematic);
  EXPECT_EQ(played("WallBreakSound"), 3);
  hit(*rod, Layout::wall);
  EXPECT_FALSE(wall->get<engine::Rigidbody>()->is_kinematic);
  EXPECT_TRUE(wall->get<Wallbreak>()->broken());
  EXPECT_EQ(played("WallBreakSound"), 3);
}

TEST_F(PropsYard, TheToiletPartMovesOnceTwoSecondsAfterTheWrench) {
  engine::GameObject* wrench = tool("Wrench");
  engine::GameObject* toilet = world.find("Toilet");
  auto* flush = toilet->get<ToiletDisassamble>();
  // Held at 0.4 and not the usual 1, so that the wrench meets the low prop. firsttime turns false
  // on this contact, which is what makes the second one do nothing.
  hit(*wrench, Layout::toilet, 0.4f);
  EXPECT_FALSE(flush->firsttime);
  EXPECT_EQ(played("SpannerSound"), 1);
  hit(*wrench, Layout::toilet, 0.4f);
  EXPECT_EQ(played("SpannerSound"), 1) << "a second wrench contact does nothing";
  // Long enough for the two-second wait and for the move to finish at its final x and a quarter
  // turn.
  seconds(3.2);
  EXPECT_NEAR(toilet->transform().local_position().x, flush->final_Position_x, 1e-3);
  EXPECT_NEAR(toilet->transform().local_euler_angles().z, 90, 0.5f);
}

TEST_F(PropsYard, TheVaultCameraTurnsHalfRoundAndNoTimerOrAlarmStarts) {
  auto* vault = world.find("Vault")->get<OpenVault>();
  engine::GameObject* cam = vault->CAM.get();
  ASSERT_NE(cam, nullptr);
  heroTo(Layout::vault + Vec3{0, 0, 0.75f});
  ASSERT_NE(vault->collider.get(), nullptr) << "the hero touched the vault";
  // Taken after the contact, so the later check measures drift from where he was caught and not
  // from where he was put.
  const Vec3 heldAt = hero->transform().local_position();
  EXPECT_TRUE(hero->get<Controller3DExample>()->JamJoystick);
  const float yaw = cam->transform().euler_angles().y;
  seconds(2.9);
  // Just short of 3 s after the contact the camera has not turned. delta_angle gives the shortest
  // difference, so a yaw near 0 or 360 causes no false jump.
  EXPECT_NEAR(engine::mathf::delta_angle(cam->transform().euler_angles().y, yaw), 0, 0.5f);
  vault->OpenDoorEvent();
  // The 0.1 s brings the time to about 3 s after the contact; 181 frames at 60 a second then cover
  // the half turn.
  seconds(0.1 + 181.0 / 60);
  // A half turn may read as 180 or -180, hence the absolute value.
  EXPECT_NEAR(std::fabs(engine::mathf::delta_angle(cam->transform().euler_angles().y, yaw)), 180,
              1.5f);
  EXPECT_LT((hero->transform().local_position() - heldAt).length(), 0.05f)
      << "held where he touched the vault";
  // After the view is over the joystick is his again, and the timer flag, its panel and the alarm
  // must all have stayed off.
  seconds(5);
  EXPECT_FALSE(vault->lookAtVault);
  EXPECT_FALSE(hero->get<Controller3DExample>()->JamJoystick);
  EXPECT_FALSE(Constants::isTimerShown);
  EXPECT_FALSE(ui("BankTimer")->active_self());
  EXPECT_EQ(played("BankAlarm"), 0);
}

TEST_F(PropsYard, PlacingTheBombHoldsTheHeroThroughHisBombPlant) {
  auto* vault = world.find("Vault")->get<OpenVault>();
  auto* anim = hero->get<engine::Animator>();
  // He is not walked to the vault in this test, so the animator is handed over here before the
  // call that needs it.
  vault->playerAnimator = anim;
  vault->MovePlayerToPlaceBomb();
  frames(2);
  EXPECT_EQ(anim->current_state(0).name, "BombPlant");
  EXPECT_TRUE(hero->get<Controller3DExample>()->JamJoystick);
  seconds(2.1);
  EXPECT_EQ(anim->current_state(0).name, "Idle") << "the plant plays once";
}

}  // namespace
}  // namespace vtest
