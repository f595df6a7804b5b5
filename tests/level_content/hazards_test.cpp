// The traps walked through "HazardYard": the fire's hits every 2 s, the flame
// head's burns only while it burns, spikes and pendulums once per entry, the
// floating tile that waits for the hero on level 2, the tile that drops, and
// the beams: blinking, held on with both times 0, and level 7's must-die
// beams, held deadly before the first laser death and removed after it.
#include <gtest/gtest.h>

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
#include "tests/core/core_fixture.h"

namespace vtest {
namespace {

using Layout = content::HazardYardLayout;
using engine::Vec3;

class HazardYard : public CoreTest {
 protected:
  void SetUp() override { CoreTest::SetUp(); }
  void load(int level) {
    Constants::Selected_Level = level;
    content::register_scenes(world);
    world.load_scene(content::kHazardYardSceneName);
    frames(2);
    hero = world.find_with_tag("Fireman");
    ASSERT_NE(hero, nullptr);
    hero->get<engine::NavMeshAgent>()->set_enabled(false);
    health = hero->get<HealthController>();
    health->health = 1000;
    objects.clear();
    for (const char* n : Layout::kTraps) objects[n] = world.find(n);
    for (const char* n : Layout::kBeams) objects[n] = world.find(n);
  }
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
  void heroTo(Vec3 p) {
    hero->transform().set_position(p);
    frames(2);
  }
  void away() { heroTo({-10, 0, -10}); }
  // Health lost at each sample time while standing in from `at`.
  std::vector<float> lostAt(Vec3 at, const std::vector<double>& times) {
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
  bool beamOn(const std::string& n) { return objects[n]->get<engine::Renderer>()->enabled(); }

  engine::GameObject* hero = nullptr;
  HealthController* health = nullptr;
  std::map<std::string, engine::GameObject*> objects;
};

TEST_F(HazardYard, StandingInTheFireHurtsAtOnceAndEveryTwoSeconds) {
  load(1);
  const std::vector<float> lost = lostAt(trap("Fire"), {0.1, 1.9, 2.1, 3.9, 4.1, 4.5});
  EXPECT_EQ(lost, (std::vector<float>{10, 10, 20, 20, 30, 30}));
  away();
  seconds(3);
  EXPECT_EQ(health->health, 1000 - 30) << "no more once he is out";
}

TEST_F(HazardYard, TheFlameHeadBurnsEveryFifthOfASecondOnlyWhileItBurns) {
  load(1);
  // The flame burns from 0 to 1 s, is out from 1 to 2 s, and so on.
  until([&] { return now() >= 2.05; }, 3);
  const std::vector<float> lost = lostAt(trap("FlameHead"), {0.15, 0.25, 0.45, 0.65});
  EXPECT_EQ(lost, (std::vector<float>{0, 20, 40, 60}));
  until([&] { return now() >= 3.5; }, 3);
  const float out = health->health;
  seconds(0.4);
  EXPECT_EQ(health->health, out) << "the flame is out";
  away();

  // Entering while the flame is out deals nothing, however long he stays.
  until([&] { return now() >= 5.1; }, 3);
  const float before = health->health;
  heroTo(trap("FlameHead"));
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
    const float before = health->health;
    heroTo(trap(c.trap));
    seconds(2);
    EXPECT_EQ(before - health->health, c.damage);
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
    engine::GameObject* tile = objects["FloatTile"];
    const float z = tile->transform().local_position().z;
    seconds(1);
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
  seconds(0.9);
  EXPECT_EQ(slab->get<engine::Rigidbody>()->constraints, engine::RigidbodyConstraints::FreezeAll);
  seconds(0.2);
  EXPECT_EQ(
      slab->get<engine::Rigidbody>()->constraints,
      engine::RigidbodyConstraints::FreezeAll & ~engine::RigidbodyConstraints::FreezePositionY);
  EXPECT_FALSE(objects["DropTile"]->get<engine::BoxCollider>()->enabled());
  const float y = slab->transform().position().y;
  seconds(0.3);
  EXPECT_LT(slab->transform().position().y, y - 0.3f) << "it falls";
}

TEST_F(HazardYard, BeamsBlinkByTheirTimesAndStayOnWithBothTimesZero) {
  load(1);
  EXPECT_TRUE(beamOn("Beam"));
  seconds(1.9);
  EXPECT_TRUE(beamOn("Beam"));
  seconds(0.2);
  EXPECT_FALSE(beamOn("Beam"));
  EXPECT_FALSE(objects["Beam"]->get<engine::BoxCollider>()->enabled());
  EXPECT_FALSE(objects["Beam"]->get<DoneLaserBlinking>()->isActiveFire);
  seconds(1);
  EXPECT_TRUE(beamOn("Beam"));
  for (int i = 0; i < 60; ++i) {
    frames(1);
    ASSERT_TRUE(beamOn("SteadyBeam"));
    ASSERT_TRUE(objects["SteadyBeam"]->get<engine::BoxCollider>()->enabled());
  }
}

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
  health->health = 100;
  heroTo(beam("BeamA"));
  EXPECT_LE(health->health, 0) << "the held beam kills";
  EXPECT_EQ(Constants::playerDieFromLaserFirstTimeTutorial, 1);
  EXPECT_EQ(PreferenceManager::getMustDie(), 0);

  // The retry in the same run: each beam goes as he comes within 3.
  load(Constants::MustDieLevel);
  heroTo(beam("BeamB") + Vec3{0, 0, 3.5f});
  EXPECT_TRUE(objects["BeamB"]->active_self());
  heroTo(beam("BeamB") + Vec3{0, 0, 2.5f});
  frames(1);
  EXPECT_FALSE(objects["BeamB"]->active_self());
  EXPECT_EQ(PreferenceManager::getMustDie(), 1);
  EXPECT_TRUE(objects["BeamA"]->active_self()) << "only the beams he nears";

  // Later plays: the beams only blink.
  load(Constants::MustDieLevel);
  heroTo(beam("BeamB") + Vec3{0, 0, 1.5f});
  frames(2);
  EXPECT_TRUE(objects["BeamB"]->active_self());
  EXPECT_TRUE(objects["BeamB"]->get<DoneLaserBlinking>()->enabled());
}

}  // namespace
}  // namespace vtest
