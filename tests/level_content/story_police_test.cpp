// The police and undead pieces of the story levels, placed on a test copy of
// "Quorvale": wheels that spin per frame, a police car that drives up to its
// mark and follows it, police men who join after 30 s, a guard who walks to
// his post, a room that wakes its undead on its own level, and a tunnel that
// carries the hero's rig on.
#include <gtest/gtest.h>

#include <cmath>

#include "enemies/ai_controller.h"
#include "enemies/vampire_coffin.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "level_content/check_player_enter_room.h"
#include "level_content/level2_guards_alerts.h"
#include "level_content/level_car.h"
#include "level_content/move_police_car.h"
#include "level_content/police_man_run.h"
#include "level_content/tunnelpassgae.h"
#include "tests/level_flow/flow_fixture.h"

namespace {

using engine::GameObject;
using engine::Vec3;

// The tests build their pieces by hand: each loads a level first, makes the objects, adds the
// component, fills in its fields, and then runs the world with frames(), seconds() or until()
// before it checks anything. The two helpers read the hero's position when they are called, so
// they need a loaded level and do not follow him afterwards. Delays are mostly tested from both
// sides, with one check just before the moment and one just after it.
class PoliceStory : public vtest::QuorvaleSceneTest {
 protected:
  // A trigger box laid over the hero, so he is inside it on the next step.
  GameObject* triggerOnHero(const std::string& name) {
    GameObject* t = make(name);
    t->transform().set_position(hero()->transform().position());
    auto* box = t->add<engine::BoxCollider>();
    box->is_trigger = true;
    box->size = {3, 3, 3};
    return t;
  }
  GameObject* beside(const std::string& name, Vec3 offset) {
    GameObject* o = make(name);
    o->transform().set_position(hero()->transform().position() + offset);
    return o;
  }
};

TEST_F(PoliceStory, WheelsTurnAFrameStepWhileTheyRollAndHoldWhenStopped) {
  load(3);
  auto* car = make("PoliceCar")->add<LevelCar>();
  car->speed = 3;
  GameObject* front = make("FrontWheel");
  GameObject* back = make("BackWheel");
  // The wheels are separate objects, not children of the car, and the empty third slot makes the
  // car get past a missing wheel.
  car->wheel = {front, back, nullptr};
  frames(10);
  for (GameObject* w : {front, back}) {
    // Ten frames of 3 degrees, whatever the frame time.
    Vec3 e = w->transform().local_euler_angles();
    EXPECT_NEAR(e.x, 30, 0.1f) << w->name();
  }
  car->rotateWheel = false;
  // The angle is read once the wheels are switched off. If they kept rolling, ten more frames
  // would take the front one from 30 to 60 degrees.
  const Vec3 held = front->transform().local_euler_angles();
  frames(10);
  EXPECT_NEAR(front->transform().local_euler_angles().x, held.x, 1e-3f);
}

TEST_F(PoliceStory, PoliceCarDrivesUpToItsMarkAndFollowsItWhenItMoves) {
  load(3);
  GameObject* car = make("PoliceCar");
  car->transform().set_position({0, 0, 0});
  GameObject* mark = make("CarMark");
  mark->transform().set_position({0, 0, 10});
  auto* drive = car->add<MovePoliceCar>();
  drive->target = mark;
  seconds(1);
  EXPECT_NEAR(car->transform().position().z, 2, 0.1f) << "2 units a second along its nose";
  // From z 2 the car has 5 units left until the gap is 3, which takes about 2.5 s at 2 units a
  // second, well inside the 10 s limit.
  ASSERT_TRUE(until([&] { return drive->dis <= 3; }, 10));
  // Without the wait, these two seconds would carry the car 4 units further, from 7 to 11 and past
  // its mark.
  seconds(2);
  EXPECT_NEAR(car->transform().position().z, 7, 0.1f) << "waits within 3 units";
  // The gap grows from 3 to 7, so the car has to start again. It should be near 9 a second later
  // and stop at 14 - 3 = 11.
  mark->transform().set_position({0, 0, 14});
  seconds(1);
  EXPECT_GT(car->transform().position().z, 8.5f) << "the mark moved off";
  ASSERT_TRUE(until([&] { return drive->dis <= 3; }, 10));
  EXPECT_NEAR(car->transform().position().z, 11, 0.1f);
}

TEST_F(PoliceStory, PoliceMenJoinThirtySecondsIn) {
  load(3);
  std::vector<GameObject*> men;
  auto* squad = make("PoliceMen")->add<PoliceManRun>();
  for (int i = 0; i < 2; ++i) {
    GameObject* m = beside("PoliceMan", {3.0f + i, 0, 0});
    // Both components start switched off, so finding them enabled later can only be the squad's
    // doing.
    m->add<engine::NavMeshAgent>()->set_enabled(false);
    m->add<AIController>()->set_enabled(false);
    squad->PoliceMen.push_back(m);
    men.push_back(m);
  }
  // 29.9 s and then 0.2 s more put the two checks on either side of the 30 s mark, at 29.9 and
  // 30.1.
  seconds(29.9);
  for (GameObject* m : men) {
    EXPECT_FALSE(m->get<engine::NavMeshAgent>()->enabled());
    EXPECT_FALSE(m->get<AIController>()->enabled());
  }
  seconds(0.2);
  for (GameObject* m : men) {
    EXPECT_TRUE(m->get<engine::NavMeshAgent>()->enabled());
    EXPECT_TRUE(m->get<AIController>()->enabled());
  }
}

TEST_F(PoliceStory, GuardWalksToHisPostAndStandsIdleThere) {
  load(3);
  GameObject* guard = beside("PostGuard", {2, 0, 0});
  auto* agent = guard->add<engine::NavMeshAgent>();
  auto* anim = guard->add<engine::Animator>();
  // The post has the same sideways offset as the guard, which leaves him 5 units to walk along z.
  GameObject* post = beside("GuardPost", {2, 0, 5});
  auto* walk = guard->add<Level2GuardsAlerts>();
  walk->enemyAgent = agent;
  walk->enemyAnimator = anim;
  walk->taget = post;
  // One frame lets the component start him off. The distance left and the untouched idle trigger
  // then show that he is under way and not already counted as arrived.
  frames(1);
  EXPECT_TRUE(walk->allowToMove);
  EXPECT_GT(agent->remaining_distance(), 1);
  EXPECT_EQ(anim->times_triggered("idle"), 0);
  // allowToMove turning false is the sign of arrival. The idle trigger must have fired exactly
  // once by then.
  ASSERT_TRUE(until([&] { return !walk->allowToMove; }, 10));
  EXPECT_LT(engine::distance(guard->transform().position(), post->transform().position()), 1.5f);
  EXPECT_EQ(anim->times_triggered("idle"), 1);
}

TEST_F(PoliceStory, RoomWakesItsUndeadOnItsOwnLevelOnly) {
  struct Case {
    int levelToCome;
    bool skeletons, zombies;
  };
  // The middle two cases leave one parent unset, so the room must wake the other group without it.
  // The last case names level 9 while level 4 is loaded.
  const Case cases[] = {{4, true, true}, {4, false, true}, {4, true, false}, {9, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.levelToCome << c.skeletons << c.zombies);
    load(4);
    GameObject* skeletons = make("Skeletons");
    GameObject* zombies = make("Zombies");
    skeletons->set_active(false);
    zombies->set_active(false);
    GameObject* room = triggerOnHero("UndeadRoom");
    // The room already overlaps the hero, so it stays inactive until its level and parents are
    // filled in. Otherwise it could act on half-set fields.
    room->set_active(false);
    auto* check = room->add<CheckPlayerEnterRoom>();
    check->levelToCome = c.levelToCome;
    if (c.skeletons) check->skeletonParent = skeletons;
    if (c.zombies) check->ZombieParent = zombies;
    room->set_active(true);
    frames(2);
    const bool here = c.levelToCome == 4;
    // The two outcomes are opposites: on its own level the room stays active with its collider
    // off, and on another level the room is inactive with its collider still on.
    EXPECT_EQ(room->active_self(), here);
    EXPECT_EQ(room->get<engine::Collider>()->enabled(), !here) << "wakes them once";
    EXPECT_FALSE(skeletons->active_self()) << "not before 0.2 s";
    EXPECT_FALSE(zombies->active_self());
    seconds(0.9);
    // A group that was not handed to the room stays asleep even on the right level, because
    // nothing else here wakes it.
    EXPECT_EQ(skeletons->active_self(), here && c.skeletons);
    EXPECT_EQ(zombies->active_self(), here && c.zombies);
  }
}

TEST_F(PoliceStory, RoomStartsTheCoffinsAtOnce) {
  load(4);
  GameObject* coffinObj = make("Coffin");
  auto* coffin = coffinObj->add<VampireCoffin>();
  GameObject* lid = make("CoffinLid");
  coffin->coffinDoor = lid;
  auto* wake = make("Coffins")->add<VampireComeOutFromCoffin>();
  wake->coffin = {coffin};
  GameObject* room = triggerOnHero("CoffinRoom");
  room->set_active(false);
  auto* check = room->add<CheckPlayerEnterRoom>();
  check->levelToCome = 4;
  check->vampireParent = wake;
  // A second with the room inactive shows that the coffin group does not open anything by itself,
  // although it is active and has its coffin.
  seconds(1);
  EXPECT_NEAR(lid->transform().local_euler_angles().z, 0, 1e-3f) << "nobody in the room yet";
  room->set_active(true);
  frames(2);
  EXPECT_FALSE(room->get<engine::Collider>()->enabled());
  // The group opens its first coffin 0.2-0.4 s after the wake-up starts.
  seconds(0.6);
  // Even with the longest delay of 0.4 s, the lid has had about 0.2 s to move. Taking the absolute
  // value accepts a turn in either direction.
  EXPECT_GT(std::fabs(lid->transform().local_euler_angles().z), 0.5f);
}

TEST_F(PoliceStory, TunnelCarriesTheHerosRigAndPutsHimBackInIt) {
  load(3);
  GameObject* h = hero();
  engine::Transform* rig = h->transform().parent();
  ASSERT_NE(rig, nullptr) << "the hero stands in his rig";
  const Vec3 rigAt = rig->position();
  GameObject* fadeSound = make("FadeSound");
  // The tunnel is never given this object through a field; the tag is what marks it.
  fadeSound->set_tag("FadeSound");
  auto* sound = fadeSound->add<engine::AudioSource>();
  sound->clip = engine::make_clip("TunnelWhoosh", 2);
  GameObject* fade = make("TunnelFade");
  fade->set_active(false);
  GameObject* mouth = triggerOnHero("TunnelMouth");
  auto* tunnel = mouth->add<tunnelpassgae>();
  tunnel->fadeIn = fade;
  tunnel->end_position_offset = {0, 0, 40};
  frames(1);
  // His place within the rig is noted before the fade starts, as this is where he must be put
  // back.
  const Vec3 local = h->transform().local_position();
  ASSERT_TRUE(until([&] { return fade->active_self(); }, 1));
  EXPECT_TRUE(sound->is_playing());
  // The offset of 40 is added to where the rig stood, so it is the rig that moves and the hero
  // goes along as its child. His agent is off meanwhile.
  EXPECT_NEAR(rig->position().z, rigAt.z + 40, 1e-3f);
  EXPECT_FALSE(h->get<engine::NavMeshAgent>()->enabled());
  h->transform().set_local_position(local + Vec3{1, 0, 0});  // jostled on the way
  seconds(0.35);
  // The one-unit nudge has been undone and the agent is on again, so he ends at his old place in
  // the rig and can walk.
  EXPECT_NEAR(engine::distance(h->transform().local_position(), local), 0, 1e-3f);
  EXPECT_TRUE(h->get<engine::NavMeshAgent>()->enabled());
  // 0.35 + 10.6 = 10.95 s since the fade came on, just short of 11; the next 0.2 s bring it to
  // 11.15.
  seconds(10.6);
  EXPECT_TRUE(fade->active_self()) << "the fade holds 11 s";
  seconds(0.2);
  EXPECT_FALSE(fade->active_self());
}

}  // namespace
