// The openings played inside a level, in the real "Quorvale": level 18's
// arrival at the lodge and level 13's parachutist; and on a test copy of it
// (no level carries him) the partner who follows the hero, with the
// parachute landing's hand-over laid out bare.
#include <gtest/gtest.h>

#include <string>

#include "enemies/ai_controller.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/kits/screen_fader.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "level_content/cinematic.h"
#include "level_content/civillan_cinematics.h"
#include "level_content/follow_the_player.h"
#include "level_content/mockup_move_player.h"
#include "level_flow/animate_tween_using_position_array.h"
#include "level_flow/hud_script.h"
#include "level_flow/hud_script_old.h"
#include "level_flow/level_end_latch.h"
#include "player/follow.h"
#include "tests/level_flow/flow_fixture.h"

namespace {

using engine::GameObject;
using engine::Vec3;

// Runs the story openings on the simulated clock and checks them by what can be seen in the scene:
// a test loads a level, waits until an object, flag or log line changes, then compares the time
// passed with the expected delay. The waits build on each other, so a step that comes late or not
// at all stops the ones after it. LevelOpening watches the openings that the real levels carry.
// IntroPieces starts from level 14 and wires the partner and the parachute landing by hand, so
// their fields can be set case by case before the first frame runs.
class LevelOpening : public vtest::QuorvaleSceneTest {
 protected:
  // Gives null both when the object is not found and when it has no Cinematic. Level 18's tests
  // assert on it before use, while level 17 takes the null as its pass.
  Cinematic* intro() {
    GameObject* o = world.find("MotelArrival");
    return o ? o->get<Cinematic>() : nullptr;
  }
  // Matches a whole line exactly, anywhere in the log so far. A message with one more word in it
  // does not count, and one written before the wait began does.
  bool logged(const std::string& text) {
    for (const auto& line : world.log().lines())
      if (line.text == text) return true;
    return false;
  }
};

TEST_F(LevelOpening, TheArrivalPlaysThroughToTheMissionStart) {
  load(18);
  Cinematic* c = intro();
  ASSERT_TRUE(c);
  // The pointers are kept from before the sequence, since these objects are switched on and off as
  // it plays and are compared by identity later.
  GameObject* hud = c->HUD.get();
  GameObject* heroCam = c->playerCam.get();
  GameObject* outside = c->exterior.get();
  ASSERT_TRUE(hud && heroCam && outside);
  EXPECT_FALSE(hud->active_self());
  EXPECT_FALSE(heroCam->active_self());
  EXPECT_FALSE(c->playerMesh->active_self());
  EXPECT_TRUE(outside->active_self());
  EXPECT_TRUE(c->groundFloor->active_self());
  EXPECT_TRUE(c->fastTutorial->active_self());
  EXPECT_FALSE(c->playerAnimator->enabled()) << "the figure waits";

  // The second argument of until is a limit, not the expected time; the check after each wait is
  // what pins the moment down.
  ASSERT_TRUE(until([&] { return c->camPath->active_self(); }, 14));
  EXPECT_NEAR(now(), Cinematic::kCamMoveAfter, 0.05);
  ASSERT_TRUE(until([&] { return c->playerAnimator->enabled(); }, 3));
  const double enter = now();
  // Taken from the constant, not from the moment measured above, so a delay in the camera's start
  // also uses up this tolerance of 0.05.
  EXPECT_NEAR(enter - Cinematic::kCamMoveAfter, Cinematic::kEnterAfter, 0.05);
  EXPECT_TRUE(c->playerAgent->has_path());
  ASSERT_TRUE(until([&] { return c->isPlayerMove; }, 2));
  // This time and the howl's are both counted from enter, so a small lateness in one step is not
  // added to the next.
  EXPECT_NEAR(now() - enter, 1, 0.05);
  ASSERT_TRUE(until([&] { return c->howling->is_playing(); }, 2));
  EXPECT_NEAR(now() - enter, 2, 0.05);
  ASSERT_TRUE(until([&] { return logged("stopPlayer"); }, 10)) << "the figure reaches the door";
  EXPECT_FALSE(c->isPlayerMove);
  EXPECT_EQ(c->playerAnimator->times_triggered("playIdle"), 1);

  // The camera comes to its end after upTime: the sign sparks twice, glows and drops.
  ASSERT_TRUE(until([&] { return !c->fastTutorial->active_self(); }, 10));
  // The fast control disappearing stands for the camera's arrival; the spark times that follow are
  // measured from this moment.
  const double arrived = now();
  EXPECT_NEAR(arrived - enter, c->upTime, 0.05);
  EXPECT_LT(engine::distance(c->cinematicCam->transform().position(),
                             c->camTarget->transform().local_position()),
            1e-3f);
  ASSERT_TRUE(until([&] { return c->spark->active_self(); }, 1));
  EXPECT_NEAR(now() - arrived, 0.2, 0.05);
  // The wait for the spark to go out is needed: without it the next wait would be met at once by
  // the first spark, still lit, and second would be about 0.2 s after arrival instead of 1.8.
  ASSERT_TRUE(until([&] { return !c->spark->active_self(); }, 1));
  ASSERT_TRUE(until([&] { return c->spark->active_self(); }, 1));
  const double second = now();
  EXPECT_NEAR(second - arrived, 1.8, 0.05);
  EXPECT_TRUE(c->sparkSound->is_playing());
  // Counts the times the glow comes on, not the frames it is lit: lit holds the state at the
  // previous poll, so on, on, off, on makes two.
  int glows = 0;
  bool lit = false;
  // The condition also does the counting each time it is polled. It asks for 2.1 s as well as the
  // drop, so a glow too many within that time would still be counted.
  ASSERT_TRUE(until(
      [&] {
        if (c->glow->active_self() && !lit) ++glows;
        lit = c->glow->active_self();
        return c->motelName->times_triggered("drop") == 1 && now() - second > 2.1;
      },
      3));
  EXPECT_EQ(glows, Cinematic::kGlows);

  // A second after the drop the screen goes dark; 2 s on the hero is back, 2 s more the HUD.
  auto* fader = c->camFade.get();
  ASSERT_TRUE(until([&] { return !outside->active_self(); }, 4));
  // Both remaining times run from the second spark: at 3.0 s the exterior gives way to the hero
  // and his camera, with the HUD still off, and at 5.0 s the HUD returns.
  EXPECT_NEAR(now() - second, 3.0, 0.05);
  EXPECT_TRUE(heroCam->active_self());
  EXPECT_TRUE(c->playerMesh->active_self());
  EXPECT_FALSE(c->cinematicCam->active_self());
  EXPECT_FALSE(hud->active_self());
  ASSERT_TRUE(until([&] { return hud->active_self(); }, 3));
  EXPECT_NEAR(now() - second, 5.0, 0.05);
  // The cinematic's object is switched off and not destroyed, which is why c can still be read
  // here.
  EXPECT_FALSE(c->game_object().active_self()) << "gone once it is over";
  seconds(0.8);
  AnimateTweenUsingPositionArray* panel = world.find_object_of_type<HudScript>()->beginScreen.get();
  // Entry 0 of positionTarget is where the panel comes to rest, as it is for the slide built in
  // the landing test below; 0.8 s is enough for it to get there.
  EXPECT_LT(engine::distance(panel->transform().local_position(), panel->positionTarget[0]), 1e-3f)
      << "the mission start panel is in";
  seconds(3);
  // Exactly zero, not merely small: the fade has to have finished, or a faint veil would stay over
  // the level.
  EXPECT_EQ(fader->color().a, 0) << "faded back in";
}

TEST_F(LevelOpening, TheFastControlDoublesTheSpeedUntilTheCameraArrives) {
  load(18);
  Cinematic* c = intro();
  ASSERT_TRUE(c);
  // Pressed through the button itself, so its link to the cinematic is tested along with the
  // speed.
  c->fastTutorial->get<engine::Button>()->press();
  frames(1);
  EXPECT_FLOAT_EQ(world.time().time_scale(), 2);
  ASSERT_TRUE(until([&] { return !c->fastTutorial->active_self(); }, 30));
  EXPECT_FLOAT_EQ(world.time().time_scale(), 1);
  // Called directly because the button is hidden by now. No frame runs between the two calls, so
  // the check sees what the second one leaves.
  c->PlayTutorialFast();
  c->PlayTutorialNormal();
  EXPECT_FLOAT_EQ(world.time().time_scale(), 1) << "and the normal control sets it back";
}

TEST_F(LevelOpening, OtherLevelsOpenAsUsual) {
  load(17);
  EXPECT_FALSE(intro());
  GameObject* hud = world.find("HUDCanvas");
  ASSERT_TRUE(hud);
  EXPECT_TRUE(hud->active_self());
}

TEST_F(LevelOpening, LevelThirteensParachutistLandsAndWalksUpToTheHero) {
  load(13);
  GameObject* landing = world.find("ParachuteLanding");
  ASSERT_TRUE(landing);
  GameObject* jumper = world.find("LevelStories/Level13Story/ParachuteDrop/Parachutist");
  // The lookup by path is expected to come back empty while the figure is inactive; from here on
  // he is watched through the walker's Mockup.
  EXPECT_FALSE(jumper) << "out of sight until the jump";
  GameObject* drop = world.find("ParachuteDrop");
  auto* walker = drop->get<MockupMovePlayer>();
  auto* rig = landing->get_in_children<Follow>(true);
  ASSERT_TRUE(walker && rig);
  // Read before the jump, as the height the fall is compared with two seconds after it.
  const float sky = drop->transform().position().y;
  EXPECT_GT(sky, 10);
  // The plane's pass ends 2 s in: he jumps.
  ASSERT_TRUE(until([&] { return walker->Mockup->active_self(); }, 3));
  EXPECT_NEAR(now(), 2, 0.1);
  seconds(2);
  EXPECT_LT(drop->transform().position().y, sky) << "coming down";
  EXPECT_FALSE(rig->enabled());
  // The rig being switched on is the sign of landing. It was checked as off in mid-air just
  // before, so this wait cannot be met early.
  ASSERT_TRUE(until([&] { return rig->enabled(); }, 3)) << "landed, the camera follows";
  EXPECT_FALSE(world.find("Canopy"));
  // The mock-up is hidden when the walk ends, so the position is compared only after that.
  ASSERT_TRUE(until([&] { return !walker->Mockup->active_self(); }, 4));
  EXPECT_LT(
      engine::distance(drop->transform().position(), walker->final_positon->transform().position()),
      1e-3f);
  // The hero's own camera and the HUD never left.
  EXPECT_TRUE(world.find("HUDCanvas"));
  EXPECT_EQ(engine::Camera::main(world)->game_object().name(), "Camera");
}

// The partner and the parachute on a test copy of the level.
class IntroPieces : public vtest::QuorvaleSceneTest {
 protected:
  // The base fixture is set up before load uses it. home is where the hero stands at the start,
  // and the positions in these tests are offsets from it.
  void SetUp() override {
    QuorvaleSceneTest::SetUp();
    load(14);
    home = hero()->transform().position();
  }
  Vec3 home;
};

TEST_F(IntroPieces, ThePartnerFollowsAfterEighteenSecondsAndFallsOnce) {
  struct Case {
    const char* name;
    float health;
    int hits;
    float healthAfter;
    bool lost;
  };
  // Each hit costs 1: 15 with three hits leaves 12. From 1, four hits leave 0 and not -3, and a
  // partner already at 0 is lost at the first hit, with his health still at 0.
  const Case cases[] = {
      {"hurt", 15, 3, 12, false},
      {"spent at the start: the first hit loses", 0, 1, 0, true},
      {"falls once", 1, 4, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Loaded again for each case, so none goes on in a world where the one before has lost the
    // level. home still fits, as the level is the same.
    load(14);
    GameObject* p = make("Partner");
    p->transform().set_position(home + Vec3{-6, 0, 0});
    p->add<engine::CapsuleCollider>()->center = {0, 0.9f, 0};
    auto* partner = p->add<civillanCinematics>();
    partner->anim = p->add<engine::Animator>();
    partner->self = p->add<engine::NavMeshAgent>();
    p->add<engine::AudioSource>();
    partner->hitSound = engine::make_clip("PartnerHit", 0.3f);
    partner->DeathSound = engine::make_clip("PartnerDeath", 1);
    partner->target = hero();
    partner->health = c.health;
    partner->healthBar = make("PartnerHealth");
    frames(1);
    EXPECT_TRUE(partner->self->enabled());
    // The two waits bracket the delay: 0.1 s short of it he has not started, 0.1 s past it he has.
    seconds(civillanCinematics::kFollowAfter - 0.1);
    EXPECT_FALSE(partner->startedFollowing);
    EXPECT_LT(engine::distance(p->transform().position(), home), 6.1f);
    seconds(0.2);
    EXPECT_TRUE(partner->startedFollowing);
    // State 0 marks his stop. He began 6 units from the hero and must now be within 2.6.
    ASSERT_TRUE(until([&] { return partner->anim->get_integer("State") == 0; }, 10))
        << "walks up to the hero";
    EXPECT_LT(engine::distance(p->transform().position(), home), 2.6f);

    GameObject* hud = world.find_with_tag("Hud");
    ASSERT_TRUE(hud);
    auto* old = hud->get<HudScript_old>();
    ASSERT_TRUE(old);
    GameObject* blade = make("GuardBlade");
    blade->set_tag("EnemyWeapon");
    auto* edge = blade->add<engine::SphereCollider>();
    edge->is_trigger = true;
    auto* body = blade->add<engine::Rigidbody>();
    // Kinematic, so the blade stays where the loop puts it instead of falling.
    body->is_kinematic = true;
    // Each pass is one hit: the blade is put on the partner, then lifted 30 units clear so that
    // its return is a new contact. The three frames after each move give the physics time to
    // notice.
    for (int i = 0; i < c.hits; ++i) {
      blade->transform().set_position(p->transform().position() + Vec3{0, 1, 0});
      frames(3);
      blade->transform().set_position(p->transform().position() + Vec3{0, 30, 0});
      frames(3);
    }
    EXPECT_FLOAT_EQ(partner->health, c.healthAfter);
    // The flag runs against its name: it is true while the partner lives and false once he is
    // lost.
    EXPECT_EQ(partner->killed, !c.lost);
    EXPECT_EQ(LevelEndLatch::of(world).outcome(),
              c.lost ? LevelEndLatch::Outcome::Lost : LevelEndLatch::Outcome::None);
    if (c.lost) {
      frames(10);
      // Checked ten frames on, because the following must not put him back into a standing or
      // walking state.
      EXPECT_EQ(partner->anim->get_integer("State"), 2) << "and stays down";
    }
    // The bar's width is health over 15, so 12 gives 0.8. At zero the whole scale is zero, height
    // and depth included.
    const Vec3 bar = c.healthAfter == 0 ? Vec3::zero() : Vec3{c.healthAfter / 15, 1, 1};
    EXPECT_EQ(partner->healthBar->transform().local_scale(), bar);
    world.destroy(blade);
    world.destroy(p);
    frames(1);
  }
}

TEST_F(IntroPieces, ThePartnerAtTheEscapePointGoesOnToTheSafeArea) {
  GameObject* p = make("Partner");
  p->transform().set_position(home + Vec3{-6, 0, 0});
  p->add<engine::CapsuleCollider>()->center = {0, 0.9f, 0};
  auto* partner = p->add<civillanCinematics>();
  partner->self = p->add<engine::NavMeshAgent>();
  partner->safeArea = make("SafeArea");
  partner->target = hero();
  // One frame lets the partner start before the exit is laid on top of him.
  frames(1);
  GameObject* exit = make("ExitMark");
  exit->set_tag("EscapeCheckPoint");
  exit->transform().set_position(p->transform().position());
  auto* box = exit->add<engine::BoxCollider>();
  box->is_trigger = true;
  // The limit of one second is far short of the follow delay, so the exit counts even for a
  // partner who has not begun to follow.
  ASSERT_TRUE(until([&] { return partner->checkPointReached; }, 1));
  // The hero was his target until now; the switch to the safe area is what sends him on.
  EXPECT_EQ(partner->target.get(), partner->safeArea.get());
  EXPECT_TRUE(LevelEndLatch::of(world).won()) << "the level is won";
}

TEST_F(IntroPieces, TheLandedFigureWalksOnOnceTheSlideIsDone) {
  // The landing's rig follows the figure's target; the figure's holder
  // slides to the ground and then walks.
  GameObject* landing = make("ParachuteLanding");
  auto* hand_over = landing->add<FollowThePlayer>();
  hand_over->player_parachute = make("Parachute");
  GameObject* rigObject = world.create("LandingRig", &landing->transform());
  auto* rig = rigObject->add<Follow>();
  // Off to begin with, because its being switched on is how the test recognises the hand-over.
  rig->set_enabled(false);
  GameObject* holder = make("LandingHolder");
  holder->transform().set_position(home + Vec3{-4, 6, 0});
  auto* slide = holder->add<AnimateTweenUsingPositionArray>();
  // The resting place comes first and the height he starts from second.
  slide->positionTarget = {home + Vec3{-4, 0, 0}, home + Vec3{-4, 6, 0}};
  slide->time = 1.5f;
  auto* walker = holder->add<MockupMovePlayer>();
  walker->Mockup = make("LandingMockup");
  walker->final_positon = make("LandingEnd");
  walker->final_positon->transform().set_position(home + Vec3{-8, 0, 0});
  holder->add<engine::Animator>();
  GameObject* figure = world.create("LandingFigure", &holder->transform());
  figure->set_active(false);
  // The hand-over is given just the parachute. The figure is linked to it through this rig, a
  // child of the landing, whose target he is.
  rig->target = figure;
  frames(1);

  hand_over->follow_player();
  // Checked before a frame runs: the call itself shows the figure.
  EXPECT_TRUE(figure->active_self());
  frames(1);
  ASSERT_TRUE(until([&] { return rig->enabled(); }, 3));
  // Down from 6 m: the slide's last frame and the hand-over fall together.
  EXPECT_LT(holder->transform().position().y, 0.2f);
  EXPECT_FALSE(hand_over->player_parachute->active_self());
  EXPECT_FLOAT_EQ(holder->get<engine::Animator>()->get_float("Translate"), 1);
  EXPECT_TRUE(walker->Mockup->active_self());
  // The walk is timed from the hand-over, when the mock-up is already showing, to the moment it is
  // hidden again.
  const double walking = now();
  ASSERT_TRUE(until([&] { return !walker->Mockup->active_self(); }, 5));
  EXPECT_NEAR(now() - walking, MockupMovePlayer::kWalk, 0.05);
  EXPECT_LT(engine::distance(holder->transform().position(),
                             walker->final_positon->transform().position()),
            1e-3f);
}

}  // namespace
