// An unattended run of one mode's scene: it must win one level and its
// recording must replay frame for frame with the same texts and saves.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "app/play.h"
#include "app/run_record.h"

namespace vtest {

inline app::PlayOptions scene_run(const std::string& scene) {
  app::PlayOptions o;
  o.save_path = ":memory:";
  o.scene = scene;
  o.quiet_log = true;
  return o;
}

// The run that won, after checking that its recording replays it.
inline app::PlayReport autopilot_wins_and_replays(const std::string& scene) {
  app::PlayOptions o = scene_run(scene);
  o.autopilot = true;
  o.levels = 1;
  std::ostringstream out, err;
  app::PlayReport played = app::run_play(o, out, err);
  EXPECT_EQ(played.exit_code, 0) << played.ending << "\n" << err.str();
  EXPECT_EQ(played.results.size(), 1u);
  if (played.results.size() != 1) return played;
  EXPECT_EQ(played.results[0].level, 1);
  EXPECT_TRUE(played.results[0].won);
  EXPECT_FALSE(played.recording.inputs.events.empty());

  std::string why;
  auto back = app::RunRecord::parse(played.recording.to_text(), &why);
  EXPECT_TRUE(back) << why;
  if (!back) return played;
  app::PlayOptions r = scene_run(scene);
  r.replay = *back;
  std::ostringstream out2, err2;
  app::PlayReport replayed = app::run_play(r, out2, err2);
  EXPECT_EQ(replayed.exit_code, 0) << err2.str();
  EXPECT_EQ(replayed.frames, played.frames);
  EXPECT_EQ(replayed.events, played.events);
  EXPECT_EQ(replayed.changed, played.changed);
  EXPECT_EQ(replayed.results.size(), 1u);
  if (replayed.results.size() == 1) {
    EXPECT_TRUE(replayed.results[0].won);
    EXPECT_EQ(replayed.results[0].seconds, played.results[0].seconds);
  }
  return played;
}

inline bool has_text(const std::vector<std::string>& texts, const std::string& t) {
  return std::find(texts.begin(), texts.end(), t) != texts.end();
}

}  // namespace vtest
