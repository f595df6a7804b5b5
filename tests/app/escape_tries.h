// How a fresh save's autopilot goes through the escape levels: each level is
// won at its first try, except the must-die level, whose first try ends in a
// beam (the lesson that beams kill) and whose retry is won.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/play.h"
#include "core/constants.h"
#include "engine/scene/world.h"

namespace vtest {

// The results a fresh save's autopilot needs in `level` to win it.
inline int tries_to_win(int level) {
  return level == Constants::MustDieLevel ? 2 : 1;
}

// Checks that `results`, of a run that began in `first_level`, hold each level
// in turn, lost only where the lesson asks, each lost try ending in a beam.
inline void expect_first_tries(const std::vector<app::LevelResult>& results, int first_level,
                               const std::string& context) {
  int level = first_level;
  int tries = 0;
  for (const app::LevelResult& r : results) {
    EXPECT_EQ(r.level, level) << context;
    ++tries;
    const bool last_try = tries == tries_to_win(level);
    EXPECT_EQ(r.won, last_try) << "level " << level << " try " << tries << ": " << context;
    if (!r.won) {
      EXPECT_NE(r.note.find("through LaserFence"), std::string::npos)
          << "lost where a beam held him: " << r.note;
    }
    if (last_try) {
      ++level;
      tries = 0;
    }
  }
}

// A fresh save's autopilot in `level`, asked for as many results as it
// needs to win there.
inline app::PlayOptions in_level(int level) {
  app::PlayOptions o;
  o.save_path = ":memory:";
  o.level = level;
  o.autopilot = true;
  o.levels = tries_to_win(level);
  o.quiet_log = true;
  return o;
}

// Plays `o` to its end, showing the world to `watch` after every frame.
inline app::PlayReport play_watching(const app::PlayOptions& o,
                                     const std::function<void(engine::World&)>& watch) {
  std::ostringstream out, err;
  app::PlayRun run(o, out, err);
  if (!run.start()) return run.finish();
  while (run.step()) watch(run.world());
  return run.finish();
}

// Something a run is expected to go through at least once.
using Seen = std::function<bool(engine::World&)>;

struct Watched {
  bool seen = false;
  app::PlayReport report;
};

inline Watched play_level(const app::PlayOptions& o, const Seen& seen) {
  Watched w;
  w.report = play_watching(o, [&](engine::World& world) {
    if (!w.seen && seen(world)) w.seen = true;
  });
  return w;
}

}  // namespace vtest
