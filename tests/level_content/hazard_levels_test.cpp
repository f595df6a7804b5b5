// The traps of the real levels of "Quorvale", placed by the level builder from
// each level's trap list: level 8's fire, flame heads and spikes, level 14's
// swinging ball and row of balls, level 2's floating tile and level 20's drop
// tile; and level 7's beams across the way out, with the must-die lesson.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "combat/health_controller.h"
#include "core/preference_manager.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderer.h"
#include "level_content/done_laser_blinking.h"
#include "level_content/dragon_head.h"
#include "level_content/drop_tiles.h"
#include "level_content/fire_collision.h"
#include "level_content/pendulum_oscilation.h"
#include "level_content/spike_tiles.h"
#include "level_content/tile_movement.h"
#include "tests/level_flow/levels_fixture.h"

namespace vtest {
namespace {

using engine::GameObject;
using engine::Vec3;

class HazardLevel : public LevelSceneTest {
 protected:
  // Builds the level with its guards sent away, so only the traps hurt.
  void play(int level) {
    ASSERT_NE(build(level), nullptr);
    frames(2);
    for (GameObject* g : tagged("EnemyTank")) g->set_active(false);
    hero = world.find_with_tag("Fireman");
    ASSERT_NE(hero, nullptr);
    hero->get<engine::NavMeshAgent>()->set_enabled(false);
    health = hero->get<HealthController>();
    health->health = 1000;
    away = hero->transform().position();
  }
  // On his feet at the floor spot below `p`.
  void heroTo(Vec3 p) {
    p.y = away.y;
    hero->transform().set_position(p);
    frames(2);
  }
  void leave() { heroTo(away); }
  float lost() const { return 1000 - health->health; }
  // The trap copy of the kind T standing nearest `at`.
  template <typename T>
  GameObject* trap(Vec3 at) {
    GameObject* best = nullptr;
    for (T* t : world.find_objects_of_type<T>())
      if (!best || flat_distance(t->transform().position(), at) <
                       flat_distance(best->transform().position(), at))
        best = &t->game_object();
    EXPECT_NE(best, nullptr);
    EXPECT_LT(best ? flat_distance(best->transform().position(), at) : 99, 2.f);
    return best;
  }

  GameObject* hero = nullptr;
  HealthController* health = nullptr;
  Vec3 away;
};

TEST_F(HazardLevel, FireBurnsAtOnceAndEveryTwoSecondsWhileHeStands) {
  play(8);
  GameObject* fire = trap<fire_collision>({191, 0, 19});
  ASSERT_NE(fire, nullptr);
  const double from = now();
  hero->transform().set_position(fire->transform().position() + Vec3{0, away.y, 0});
  std::vector<float> seen;
  for (double t : {0.1, 1.9, 2.1, 3.9, 4.1, 4.5}) {
    until([&] { return now() - from >= t; }, 10);
    seen.push_back(lost());
  }
  EXPECT_EQ(seen, (std::vector<float>{10, 10, 20, 20, 30, 30}));
  leave();
  seconds(3);
  EXPECT_EQ(lost(), 30) << "nothing once he is out";
}

TEST_F(HazardLevel, FlameHeadsBurnTwentyEveryFifthOfASecondOnlyWhileLit) {
  play(8);
  GameObject* head = trap<dragon_head>({189, 0, 7});
  ASSERT_NE(head, nullptr);
  auto* flame = head->get<engine::BoxCollider>();
  // Lit for 2 s, out for 2 s: walk in just after it lights.
  ASSERT_TRUE(until([&] { return !flame->enabled(); }, 5));
  ASSERT_TRUE(until([&] { return flame->enabled(); }, 5));
  const double lit = now();
  hero->transform().set_position(head->transform().position() + Vec3{0, away.y, 0});
  std::vector<float> seen;
  for (double t : {0.15, 0.25, 0.45, 0.65}) {
    until([&] { return now() - lit >= t; }, 3);
    seen.push_back(lost());
  }
  EXPECT_EQ(seen, (std::vector<float>{0, 20, 40, 60}));
  leave();
  const float out = lost();
  seconds(1);
  EXPECT_LE(lost() - out, 20) << "one more hit at most after he leaves";

  // Walking in while it is out deals nothing, however long he stays.
  ASSERT_TRUE(until([&] { return !flame->enabled(); }, 5));
  const float before = lost();
  heroTo(head->transform().position());
  seconds(1.5);
  EXPECT_EQ(lost(), before);
  EXPECT_FALSE(head->get<dragon_head>()->is_in_fire);
}

// Spikes, a swinging ball and a row of balls hurt once each time he steps in.
TEST_F(HazardLevel, SpikesAndBallsHurtOncePerEntry) {
  struct Case {
    int level;
    Vec3 at;
    const char* what;
    bool spikes;
    float damage;
  };
  const Case cases[] = {
      {8, {172.5f, 0, 2.5f}, "spike tiles", true, 5},
      {14, {125, 0, 39}, "swinging ball", false, 5},
      {14, {137, 0, 25}, "row of balls", false, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    play(c.level);
    GameObject* t = c.spikes ? trap<spike_tiles>(c.at) : trap<pendulum_oscilation>(c.at);
    ASSERT_NE(t, nullptr);
    if (auto* spikes = t->get<spike_tiles>()) {
      // In only once the spikes stand above the floor.
      ASSERT_TRUE(until(
          [&] { return t->transform().local_position().y > spikes->tween_value_up - 0.01f; }, 8));
    }
    heroTo(t->transform().position());
    seconds(1);
    EXPECT_EQ(lost(), c.damage) << "once, however long he stands";
    leave();
    heroTo(t->transform().position());
    EXPECT_EQ(lost(), 2 * c.damage) << "again on the next entry";
  }
}

TEST_F(HazardLevel, SunkSpikesLetHimStandUntilTheyRise) {
  play(8);
  GameObject* t = trap<spike_tiles>({172.5f, 0, 2.5f});
  ASSERT_NE(t, nullptr);
  auto* spikes = t->get<spike_tiles>();
  ASSERT_TRUE(
      until([&] { return t->transform().local_position().y > spikes->tween_value_up - 0.01f; }, 8));
  ASSERT_TRUE(until(
      [&] { return t->transform().local_position().y < spikes->tween_value_down + 0.01f; }, 8));
  heroTo(t->transform().position());
  seconds(0.5);
  EXPECT_EQ(lost(), 0) << "down below the floor";
  ASSERT_TRUE(until([&] { return lost() > 0; }, 5)) << "they rise into him";
  EXPECT_EQ(lost(), 5);
}

TEST_F(HazardLevel, LevelTwosFloatingTileWaitsForTheHero) {
  play(2);
  GameObject* tile = trap<TileMovement>({45, 0, 3});
  ASSERT_NE(tile, nullptr);
  const float z = tile->transform().local_position().z;
  seconds(2);
  EXPECT_EQ(tile->transform().local_position().z, z) << "still until he steps on";
  heroTo(tile->transform().position());
  seconds(1);
  EXPECT_GT(std::abs(tile->transform().local_position().z - z), 0.1f);
}

TEST_F(HazardLevel, TheDropTileFallsItsDropTimeAfterHeStepsOn) {
  play(20);
  GameObject* drop = trap<drop_tiles>({95, 0, 43});
  ASSERT_NE(drop, nullptr);
  engine::Transform* slabAt = drop->transform().find("drop_tile");
  ASSERT_NE(slabAt, nullptr);
  auto* slab = slabAt->game_object().get<engine::Rigidbody>();
  const float waited = drop->get<drop_tiles>()->drop_time;
  EXPECT_EQ(waited, 1);
  heroTo(drop->transform().position());
  seconds(waited - 0.1);
  EXPECT_EQ(slab->constraints, engine::RigidbodyConstraints::FreezeAll);
  seconds(0.2);
  EXPECT_EQ(slab->constraints, engine::RigidbodyConstraints::FreezeAll &
                                   ~engine::RigidbodyConstraints::FreezePositionY);
  EXPECT_FALSE(drop->get<engine::BoxCollider>()->enabled());
  const float y = slabAt->position().y;
  seconds(0.5);
  EXPECT_LT(slabAt->position().y, y - 0.3f) << "it falls";
}

// --- level 7's beams ---------------------------------------------------------------

class LevelSevenBeams : public HazardLevel {
 protected:
  // West to east, the order he meets them in.
  std::vector<GameObject*> beams() {
    std::vector<GameObject*> all = tagged("LaserFence");
    std::sort(all.begin(), all.end(), [](GameObject* a, GameObject* b) {
      return a->transform().position().x < b->transform().position().x;
    });
    return all;
  }
  bool shows(GameObject* beam) { return beam->get<engine::Renderer>()->enabled(); }
  // The point on the way out `metres` short of a beam: each bars a doorway
  // he walks through eastward.
  Vec3 shortOf(GameObject* beam, float metres) {
    return beam->transform().position() + Vec3{-metres, 0, 0};
  }
};

TEST_F(LevelSevenBeams, BeamsAcrossTheWayOutBlinkAndOneWithBothTimesZeroStaysOn) {
  PreferenceManager::setMustDie();  // the lesson is over: the beams only blink
  play(7);
  std::vector<GameObject*> all = beams();
  ASSERT_EQ(all.size(), 2u);
  for (GameObject* b : all) EXPECT_TRUE(b->get<DoneLaserBlinking>()->enabled());
  GameObject* beam = all.front();
  ASSERT_TRUE(until([&] { return !shows(beam); }, 4));
  EXPECT_FALSE(beam->get<engine::BoxCollider>()->enabled());
  ASSERT_TRUE(until([&] { return shows(beam); }, 2));
  EXPECT_TRUE(beam->get<engine::BoxCollider>()->enabled());

  auto* steady = all.back()->get<DoneLaserBlinking>();
  steady->onTime = steady->offTime = 0;
  ASSERT_TRUE(until([&] { return shows(all.back()); }, 3));
  for (int i = 0; i < 120; ++i) {
    frames(1);
    ASSERT_TRUE(shows(all.back()));
    ASSERT_TRUE(all.back()->get<engine::BoxCollider>()->enabled());
  }
  health->health = 100;
  heroTo(all.back()->transform().position());
  EXPECT_LE(health->health, 0) << "and deadly";
}

TEST_F(LevelSevenBeams, TheFirstBeamHeNearsKillsThenTheRetryRemovesEachBeamAsHeComes) {
  ASSERT_EQ(PreferenceManager::getMustDie(), 0);
  play(7);
  GameObject* first = beams().front();
  // He waits where it cannot reach him, and goes while it is off.
  heroTo(shortOf(first, 2.5f));
  ASSERT_TRUE(until([&] { return !shows(first); }, 4));
  EXPECT_TRUE(first->get<DoneLaserBlinking>()->enabled());
  heroTo(shortOf(first, 1.8f));
  EXPECT_TRUE(shows(first)) << "it lights as he comes within 2";
  EXPECT_TRUE(first->get<engine::BoxCollider>()->enabled());
  EXPECT_FALSE(first->get<DoneLaserBlinking>()->enabled());
  seconds(3);
  EXPECT_TRUE(shows(first)) << "and stays lit";
  health->health = 100;
  heroTo(first->transform().position());
  EXPECT_LE(health->health, 0) << "it kills";
  EXPECT_EQ(Constants::playerDieFromLaserFirstTimeTutorial, 1);
  seconds(1);
  EXPECT_EQ(PreferenceManager::getMustDie(), 0) << "no beam is near where he fell";

  // Retry, in the same run: each beam goes as he comes within 3 of it.
  play(7);
  std::vector<GameObject*> all = beams();
  ASSERT_EQ(all.size(), 2u);
  heroTo(shortOf(all[0], 3.5f));
  for (GameObject* b : all) EXPECT_TRUE(b->active_self());
  heroTo(shortOf(all[0], 2.8f));
  EXPECT_FALSE(all[0]->active_self());
  EXPECT_EQ(PreferenceManager::getMustDie(), 1);
  EXPECT_TRUE(all[1]->active_self()) << "only the beams he nears";
  heroTo(shortOf(all[1], 2.8f));
  EXPECT_FALSE(all[1]->active_self());
}

}  // namespace
}  // namespace vtest
