// The autopilot's visit to the gun shop. On a fresh save the first episode
// screen comes after the tutorial run (levels 1 to 6 go on with Next), so the
// visit falls between level 6 and level 7: there it buys the first gun it can
// afford, equips it, and plays level 7 with it. The recording of that run
// replays to the same purchase.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "app/play.h"
#include "app/run_record.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/world.h"
#include "tests/app/escape_tries.h"

namespace {

app::PlayOptions fresh_run(int results) {
  app::PlayOptions o;
  o.save_path = ":memory:";
  o.autopilot = true;
  o.levels = results;
  o.quiet_log = true;
  o.events = true;
  return o;
}

// The results in order; with `notes`, also what the autopilot said of a
// loss, which a replay (played without it) has not got.
std::string results_text(const app::PlayReport& r, bool notes = true) {
  std::ostringstream s;
  for (const app::LevelResult& x : r.results)
    s << "level " << x.level << (x.won ? " won" : " lost") << " at " << x.seconds << " s"
      << (x.note.empty() || !notes ? "" : ": " + x.note) << "; ";
  return s.str();
}

bool has(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(AutopilotShop, BuysAndEquipsTheFirstAffordableGunOnceAndTheRecordingReplaysIt) {
  std::ostringstream out, err;
  int cash_before = -1, cash_after = -1, purchases = 0;
  int last_cash = -1;
  bool was_owned = false;
  int results_at_purchase = -1;
  bool level7_begun_at_purchase = false;
  bool shop_logged = false;
  app::PlayReport played;
  {
    // Its world goes with it before the replay builds another.
    // Level 7 takes two tries: its lesson's beam, then the win.
    app::PlayRun run(fresh_run(8), out, err);
    ASSERT_TRUE(run.start()) << err.str();
    // Watch the save frame by frame for the moment the purchase lands.
    while (run.step()) {
      const engine::Prefs& prefs = run.world().service<engine::Prefs>();
      const int cash = prefs.get_int("PlayerCash", 1200);
      const bool owned = prefs.get_int("SERVER_PURCAHSED_WEAPON_ID1") == 1;
      if (owned && !was_owned) {
        ++purchases;
        cash_before = last_cash;
        cash_after = cash;
        results_at_purchase = static_cast<int>(run.report().results.size());
        level7_begun_at_purchase = has(run.report().events, "Mission7:Start");
      }
      was_owned = owned;
      last_cash = cash;
    }
    shop_logged = run.world().log().contains("Gunshop:Buy:Success");
    played = run.finish();
  }

  ASSERT_EQ(played.results.size(), 8u) << played.ending << "\n" << results_text(played);
  vtest::expect_first_tries(played.results, 1, results_text(played));
  EXPECT_EQ(played.results.back().level, 7);
  EXPECT_TRUE(played.results.back().won) << results_text(played);
  EXPECT_EQ(played.exit_code, 0) << err.str();

  ASSERT_EQ(purchases, 1);
  EXPECT_EQ(results_at_purchase, 6) << "bought on the episode screen after the tutorial run";
  EXPECT_EQ(cash_before - cash_after, 1000) << "gun 1 costs 1000 cash";
  EXPECT_TRUE(has(played.changed, "SERVER_PURCAHSED_WEAPON_ID1: (none) -> 1"))
      << ::testing::PrintToString(played.changed);
  EXPECT_TRUE(has(played.changed, "SelectedGun: (none) -> 1"))
      << ::testing::PrintToString(played.changed);
  EXPECT_TRUE(shop_logged) << "the shop's trail of the purchase";
  EXPECT_FALSE(level7_begun_at_purchase) << "bought before level 7 began";

  std::string why;
  auto back = app::RunRecord::parse(played.recording.to_text(), &why);
  ASSERT_TRUE(back) << why;
  app::PlayOptions o;
  o.save_path = ":memory:";
  o.quiet_log = true;
  o.replay = *back;
  std::ostringstream out2, err2;
  app::PlayReport replayed = app::run_play(o, out2, err2);
  EXPECT_EQ(replayed.exit_code, 0) << err2.str();
  EXPECT_EQ(replayed.frames, played.frames) << replayed.ending;
  EXPECT_EQ(results_text(replayed), results_text(played, false));
  EXPECT_EQ(replayed.events, played.events);
  EXPECT_EQ(replayed.changed, played.changed);
}

}  // namespace
