// Guide arrows and animated props placed in the real "Quorvale": the painted
// arrow path, the per-level arrow, the spinners, the blinking skull eye, the
// riot arrow's choice of target and the screen element that glides into place.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "combat/health_controller.h"
#include "content/scenes.h"
#include "core/constants.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_source.h"
#include "engine/physics/collider.h"
#include "level_content/arrow_path_script.h"
#include "level_content/enable_arrow.h"
#include "level_content/guiding_arrow.h"
#include "level_content/point_arrow.h"
#include "level_content/rotate.h"
#include "level_content/rotate_copter.h"
#include "level_content/scale_animation.h"
#include "level_content/skulleyeanimat.h"
#include "level_flow/animated_move_to_position.h"
#include "tests/level_flow/flow_fixture.h"

namespace {

using engine::Vec3;

// The level-scene fixture with one helper added. Most tests here load a level by number, place a
// prop of their own in it and step the clock; the riot arrow test builds its own floor instead.
class Props : public vtest::QuorvaleSceneTest {
 protected:
  // Reads each object's own active flag, in list order, so a whole row can be compared with one
  // literal such as {true, false, false}.
  std::vector<bool> shown(const std::vector<engine::GameObject*>& objects) {
    std::vector<bool> out;
    for (auto* o : objects) out.push_back(o->active_self());
    return out;
  }
};

TEST_F(Props, ThePaintedPathLightsArrowsInTurnAndTheLastNeverShows) {
  load(7);
  std::vector<engine::GameObject*> arrows;
  engine::GameObject* path = make("ArrowPath");
  // The path is held inactive while its list is filled, so the script starts with all three arrows
  // in place once it is switched on.
  path->set_active(false);
  auto* script = path->add<ArrowPathScript>();
  for (int i = 0; i < 3; ++i) {
    arrows.push_back(make("Arrow"));
    arrows.back()->set_active(false);
    script->arrows.emplace_back(arrows.back());
  }
  path->set_active(true);
  frames(1);  // the path starts here
  const double t0 = now();
  // Runs the world on to t seconds after t0 and reads the arrows there. Times count from t0, not
  // from the last call, so frame rounding does not add up, and they must be asked in rising order.
  // The 1e-6 absorbs floating-point error on an exact step time.
  auto at = [&](double t) {
    until([&] { return now() - t0 >= t - 1e-6; }, 2);
    return shown(arrows);
  };
  using Lit = std::vector<bool>;
  EXPECT_EQ(at(0.05), (Lit{false, false, false}));
  EXPECT_EQ(at(0.1), (Lit{true, false, false}));
  EXPECT_EQ(at(0.2), (Lit{true, true, false}));
  EXPECT_EQ(at(0.3), (Lit{false, false, false})) << "lit and put out in the same step";
  EXPECT_EQ(at(0.4), (Lit{true, false, false})) << "the run starts again";

  // An empty path waits between runs instead of spinning inside one frame.
  make("EmptyPath")->add<ArrowPathScript>();
  // Nothing is expected afterwards: the check is that this second comes to an end.
  seconds(1);
}

TEST_F(Props, ThePerLevelArrowShowsASecondInOnlyOnItsLevels) {
  struct Case {
    int level;
    std::vector<int> levels;
    bool shown;
  };
  // The level is found at either end of the list (7 and 3 in {3, 7}), and a list without it leaves
  // the arrow hidden.
  for (const Case& c : {Case{7, {3, 7}, true}, Case{7, {3}, false}, Case{3, {3, 7}, true}}) {
    load(c.level);
    engine::GameObject* arrow = make("StrangleArrow");
    arrow->set_active(false);
    auto* enabler = make("EnableArrow")->add<EnableArrow>();
    enabler->levels = c.levels;
    enabler->arrow = arrow;
    // The checks fall at 0.9 s and 1.1 s, either side of the one-second delay.
    seconds(0.9);
    EXPECT_FALSE(arrow->active_self()) << "level " << c.level;
    seconds(0.2);
    EXPECT_EQ(arrow->active_self(), c.shown) << "level " << c.level;
  }
}

TEST_F(Props, SpinnersTurnAboutTheirAxisAndStayStillWithoutOne) {
  load(7);
  auto* diagonal = make("FirstAidBag")->add<Rotate>();
  diagonal->Direction = Rotate::Directions::ALL;
  auto* unknown = make("Fan")->add<Rotate>();
  // A value the test expects to match no axis; the fan must keep the identity rotation for the
  // whole run.
  unknown->Direction = static_cast<Rotate::Directions>(7);
  auto* rotor = make("Rotor")->add<RotateCopter>();

  // Waits for exactly one fixed step, counted and not timed. A second step would bring the rotor
  // to 400 degrees, which reads as 40.
  const std::uint64_t steps = world.time().fixed_step_count();
  until([&] { return world.time().fixed_step_count() == steps + 1; }, 1);
  // One step: the rotor has turned 200 degrees about up, whatever the step's length.
  EXPECT_NEAR(rotor->transform().local_euler_angles().y, 200, 0.01f);
  seconds(1);

  const engine::Quat q = diagonal->transform().local_rotation();
  // A turn leaves its own axis where it was, so (1, 1, 1) must map onto itself. An object that
  // never turned would pass this too, which is why the next check wants (1, 0, 0) to have moved.
  EXPECT_LT(engine::distance(q * Vec3{1, 1, 1}, {1, 1, 1}), 1e-4f) << "the diagonal is the axis";
  EXPECT_GT(engine::distance(q * Vec3{1, 0, 0}, {1, 0, 0}), 0.1f) << "and it turned";
  EXPECT_EQ(unknown->transform().local_rotation(), engine::Quat::identity());
}

TEST_F(Props, TheSkullEyeShowsFirstAndBlinksWithTwiceItsWait) {
  load(7);
  engine::GameObject* eye = make("Eye");
  eye->set_active(false);
  auto* skull = make("Skull")->add<skulleyeanimat>();
  skull->waittime = 0.5f;
  skull->eye = eye;
  // With a wait of 0.5 s the eye is on at the start, off after 0.5 s and on again after 1 s, so a
  // full blink takes two waits.
  frames(1);
  EXPECT_TRUE(eye->active_self());
  seconds(0.5);
  EXPECT_FALSE(eye->active_self());
  seconds(0.5);
  EXPECT_TRUE(eye->active_self());
}

TEST_F(Props, TheScalePulseStaysInItsBoundsAndResetsWhenSwitchedOff) {
  load(7);
  auto* pulse = make("Glow")->add<ScaleAnimation>();
  pulse->limit = 0.25f;
  // Both start outside the range of the pulse, so the first frame replaces them.
  float lowest = 10, highest = 0;
  for (int i = 0; i < 120; ++i) {
    frames(1);
    lowest = std::min(lowest, pulse->transform().local_scale().x);
    highest = std::max(highest, pulse->transform().local_scale().x);
  }
  // With a limit of 0.25 the scale runs between 1 - 0.25 and 1 + 0.25. It is sampled once a frame,
  // so the peak may fall between two samples, and the upper check leaves more room.
  EXPECT_NEAR(lowest, 0.75f, 1e-4f);
  EXPECT_NEAR(highest, 1.25f, 0.02f);
  EXPECT_FLOAT_EQ(pulse->transform().local_scale().z, 1);
  // Switching off must restore full scale from whatever point the pulse had reached.
  pulse->set_enabled(false);
  EXPECT_EQ(pulse->transform().local_scale(), Vec3::one());
}

TEST_F(Props, ThePointerBobsOnLevelTwoOrForAllAndHidesElsewhere) {
  // Level 2 is enough by itself, isforall is enough on level 7, and level 7 without it hides the
  // pointer.
  for (const auto& [level, forall, stays] :
       {std::tuple{2, false, true}, std::tuple{7, true, true}, std::tuple{7, false, false}}) {
    load(level);
    auto* pointer = make("Pointer")->add<point_arrow>();
    pointer->isforall = forall;
    frames(1);
    EXPECT_EQ(pointer->game_object().active_self(), stays) << level << " " << forall;
    if (!stays) continue;
    // Up to 1 in 0.75 s and down to 0 in the next, so one bob takes 1.5 s.
    seconds(0.75);
    EXPECT_NEAR(pointer->transform().local_position().y, 1, 0.05f);
    seconds(0.75);
    EXPECT_NEAR(pointer->transform().local_position().y, 0, 0.05f) << "and back";
  }
}

TEST_F(Props, TheRiotArrowPointsAtEachWayPointInTurnAndHidesWithTheHero) {
  // An open floor, so each way-point lies straight ahead of the arrow.
  engine::GameObject* yard = make("Yard");
  yard->add<engine::NavMeshSource>();
  // Half a unit thick and centred at -0.25, the box has its top at height 0, level with the
  // way-points. It reaches 15 out from the centre, well past the points at 8.
  yard->add<engine::BoxCollider>()->size = {30, 0.5f, 30};
  yard->transform().set_position({0, -0.25f, 0});
  // The bake comes after the floor is placed and before the agent is made, so the agent has a mesh
  // to stand on.
  ASSERT_TRUE(world.service<engine::NavMesh>().bake(world));
  engine::GameObject* walker = make("Hero");
  auto* health = walker->add<HealthController>();
  auto* agent = walker->add<engine::NavMeshAgent>();
  frames(1);
  auto place = [&](const char* name, Vec3 at) {
    engine::GameObject* g = make(name);
    g->transform().set_position(at);
    return g;
  };
  auto* arrow = make("RiotArrow")->add<GuidingArrow>();
  arrow->agent = agent;
  // The four points lie on the four sides of the arrow, so each has a yaw of its own: +x is 90, -x
  // is 270, +z is 0 and -z is 180.
  arrow->ComputerRoom = place("ComputerRoom", {8, 0, 0});
  arrow->initalObj = place("FirstPoint", {-8, 0, 0});
  arrow->LockedDoorPosition = place("LockedDoor", {0, 0, 8});
  arrow->targetObj = place("WayOut", {0, 0, -8});

  struct Step {
    bool computer, first, door;
    float yaw;
  };
  // Each row sets one flag more than the last and moves the arrow on: computer room, first point,
  // locked door, way out.
  for (const Step s : {Step{false, false, false, 90}, Step{true, false, false, 270},
                       Step{true, true, false, 0}, Step{true, true, true, 180}}) {
    Constants::ComputerRoomReached = s.computer;
    Constants::initalReached = s.first;
    Constants::DoorOpened = s.door;
    frames(2);
    float yaw = arrow->transform().euler_angles().y;
    // Yaw is read from 0 to 360, so a heading one degree left of +z reads 359. Taking 360 off
    // makes it -1, within the tolerance.
    if (s.yaw == 0 && yaw > 180) yaw -= 360;
    EXPECT_NEAR(yaw, s.yaw, 2) << s.computer << s.first << s.door;
  }
  EXPECT_FALSE(arrow->initalObj->active_self()) << "the first way-point is put away";

  health->health = 0;
  frames(1);
  EXPECT_FALSE(arrow->game_object().active_self());
}

TEST_F(Props, AScreenElementGlidesIntoPlaceAfterItsDelayEachTimeItShows) {
  load(7);
  engine::GameObject* panel = make("Panel");
  // Set up while hidden, so the first showing finds its start at -300 and its target already
  // given.
  panel->set_active(false);
  panel->transform().set_local_position({0, -300, 0});
  auto* glide = panel->add<AnimatedMoveToPosition>();
  glide->positionTarget = {0, 40, 0};
  glide->shouldResetOnDisable = true;
  panel->set_active(true);
  // Still at the start after 0.1 s and at the target by 1.1 s: the delay and the glide together
  // fit between the two.
  seconds(0.1);
  EXPECT_NEAR(panel->transform().local_position().y, -300, 1e-3f) << "waits its delay";
  seconds(1.0);
  EXPECT_NEAR(panel->transform().local_position().y, 40, 1e-3f);
  // shouldResetOnDisable puts it back to -300 on hiding, so the next showing has the whole way to
  // go again.
  panel->set_active(false);
  EXPECT_NEAR(panel->transform().local_position().y, -300, 1e-3f);

  // Without the glide it jumps to the target when shown.
  glide->shouldAnimate = false;
  // No frame runs before the check, so the jump has to happen within the switching on itself.
  panel->set_active(true);
  EXPECT_NEAR(panel->transform().local_position().y, 40, 1e-3f);
}

}  // namespace
