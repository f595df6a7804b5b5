// The chair walk on a test copy of "Quorvale": the walk-in trigger takes the
// hero's stick, slows the follow camera, turns him to the chair and walks him
// there; the final and chair triggers only close (and open the seat); each
// acts once; the camera turn waits out its delay.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/kits/camera_path_animator.h"
#include "engine/physics/collider.h"
#include "level_content/detect_player_for_level8.h"
#include "player/camera_rotation_script.h"
#include "player/follow.h"
#include "tests/level_flow/flow_fixture.h"

namespace {

using engine::GameObject;
using engine::Vec3;

// Wires a detectPlayerForLevel8 trigger around the hero by hand, with a chair, a path to it and a
// closed seat collider, and then switches it on to see which parts it sets off. build() leaves the
// trigger inactive so that every reference and flag is in place before it can meet the hero; a
// test must activate it afterwards. The two flags choose the behaviour, and results are read from
// the path, the seat, the animator counter and the camera's follow factor, whose old value is kept
// in the shared Constants::prevLerpFac.
class ChairWalk : public vtest::QuorvaleSceneTest {
 protected:
  struct Scene {
    detectPlayerForLevel8* trigger;
    engine::CameraPathAnimator* path;
    GameObject* chair;
    engine::BoxCollider* seat;
  };
  Scene build(bool finalSitting, bool chairCollider) {
    Scene s{};
    GameObject* t = make("ChairTrigger");
    // The hero already stands at this position, so an active trigger could fire on him before its
    // fields are filled in.
    t->set_active(false);
    t->transform().set_position(hero()->transform().position());
    auto* box = t->add<engine::BoxCollider>();
    box->is_trigger = true;
    box->size = {3, 3, 3};
    s.trigger = t->add<detectPlayerForLevel8>();
    s.trigger->isFinalSitting = finalSitting;
    s.trigger->isChairCollider = chairCollider;
    s.trigger->camFollow = world.find_object_of_type<Follow>();
    s.chair = make("SitPosition");
    // The chair is 6 units along +x, which makes facing it the same as a forward vector with x
    // near 1.
    s.chair->transform().set_position(hero()->transform().position() + Vec3{6, 0, 0});
    s.trigger->playerSitPosition = s.chair;
    GameObject* walk = make("ChairPath");
    walk->set_active(false);
    s.path = walk->add<engine::CameraPathAnimator>();
    // With play_on_enable off, merely activating the path object does not count as a walk; the
    // trigger has to start the path itself.
    s.path->play_on_enable = false;
    s.path->points = {hero()->transform().position(), s.chair->transform().position()};
    s.path->duration = 4;
    s.path->target = make("WalkMarker");
    s.trigger->playerAnimatorpath = s.path;
    GameObject* seatObj = make("SeatCollider");
    s.seat = seatObj->add<engine::BoxCollider>();
    s.seat->set_enabled(false);
    s.trigger->playerSitCollider = seatObj;
    return s;
  }
  engine::Animator* heroAnim() { return hero()->get<Controller3DExample>()->playerAnim.get(); }
};

TEST_F(ChairWalk, EachTriggerDoesItsOwnPartOnce) {
  struct Case {
    bool finalSitting, chairCollider;
    bool walks, seatOpens;
  };
  // In order: the plain trigger walks him, the final-sitting one merely shuts, and the chair
  // collider one opens the seat without a walk.
  const Case cases[] = {
      {false, false, true, false}, {true, false, false, false}, {false, true, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.finalSitting << c.chairCollider);
    load(8);
    Follow* cam = world.find_object_of_type<Follow>();
    ASSERT_NE(cam, nullptr);
    // The two factors start at different values so the hand-over shows. In the walking case the
    // camera drops to 0.1 and its 0.4 is saved over the 1.5; in the others both stay put.
    cam->lerpFactor = 0.4f;
    Constants::prevLerpFac = 1.5f;
    Scene s = build(c.finalSitting, c.chairCollider);
    // Counted from here because the check is on the difference, whatever the animator had
    // triggered while the level loaded.
    const int moves = heroAnim()->times_triggered("MovePlayer");
    s.trigger->game_object().set_active(true);
    frames(2);
    // The trigger's own box goes off in each of the three cases, which is what keeps it from
    // acting a second time.
    EXPECT_FALSE(s.trigger->game_object().get<engine::BoxCollider>()->enabled());
    EXPECT_EQ(s.seat->enabled(), c.seatOpens);
    EXPECT_EQ(s.path->is_playing(), c.walks);
    EXPECT_EQ(hero()->get<Controller3DExample>()->JamJoystick, c.walks);
    EXPECT_EQ(heroAnim()->times_triggered("MovePlayer") - moves, c.walks ? 1 : 0);
    EXPECT_FLOAT_EQ(cam->lerpFactor, c.walks ? 0.1f : 0.4f);
    EXPECT_FLOAT_EQ(Constants::prevLerpFac, c.walks ? 0.4f : 1.5f);
    if (c.walks) {
      const Vec3 look = hero()->transform().forward();
      EXPECT_GT(look.x, 0.99f) << "faces the chair";
    }
    // Out of the trigger and back in: it stays shut.
    const Vec3 at = hero()->transform().position();
    // Ten units is well beyond the 1.5 the box reaches on each side, so coming back is a real new
    // entry and not a stay.
    hero()->transform().set_position(at + Vec3{0, 0, 10});
    frames(2);
    hero()->transform().set_position(at);
    frames(2);
    // Still measured from the count before the first entry, so the walking case must show 1 and
    // not 2.
    EXPECT_EQ(heroAnim()->times_triggered("MovePlayer") - moves, c.walks ? 1 : 0);
  }
}

TEST_F(ChairWalk, CameraTurnWaitsOutItsDelay) {
  load(8);
  Scene s = build(false, false);
  auto* turner = make("CameraTurner")->add<CameraRotationScript>();
  s.trigger->camRotate = turner;
  // Away from the hero: only the turn is under test.
  s.trigger->transform().set_position(hero()->transform().position() + Vec3{0, 0, 40});
  s.trigger->game_object().set_active(true);
  GameObject* pivot = world.find_with_tag("CameraPivot");
  ASSERT_NE(pivot, nullptr);
  // Read before the routine starts, as both the target (60 degrees further) and the later
  // comparisons are relative to it.
  const float yaw = pivot->transform().local_euler_angles().y;
  s.trigger->start_routine(s.trigger->cameraRotationStart(yaw + 60, 1, 2));
  seconds(1.9);
  // At 1.9 s the 2 s delay is not over and the yaw must be untouched; by 2.2 s it must have moved
  // by more than one degree.
  EXPECT_NEAR(pivot->transform().local_euler_angles().y, yaw, 1e-3f);
  seconds(0.3);
  EXPECT_GT(std::fabs(pivot->transform().local_euler_angles().y - yaw), 1);
}

}  // namespace
