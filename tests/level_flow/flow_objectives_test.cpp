// The hero's objectives on a small course: hints in a row, the hint
// sequence, the path arrow that hides the exit until the hints are done, and
// the escape walk that ends the level.
#include <gtest/gtest.h>

#include "core/constants.h"
#include "core/preference_manager.h"
#include "engine/physics/collider.h"
#include "level_content/player_level_end_escape.h"
#include "level_content/supermoveintroduction.h"
#include "level_flow/hint_desc.h"
#include "level_flow/hints_serial_activation.h"
#include "level_flow/level_end_latch.h"
#include "level_flow/new_guiding_arrow.h"
#include "level_flow/tavrik_escape.h"
#include "tests/level_flow/flow_fixture.h"

namespace {

// Tests how hints, exit and guiding arrow work together on a straight course laid out along the x
// axis. build() must run first: it sets the level, equips the hero and lines up hints, exit and
// arrow. The tests then move the hero onto targets and let time pass, so that trigger contacts
// advance the sequence. Progress is read from the objects' active flags and from shared state in
// Constants and PreferenceManager. The arrow's colour rule is checked apart from the course, on a
// bare arrow.
class Course : public vtest::HudSceneTest {
 protected:
  // Hints at x = 10, 20, ... ; the exit far away at x = 100.
  void build(int level, int hint_count) {
    // Set before any component is added, so everything created below already finds the chosen
    // level.
    Constants::Selected_Level = level;
    auto* pickup = hero->add<engine::SphereCollider>();
    pickup->is_trigger = true;
    pickup->radius = 0.5f;
    objectives = hero->add<TavrikEscape>();
    sequence = world.find_with_tag("HintSerializer")->get<HintsSerialActivation>();
    for (int i = 0; i <= hint_count; ++i) {  // one spare entry, as in the scene
      engine::GameObject* h = make("Hint" + std::to_string(i));
      h->set_tag("Hint");
      h->transform().set_position({10.0f * static_cast<float>(i + 1), 0, 0});
      h->add<engine::SphereCollider>()->is_trigger = true;
      auto* desc = h->add<HintDesc>();
      // The last entry is the spare and stays unmarked. build(8, 2) gives marked hints at x = 10
      // and 20 and an unmarked one at 30; build(8, 0) leaves just the unmarked one, which counts
      // as no hints.
      desc->IsAcTive = i < hint_count;
      // Hints start hidden, so one that is seen active later was shown by the sequence.
      h->set_active(false);
      sequence->Hints.emplace_back(desc);
      hints.push_back(h);
    }
    exit = make("Exit");
    exit->set_tag("EscapeCheckPoint");
    exit->transform().set_position({100, 0, 0});
    exit->add<engine::SphereCollider>()->is_trigger = true;
    engine::GameObject* arrowObject = world.create("GuidingArrow", &hero->transform());
    arrow = arrowObject->add<NewGuidingArrow>();
    arrow->HintsPos = sequence;
    frames(2);
  }
  // Places the hero on the target in one jump, then runs 0.1 s so that the contact and what
  // follows from it are handled before the caller checks.
  void walk_to(engine::GameObject* target) {
    hero->transform().set_position(target->transform().position());
    seconds(0.1);
  }

  // Filled by build() and null or empty before it. The vector also holds the spare, so it has one
  // entry more than the hint count.
  TavrikEscape* objectives = nullptr;
  HintsSerialActivation* sequence = nullptr;
  NewGuidingArrow* arrow = nullptr;
  std::vector<engine::GameObject*> hints;
  engine::GameObject* exit = nullptr;
};

TEST_F(Course, FirstHintRecordsTheCheckpointAndHealsAWoundedHero) {
  build(12, 2);
  // Exactly 95 still heals, while 95.5 further down does not, so the two values pin the limit from
  // both sides.
  health->health = 95;
  ASSERT_TRUE(hints[0]->active_self()) << "the first hint shows at once";
  const std::size_t before = design().size();
  walk_to(hints[0]);
  EXPECT_EQ(PlayerLevelEndEscape::HINT_COUNT, 1);
  EXPECT_FLOAT_EQ(health->health, 100);
  auto texts = design();
  ASSERT_EQ(texts.size(), before + 1) << "the hint writes one text";
  EXPECT_EQ(texts.back(), "Mission12:CheckPoint1");
  EXPECT_FALSE(hints[0]->active_self());
  EXPECT_EQ(sequence->currentHintnumber, 1);
  EXPECT_TRUE(hints[1]->active_self()) << "the next hint shows once the first is taken";

  health->health = 95.5f;
  walk_to(hints[1]);
  EXPECT_FLOAT_EQ(health->health, 95.5f) << "above 95 the hint gives no health";
  EXPECT_EQ(design().back(), "Mission12:CheckPoint2");
}

TEST_F(Course, ExitStaysHiddenUntilTheLastHintAndTheGuardKey) {
  Constants::GuardKeyLevel = true;
  build(8, 2);
  seconds(0.2);
  EXPECT_FALSE(exit->active_self());
  walk_to(hints[0]);
  EXPECT_FALSE(exit->active_self());
  walk_to(hints[1]);
  // Gives the arrow time to notice that the list has reached its unmarked entry before its flag is
  // read.
  seconds(0.1);
  EXPECT_TRUE(arrow->HintsCompleted);
  EXPECT_FALSE(exit->active_self()) << "a guard-key level waits for the key";
  Constants::KeyEquipped = true;
  frames(1);
  EXPECT_TRUE(exit->active_self());
}

// The second hint of the super-move level hands over to its tutorial, which
// shows itself only while its saved flag is unset.
class SuperMoveCourse : public Course {
 protected:
  // Plays the course up to the second hint, with the tutorial's saved flag set or unset. The flag
  // and both tagged objects are in place before build(), so the course finds them from its first
  // frame. Either way the second hint pings the tutorial; with the flag unset it also marks the
  // tutorial as running, switches the colliders off and jams the joystick.
  void run(bool done) {
    if (done) PreferenceManager::setSuperMoveTutorial();
    engine::GameObject* intro = make("SuperMoveIntro");
    intro->set_tag("superMoveObj");
    auto* tutorial = intro->add<supermoveintroduction>();
    // Only the hand-over is watched here: switched off, the tutorial leaves the ping standing.
    tutorial->set_enabled(false);
    engine::GameObject* colliders = make("SuperMoveColliders");
    colliders->set_tag("supermoveColliders");
    build(Constants::superMoveTutorial, 2);
    walk_to(hints[0]);
    EXPECT_FALSE(tutorial->pingTutorial) << "only the second hint calls it";
    walk_to(hints[1]);
    EXPECT_TRUE(tutorial->pingTutorial);
    EXPECT_EQ(tutorial->isTutorial, !done);
    EXPECT_EQ(colliders->active_self(), done);
    EXPECT_EQ(controller->JamJoystick, !done);
  }
};

TEST_F(SuperMoveCourse, FirstTimeShowsTheTutorial) {
  run(false);
}

TEST_F(SuperMoveCourse, DoneBeforeOnlyPingsIt) {
  run(true);
}

TEST_F(Course, HintWaitsForItsKills) {
  build(8, 1);
  sequence->Hints[0]->enemiesNeedtokilled = 2;
  // build() has already run frames with no kills required, so the hint is hidden by hand; after
  // that only a met kill count should bring it back. One kill of two keeps it hidden, two show it.
  hints[0]->set_active(false);
  Constants::enemieskilledinSession = 1;
  frames(2);
  EXPECT_FALSE(hints[0]->active_self());
  Constants::enemieskilledinSession = 2;
  frames(1);
  EXPECT_TRUE(hints[0]->active_self());
}

TEST_F(Course, KillAllExitWaitsForTheLastKill) {
  build(8, 0);
  objectives->KillAllthenEscape = true;
  Constants::totalEnemies = 4;
  Constants::enemieskilledinSession = 3;
  seconds(0.2);
  // Shown by hand, so the refused walk comes from the missing kill (3 of 4) and not from a hidden
  // exit.
  exit->set_active(true);
  walk_to(exit);
  EXPECT_FALSE(Constants::startWalking);
  // The hero has to leave the exit first, so that the second visit is a new contact. Nothing on
  // the course stands at x = 50.
  hero->transform().set_position({50, 0, 0});
  seconds(0.1);
  Constants::enemieskilledinSession = 4;
  walk_to(exit);
  EXPECT_TRUE(Constants::startWalking);
}

TEST_F(Course, WinWalkEndsTheLevelHalfASecondAfterTheTouchAndOnlyOnce) {
  build(8, 0);
  PreferenceManager::setEscapeLevel(8);
  seconds(0.2);
  ASSERT_TRUE(exit->active_self()) << "no hints: the exit shows at once";
  // Moved directly and not with walk_to(), whose 0.1 s would pass before the moment of contact
  // could be noted.
  hero->transform().set_position(exit->transform().position());
  ASSERT_TRUE(until([] { return Constants::startWalking; }, 1));
  const double touched = now();
  EXPECT_FALSE(controller->enabled());
  EXPECT_FLOAT_EQ(hero->get<engine::Animator>()->get_float("Translate"), 3);
  // Leaving and touching again starts no second walk.
  hero->transform().set_position({50, 0, 0});
  // The second contact comes at least 0.1 s after the first, still inside the half second. If it
  // restarted the walk, the end would fall at 0.6 s or later, outside the 0.05 s tolerance.
  seconds(0.1);
  hero->transform().set_position(exit->transform().position());
  ASSERT_TRUE(until([] { return LevelEndLatch::of(engine::World::current()).taken(); }, 1));
  EXPECT_NEAR(now() - touched, 0.5, 0.05);
  EXPECT_TRUE(Constants::isLevelComplete);
  EXPECT_EQ(PreferenceManager::getEscapeLevel(), 9);
}

TEST(GuidingArrowColour, FollowsTheShareOfTheWayLeft) {
  struct Case {
    float remaining, starting;
    engine::Color expected;
  };
  const engine::Color start{0.5f, 0.5f, 0.5f, 1};
  // Shares of the starting distance: 5/10 raises red, 15/10 raises green, and 25/10 takes green to
  // 0. A share of exactly 1 and a starting distance of 0 both leave the colour alone.
  for (Case c : {Case{5, 10, {1.275f, 0.5f, 0.5f, 1}}, Case{15, 10, {0.5f, 1.275f, 0.5f, 1}},
                 Case{25, 10, {0.5f, 0, 0.5f, 1}}, Case{10, 10, start}, Case{3, 0, start}}) {
    // A new arrow for each case, so no colour carries over from the one before.
    NewGuidingArrow arrow;
    arrow.ArrowColor = start;
    arrow.remainingDistance = c.remaining;
    arrow.ChangeColor(0, c.starting);
    EXPECT_NEAR(arrow.ArrowColor.r, c.expected.r, 1e-4) << c.remaining << "/" << c.starting;
    EXPECT_NEAR(arrow.ArrowColor.g, c.expected.g, 1e-4) << c.remaining << "/" << c.starting;
  }
}

}  // namespace
