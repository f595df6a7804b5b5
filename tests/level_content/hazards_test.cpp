// The traps walked through "HazardYard": the fire's hits every 2 s, the flame
// head's burns only while it burns, spikes and pendulums once per entry, the
// floating tile that waits for the hero on level 2, the tile that drops, and
// the beams: blinking, held on with both times 0, and level 7's must-die
// beams, held deadly before the first laser death and removed after it.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "combat/health_controller.h"
#include "content/scenes.h"
#include "content/scenes/hazard_yard.h"
#include "core/preference_manager.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderer.h"
#include "level_content/done_laser_blinking.h"
#include "level_content/fire_collision.h"
#include "level_content/lava_activatn.h"
#include "level_content/revolving_hurdle_rotation.h"
#include "level_content/rotate_lid.h"
#include "level_content/rotate_revolving_spikes.h"
#include "level_content/tilt_object.h"
#include "level_content/ups_tiles.h"
#include "tests/core/core_fixture.h"

namespace vtest {
namespace {

using Layout = content::HazardYardLayout;
using engine::Vec3;

// Tests call load() themselves, because each one chooses its level. Before that hero and health
// are null and objects is empty. The pointers are borrowed from the world, so a test that loads
// again has to fetch its objects afresh.
class HazardYard : public CoreTest {
 protected:
  void SetUp() override { CoreTest::SetUp(); }
  void load(int level) {
    // The level is chosen before the scene loads, so whatever starts with the scene already sees
    // it.
    Constants::Selected_Level = level;
    content::register_scenes(world);
    world.load_scene(content::kHazardYardSceneName);
    frames(2);
    hero = world.find_with_tag("Fireman");
    ASSERT_NE(hero, nullptr);
    // The tests move the hero by writing his position, so the agent is switched off to keep it
    // from steering him as well.
    hero->get<engine::NavMeshAgent>()->set_enabled(false);
    health = hero->get<HealthController>();
    // A large reserve lets several hits land without killing him, and fixes the figure that later
    // checks subtract from, such as 1000 - 30 in the fire test.
    health->health = 1000;
    // Some tests load twice, and the entries left from the earlier scene must not be mixed with
    // the new ones.
    objects.clear();
    for (const char* n : Layout::kTraps) objects[n] = world.find(n);
    for (const char* n : Layout::kBeams) objects[n] = world.find(n);
  }
  // An unknown name records a failure and yields 0, so the caller still gets the position of the
  // first entry instead of reading past the array.
  int index(const char* const* names, int n, const std::string& name) {
    for (int i = 0; i < n; ++i)
      if (name == names[i]) return i;
    ADD_FAILURE() << name;
    return 0;
  }
  Vec3 trap(const std::string& n) {
    return Layout::trap(index(Layout::kTraps, static_cast<int>(std::size(Layout::kTraps)), n));
  }
  Vec3 beam(const std::string& n) {
    return Layout::beam(index(Layout::kBeams, static_cast<int>(std::size(Layout::kBeams)), n));
  }
  // The hero jumps straight to the point without crossing what lies between, then gets two frames
  // for contacts to be noticed before the caller looks at health.
  void heroTo(Vec3 p) {
    hero->transform().set_position(p);
    frames(2);
  }
  void away() { heroTo({-10, 0, -10}); }
  // Health lost at each sample time while standing in from `at`.
  std::vector<float> lostAt(Vec3 at, const std::vector<double>& times) {
    // Health and time are read before the move, so a hit on the very first frame counts and every
    // sample is a running total since entry. The times must ascend, because a moment already past
    // is sampled at once.
    const float start = health->health;
    const double from = now();
    hero->transform().set_position(at);
    std::vector<float> out;
    for (double t : times) {
      until([&] { return now() - from >= t; }, 10);
      out.push_back(start - health->health);
    }
    return out;
  }
  // This reads the renderer alone. Whether the beam can be touched is a matter of its collider,
  // which the tests check separately.
  bool beamOn(const std::string& n) { return objects[n]->get<engine::Renderer>()->enabled(); }

  engine::GameObject* hero = nullptr;
  HealthController* health = nullptr;
  std::map<std::string, engine::GameObject*> objects;
};

TEST_F(HazardYard, StandingInTheFireHurtsAtOnceAndEveryTwoSeconds) {
  load(1);
  // Hits of 10 fall at about 0, 2 and 4 s. The samples sit 0.1 s either side of the later two: 1.9
  // gives 10 and 2.1 gives 20, 3.9 gives 20 and 4.1 gives 30.
  const std::vector<float> lost = lostAt(trap("Fire"), {0.1, 1.9, 2.1, 3.9, 4.1, 4.5});
  EXPECT_EQ(lost, (std::vector<float>{10, 10, 20, 20, 30, 30}));
  away();
  // Three seconds is longer than the 2 s between hits, so a repeat still running after he left
  // would show.
  seconds(3);
  EXPECT_EQ(health->health, 1000 - 30) << "no more once he is out";
}

TEST_F(HazardYard, TheFlameHeadBurnsEveryFifthOfASecondOnlyWhileItBurns) {
  load(1);
  // The flame burns from 0 to 1 s, is out from 1 to 2 s, and so on.
  until([&] { return now() >= 2.05; }, 3);
  // He enters just after 2 s, when a burning second has begun. The first 20 comes 0.2 s after
  // entry, so 0.15 s shows nothing and 0.25 s shows 20. The last sample, near 2.7 s, still falls
  // before the flame goes out at 3 s.
  const std::vector<float> lost = lostAt(trap("FlameHead"), {0.15, 0.25, 0.45, 0.65});
  EXPECT_EQ(lost, (std::vector<float>{0, 20, 40, 60}));
  // He has not moved since the samples. From 3.5 s, 0.4 s more ends near 3.9 s, inside the second
  // without flame that runs from 3 to 4 s.
  until([&] { return now() >= 3.5; }, 3);
  const float out = health->health;
  seconds(0.4);
  EXPECT_EQ(health->health, out) << "the flame is out";
  away();

  // Entering while the flame is out deals nothing, however long he stays.
  until([&] { return now() >= 5.1; }, 3);
  const float before = health->health;
  heroTo(trap("FlameHead"));
  // Entry at about 5.1 s plus 0.7 s ends before 6 s, when the flame would return and could burn
  // him.
  seconds(0.7);
  EXPECT_EQ(health->health, before);
}

TEST_F(HazardYard, SpikesAndPendulumsHurtOncePerEntry) {
  load(1);
  struct Case {
    const char* trap;
    float damage;
  };
  for (const Case& c : {Case{"SpikeTile", 5}, Case{"Pendulum", 7}}) {
    SCOPED_TRACE(c.trap);
    // The starting health is kept over both entries, so the second check expects the sum: 5 then
    // 10 for the spikes, 7 then 14 for the pendulum.
    const float before = health->health;
    heroTo(trap(c.trap));
    // Standing still for two seconds shows that staying inside adds no further hit.
    seconds(2);
    EXPECT_EQ(before - health->health, c.damage);
    // He has to leave first, since a new hit needs a new entry.
    away();
    heroTo(trap(c.trap));
    EXPECT_EQ(before - health->health, 2 * c.damage);
    away();
  }
}

TEST_F(HazardYard, FloatingTilesMoveFromTheStartExceptOnLevelTwo) {
  struct Case {
    int level;
    bool movesAtOnce;
  };
  for (const Case& c : {Case{1, true}, Case{2, false}}) {
    SCOPED_TRACE(c.level);
    load(c.level);
    // Fetched after load(), because each case builds its own scene and the earlier tile belongs to
    // the previous one.
    engine::GameObject* tile = objects["FloatTile"];
    const float z = tile->transform().local_position().z;
    seconds(1);
    // One comparison serves both cases: a shift of more than 0.1 must be true on level 1 and false
    // on level 2, where nobody has stepped on yet.
    EXPECT_EQ(std::abs(tile->transform().local_position().z - z) > 0.1f, c.movesAtOnce);
    heroTo(trap("FloatTile"));
    seconds(1);
    EXPECT_GT(std::abs(tile->transform().local_position().z - z), 0.1f);
  }
}

TEST_F(HazardYard, ADropTileFallsItsDropTimeAfterTheHeroStepsOn) {
  load(1);
  engine::GameObject* slab = world.find("drop_tile");
  heroTo(trap("DropTile"));
  // The drop time is about 1 s, so the slab is checked at 0.9 s, still frozen, and at 1.1 s,
  // released.
  seconds(0.9);
  EXPECT_EQ(slab->get<engine::Rigidbody>()->constraints, engine::RigidbodyConstraints::FreezeAll);
  seconds(0.2);
  // Just the vertical position is freed. The other constraints stay, so the slab drops straight
  // down without sliding or turning.
  EXPECT_EQ(
      slab->get<engine::Rigidbody>()->constraints,
      engine::RigidbodyConstraints::FreezeAll & ~engine::RigidbodyConstraints::FreezePositionY);
  EXPECT_FALSE(objects["DropTile"]->get<engine::BoxCollider>()->enabled());
  const float y = slab->transform().position().y;
  // With gravity of 9.81 a fall from rest covers about 0.44 in 0.3 s, enough to pass the 0.3 asked
  // for below.
  seconds(0.3);
  EXPECT_LT(slab->transform().position().y, y - 0.3f) << "it falls";
}

TEST_F(HazardYard, BeamsBlinkByTheirTimesAndStayOnWithBothTimesZero) {
  load(1);
  EXPECT_TRUE(beamOn("Beam"));
  // The beam is still lit at 1.9 s, dark at 2.1 s and lit again at 3.1 s. Renderer, collider and
  // isActiveFire have to go dark together, or an unseen beam could still be touched.
  seconds(1.9);
  EXPECT_TRUE(beamOn("Beam"));
  seconds(0.2);
  EXPECT_FALSE(beamOn("Beam"));
  EXPECT_FALSE(objects["Beam"]->get<engine::BoxCollider>()->enabled());
  EXPECT_FALSE(objects["Beam"]->get<DoneLaserBlinking>()->isActiveFire);
  seconds(1);
  EXPECT_TRUE(beamOn("Beam"));
  // Checked frame by frame, so that even a single dark frame in between would fail.
  for (int i = 0; i < 60; ++i) {
    frames(1);
    ASSERT_TRUE(beamOn("SteadyBeam"));
    ASSERT_TRUE(objects["SteadyBeam"]->get<engine::BoxCollider>()->enabled());
  }
}

// Three loads play three visits. What carries over is static: playerDieFromLaserFirstTimeTutorial
// becomes 1 at the laser death, and the saved must-die value becomes 1 once a beam has been
// removed. The order of the blocks therefore matters, as each starts from what the one before
// left.
TEST_F(HazardYard, OnTheMustDieLevelTheFirstBeamKillsAndAfterThatEachBeamGoes) {
  load(Constants::MustDieLevel);
  // Before any laser death the first beam he nears is held on and kills him.
  heroTo(beam("BeamA") + Vec3{0, 0, -1.8f});
  frames(2);
  auto* blink = objects["BeamA"]->get<DoneLaserBlinking>();
  EXPECT_FALSE(blink->enabled());
  EXPECT_EQ(blink->onTime, 0);
  EXPECT_TRUE(objects["BeamA"]->get<engine::BoxCollider>()->enabled());
  seconds(4);
  EXPECT_TRUE(objects["BeamA"]->get<engine::BoxCollider>()->enabled()) << "it no longer blinks";
  // Lowered from the 1000 that load() gives, so that death does not depend on a hit that large.
  health->health = 100;
  heroTo(beam("BeamA"));
  EXPECT_LE(health->health, 0) << "the held beam kills";
  EXPECT_EQ(Constants::playerDieFromLaserFirstTimeTutorial, 1);
  EXPECT_EQ(PreferenceManager::getMustDie(), 0);

  // The retry in the same run: each beam goes as he comes within 3.
  load(Constants::MustDieLevel);
  // The two positions bracket the distance of 3: at 3.5 the beam stays, at 2.5 it goes.
  heroTo(beam("BeamB") + Vec3{0, 0, 3.5f});
  EXPECT_TRUE(objects["BeamB"]->active_self());
  heroTo(beam("BeamB") + Vec3{0, 0, 2.5f});
  frames(1);
  EXPECT_FALSE(objects["BeamB"]->active_self());
  EXPECT_EQ(PreferenceManager::getMustDie(), 1);
  EXPECT_TRUE(objects["BeamA"]->active_self()) << "only the beams he nears";

  // Later plays: the beams only blink.
  load(Constants::MustDieLevel);
  // At 1.5 he is well inside the distance that removed the beam in the block above, so its staying
  // active shows that the rule no longer applies.
  heroTo(beam("BeamB") + Vec3{0, 0, 1.5f});
  frames(2);
  EXPECT_TRUE(objects["BeamB"]->active_self());
  EXPECT_TRUE(objects["BeamB"]->get<DoneLaserBlinking>()->enabled());
}

}  // namespace
}  // namespace vtest

namespace vtest {
namespace {

// The scene-placed movers, added to the yard beside the hero.
class SceneHazards : public HazardYard {
 protected:
  void SetUp() override {
    HazardYard::SetUp();
    load(9);
  }
  // The box is 2 wide and raised by 1, so it stands on the object's origin and reaches from 0 to 2
  // in height. A hero set at the same position is inside it.
  engine::GameObject* placed(const char* name, Vec3 at, bool trigger = true) {
    engine::GameObject* g = make(name);
    g->transform().set_position(at);
    auto* box = g->add<engine::BoxCollider>();
    box->is_trigger = trigger;
    box->size = {2, 2, 2};
    box->center = {0, 1, 0};
    return g;
  }
};

TEST_F(SceneHazards, RevolvingSpikesTurnEitherWayAndHurtOncePerEntry) {
  for (bool anti : {false, true}) {
    SCOPED_TRACE(anti);
    // The first revolver stays in the world during the second pass. Placing the second 10 further
    // along z keeps the hero from touching both.
    engine::GameObject* g = placed("Revolver", {-20, 0, anti ? 10.f : 0.f});
    auto* spikes = g->add<rotate_revolving_spikes>();
    spikes->is_anti_clock_wise = anti;
    spikes->damage_cost = 4;
    frames(1);
    // Yaw may wrap, 0 to -50 reading as 310, so the turn is measured with delta_angle and not by
    // subtraction.
    const float yaw = g->transform().euler_angles().y;
    seconds(0.5);
    // 0.5 s at 2 x 50 degrees a second.
    EXPECT_NEAR(engine::mathf::delta_angle(yaw, g->transform().euler_angles().y), anti ? -50 : 50,
                2);
    const float before = health->health;
    heroTo(g->transform().position());
    seconds(1);
    EXPECT_EQ(before - health->health, 4);
    away();
  }
}

TEST_F(SceneHazards, TheLidOpensForTheHeroAndClosesBehindHim) {
  engine::GameObject* lid = placed("Lid", {-20, 0, 20});
  // The pivot is a child of the lid and is what swings, while the trigger box sits on the lid
  // itself.
  engine::GameObject* pivot = world.create("LidPivot", &lid->transform());
  auto* swing = lid->add<rotate_lid>();
  swing->pivot = pivot;
  swing->angle = 80;
  swing->time_ = 1;
  heroTo({-20, 0, 20});
  // The swing takes 1 s, and the extra 0.1 s lets it finish before the angle is read.
  seconds(1.1);
  EXPECT_NEAR(pivot->transform().euler_angles().y, 80, 0.5f);
  away();
  seconds(1.1);
  EXPECT_NEAR(engine::mathf::delta_angle(pivot->transform().euler_angles().y, 0), 0, 0.5f);
}

TEST_F(SceneHazards, LavaBurnsOnlyOnItsLevel) {
  for (int level : {9, 10}) {
    SCOPED_TRACE(level);
    engine::GameObject* g = placed("Lava", {-20, 0, -10});
    g->get<engine::BoxCollider>()->set_enabled(false);
    // The fixture has loaded level 9, so the first lava matches Selected_Level and the second does
    // not. The matching collider comes on between 0.9 and 1.1 s, and the other stays off.
    g->add<lavaActivatn>()->level = level;
    seconds(0.9);
    EXPECT_FALSE(g->get<engine::BoxCollider>()->enabled());
    seconds(0.2);
    EXPECT_EQ(g->get<engine::BoxCollider>()->enabled(), level == Constants::Selected_Level);
  }
}

TEST_F(SceneHazards, MoversTurnTiltAndBob) {
  engine::GameObject* hurdle = placed("Hurdle", {-30, 0, 0});
  hurdle->add<revolving_hurdle_rotation>();
  engine::GameObject* tilt = placed("Tilt", {-30, 0, 10});
  auto* rocking = tilt->add<TiltObject>();
  rocking->zValue = 30;
  rocking->time_ = 1;
  engine::GameObject* bob = placed("Bob", {-30, 0, 20});
  auto* bobbing = bob->add<ups_tiles>();
  bobbing->is_floating = true;
  bobbing->is_around_y_axis = true;
  bobbing->float_range = 0.01f;
  frames(1);
  const Vec3 bobStart = bob->transform().position();
  seconds(1);
  // Either direction passes, as the size of the turn alone is compared: 50 degrees after one
  // second.
  EXPECT_NEAR(std::fabs(engine::mathf::delta_angle(0, hurdle->transform().euler_angles().z)), 50,
              2);
  EXPECT_NEAR(engine::mathf::delta_angle(tilt->transform().euler_angles().z, 30), 0, 1)
      << "at the end of its first swing";
  // With time_ at 1 a swing takes a second each way: 30 degrees after the first, 0 again after the
  // second.
  seconds(1);
  EXPECT_NEAR(engine::mathf::delta_angle(tilt->transform().euler_angles().z, 0), 0, 1)
      << "and back";
  EXPECT_NE(bob->transform().position().y, bobStart.y);
  EXPECT_EQ(bob->transform().position().x, bobStart.x) << "only along its own axis";
}

}  // namespace
}  // namespace vtest
