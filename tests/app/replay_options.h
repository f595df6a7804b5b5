// Options that replay a recorded run, read back through the text a
// --record file holds, so what is written is what replays.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/play.h"
#include "app/run_record.h"

namespace vtest {

// `start` with the recording of `played` to replay; fails the test when the
// recording does not read back.
inline app::PlayOptions replaying(app::PlayOptions start, const app::PlayReport& played) {
  std::string why;
  auto back = app::RunRecord::parse(played.recording.to_text(), &why);
  EXPECT_TRUE(back) << why;
  if (back) start.replay = *back;
  return start;
}

}  // namespace vtest
