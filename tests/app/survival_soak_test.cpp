// A long survival run played by the autopilot, stepped as fast as the machine
// goes: guards keep coming, the hero dies and retries, and through it all the
// number of live objects and routines must stay flat. Under the sanitizers a
// leak, an overflow or a use after free ends it with a report.
//
// The length is game seconds from VOSTRAND_SOAK_SECONDS (scripts/soak.sh runs
// a full hour); without it a bounded ten minutes, enough for several
// death-and-retry rounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

#include "app/play.h"
#include "core/constants.h"
#include "engine/scene/world.h"
#include "menus/energy_manager.h"

namespace {

double soak_seconds() {
  if (const char* s = std::getenv("VOSTRAND_SOAK_SECONDS")) {
    const double v = std::atof(s);
    if (v > 0) return v;
  }
  return 600;
}

// Throws away what an hour of play prints.
class NullBuffer : public std::streambuf {
 protected:
  int overflow(int c) override { return c; }
};

struct Sample {
  double at;
  std::size_t objects;
  std::size_t routines;
};

TEST(SurvivalSoak, LiveObjectsAndRoutinesStayFlatOverALongRun) {
  const double length = soak_seconds();
  app::PlayOptions o;
  o.save_path = ":memory:";
  o.level = 1;
  o.mode = "survival";
  o.autopilot = true;
  o.quiet_log = true;
  o.seconds = length;
  NullBuffer sink;
  std::ostream out(&sink), err(&sink);
  app::PlayRun run(o, out, err);
  ASSERT_TRUE(run.start());

  engine::World& world = run.world();
  // Each life is sampled at the same moment after its level loaded, so the
  // samples compare like with like: whatever leaks piles up from one to the next.
  const double into_life = 4;
  std::vector<Sample> samples;
  std::string scene;
  double life_started = 0;
  bool sampled = true;
  while (run.step()) {
    // Each retry costs a level's energy; topped up, the run goes on in
    // survival instead of waiting in the menu for the bar to refill.
    if (EnergyManager::EnergyPercentage() < 0.5f) EnergyManager::FillEnergy();
    const double t = world.time().unscaled_time();
    if (world.active_scene() != scene) {
      scene = world.active_scene();
      life_started = t;
      sampled = scene != "Quorvale";
    }
    if (!sampled && t - life_started >= into_life) {
      EXPECT_EQ(Constants::SelectedGameMode, Constants::GAME_MODE::SURVIVAL) << "at " << t << " s";
      samples.push_back({t, world.object_count(), world.routine_count()});
      sampled = true;
    }
  }
  app::PlayReport report = run.finish();
  int deaths = 0;
  for (const app::LevelResult& r : report.results) {
    deaths += !r.won;
    EXPECT_EQ(r.mode, "survival") << "level " << r.level;
  }

  ASSERT_GE(samples.size(), 3u) << report.ending;
  EXPECT_GE(world.time().unscaled_time(), length - 1) << "the run lasted its whole length";
  EXPECT_GE(deaths, static_cast<int>(samples.size()) - 1)
      << "every life but the last ended in a death and a retry";
  // A guard or two more may have come in by then; nothing more.
  const Sample& first = samples.front();
  for (const Sample& s : samples) {
    SCOPED_TRACE("life sampled at " + std::to_string(s.at) + " s");
    EXPECT_LE(s.objects, first.objects + 20);
    EXPECT_LE(s.routines, first.routines + 10);
  }
  std::string trail;
  for (std::size_t i = 0; i < samples.size(); i += std::max<std::size_t>(1, samples.size() / 12))
    trail += std::to_string(int(samples[i].at)) + " s: " + std::to_string(samples[i].objects) +
             " objects, " + std::to_string(samples[i].routines) + " routines; ";
  RecordProperty("trail", trail);
  std::printf("%s\n", trail.c_str());
}

}  // namespace
