// The autopilot with the gun, in a copy of level 19 ("Armoury") where a guard
// of the middle room and one of the east room carry guns: it wins, it shoots
// a gunner down, it shoots only while standing (the fire stick turns the
// hero, and a run would carry him off his route), and the recording of that
// run replays frame for frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/play.h"
#include "app/run_record.h"
#include "combat/health_controller.h"
#include "core/constants.h"
#include "engine/input/input.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "tests/app/replay_options.h"

namespace {

namespace fs = std::filesystem;
using engine::Vec3;

constexpr int kArmoury = 19;

// The game's resources with level 19 swapped for the copy with two gunners.
std::string armoury_with_gunners() {
  static const std::string root = [] {
    const fs::path dir = fs::path(::testing::TempDir()) / "armoury_two_gunners";
    fs::remove_all(dir);
    fs::copy(engine::Resources::default_root(), dir, fs::copy_options::recursive);
    fs::copy_file(VOSTRAND_TEST_DATA "/levels/armoury_two_gunners.json",
                  dir / "LevelDetails_Harlune" / "Lvl19.json",
                  fs::copy_options::overwrite_existing);
    return dir.string();
  }();
  return root;
}

app::PlayOptions armoury() {
  app::PlayOptions o;
  o.save_path = ":memory:";
  o.level = kArmoury;
  o.levels = 1;
  o.quiet_log = true;
  return o;
}

struct Trace {
  std::vector<Vec3> hero;         // every frame
  int firing_frames = 0;          // frames with the fire stick held
  float moved_while_firing = 0;   // the hero's ground travel over those frames
  float gunner_damage_taken = 0;  // what the hero's rounds took off the gunners
  int gunners = 0;
  int gunners_down = 0;  // at the end
};

// Steps a run to its end, keeping where the hero was and what the guns did.
Trace run(app::PlayOptions o, app::PlayReport* report) {
  std::ostringstream out, err;
  app::PlayRun r(o, out, err);
  Trace t;
  if (!r.start()) {
    *report = r.finish();
    return t;
  }
  r.world().service<engine::Resources>().set_root(armoury_with_gunners());
  std::vector<engine::Ref<engine::GameObject>> gunners;
  std::vector<float> gunner_health;
  while (r.step()) {
    engine::World& w = r.world();
    engine::GameObject* hero = w.find_with_tag(Constants::MORLUN_TAG_PLAYER);
    if (!hero) continue;
    const Vec3 at = hero->transform().position();
    const auto& input = w.service<engine::Input>();
    const bool firing = input.get_axis("FiringX") != 0 || input.get_axis("FiringY") != 0;
    if (firing && !t.hero.empty()) {
      ++t.firing_frames;
      Vec3 d = at - t.hero.back();
      d.y = 0;
      t.moved_while_firing += d.length();
    }
    t.hero.push_back(at);
    if (gunners.empty()) {
      for (engine::GameObject* g : w.find_all_with_tag(Constants::MORLUN_TAG_ENEMY))
        if (g->name().rfind("Gunner", 0) == 0) {
          gunners.emplace_back(g);
          gunner_health.push_back(g->get<HealthController>()->health);
        }
      t.gunners = static_cast<int>(gunners.size());
    }
    for (std::size_t i = 0; i < gunners.size(); ++i) {
      engine::GameObject* g = gunners[i].get();
      auto* h = g ? g->get<HealthController>() : nullptr;
      if (!h) continue;
      if (h->health < gunner_health[i]) t.gunner_damage_taken += gunner_health[i] - h->health;
      gunner_health[i] = h->health;
    }
  }
  for (float h : gunner_health) t.gunners_down += h <= 0;
  *report = r.finish();
  return t;
}

TEST(AutopilotWithTheGun, WinsTheArmouryWithTwoGunnersStandingStillToShootAndTheRunReplays) {
  app::PlayOptions o = armoury();
  o.autopilot = true;
  app::PlayReport played;
  Trace t = run(o, &played);
  ASSERT_EQ(played.results.size(), 1u) << played.ending;
  EXPECT_TRUE(played.results[0].won) << played.results[0].note;
  EXPECT_EQ(t.gunners, 2);
  // It did shoot, and a gunner fell to it.
  EXPECT_GT(t.firing_frames, 0);
  EXPECT_GE(t.gunners_down, 1);
  // Standing while the stick is held: the run's slowing down is all the
  // ground he covers, a few centimetres a frame at most.
  EXPECT_LT(t.moved_while_firing, 0.05f * t.firing_frames + 1.0f)
      << t.firing_frames << " frames of firing";

  app::PlayReport replayed;
  Trace again = run(vtest::replaying(armoury(), played), &replayed);
  EXPECT_EQ(replayed.frames, played.frames);
  EXPECT_EQ(again.hero, t.hero);
  EXPECT_EQ(again.gunner_damage_taken, t.gunner_damage_taken);
  EXPECT_EQ(replayed.events, played.events);
}

// --- the yard ---------------------------------------------------------------------

struct YardGun {
  const char* name;
  int level;     // from 5 the fire stick; from the tap gun's level its taps
  float damage;  // what one hit takes off
  bool stick;    // shoots with the fire stick (else by tapping the guard)
};

class AutopilotInTheArmsYard : public ::testing::TestWithParam<YardGun> {};

// With nothing to walk to, the autopilot hunts the nearest guard; once the
// line to him is clear it shoots him from where it stands, with the gun the
// level gives.
TEST_P(AutopilotInTheArmsYard, ShootsTheGuardItHuntsWithTheGunOfTheLevel) {
  const YardGun& gun = GetParam();
  app::PlayOptions o;
  o.save_path = ":memory:";
  o.scene = "ArmsYard";
  o.seconds = 6;
  o.quiet_log = true;
  o.autopilot = true;
  std::ostringstream out, err;
  app::PlayRun r(o, out, err);
  ASSERT_TRUE(r.start()) << err.str();
  // The yard loads with the first frame, for the level chosen here.
  Constants::Selected_Level = gun.level;
  int stick_frames = 0;
  std::vector<float> hits;
  engine::Ref<engine::GameObject> guard;
  float last = -1;
  while (r.step()) {
    engine::World& w = r.world();
    const auto& input = w.service<engine::Input>();
    stick_frames += input.get_axis("FiringX") != 0 || input.get_axis("FiringY") != 0;
    if (!guard) guard = w.find("GuardA");
    auto* h = guard ? guard->get<HealthController>() : nullptr;
    if (!h) continue;
    if (last >= 0 && h->health < last) hits.push_back(last - h->health);
    last = h->health;
  }
  ASSERT_FALSE(hits.empty()) << r.finish().ending;
  for (float hit : hits) EXPECT_FLOAT_EQ(hit, gun.damage);
  EXPECT_EQ(stick_frames > 0, gun.stick);
}

INSTANTIATE_TEST_SUITE_P(Guns, AutopilotInTheArmsYard,
                         ::testing::Values(YardGun{"FireStick", 5, 20, true},
                                           YardGun{"TapGun", 22, 5, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
