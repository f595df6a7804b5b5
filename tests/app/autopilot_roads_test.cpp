// The autopilot's longer roads: the whole escape campaign from a fresh save,
// which the build ends at level 20 (the episode screen answers level 21 with
// "coming soon", so the autopilot stops with a note naming the screen), and
// the start-up screens with a live promotion server, which lead through
// "Menu1" and its Play button.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/play.h"
#include "app/run_record.h"
#include "tests/support/loopback_server.h"

namespace {

app::PlayOptions fresh_autopilot(int level, int results) {
  app::PlayOptions o;
  o.save_path = ":memory:";
  o.level = level;
  o.autopilot = true;
  o.levels = results;
  o.quiet_log = true;
  return o;
}

std::string results_text(const app::PlayReport& r) {
  std::ostringstream s;
  for (const app::LevelResult& x : r.results)
    s << "level " << x.level << (x.won ? " won" : " lost") << " at " << x.seconds << " s; ";
  return s.str();
}

TEST(AutopilotRoads, PlaysTheCampaignToItsEndAndItsRecordingReplays) {
  // More results asked for than the campaign has: it is the autopilot that
  // ends the run, on the episode screen, once level 21 only says "coming soon".
  std::ostringstream out, err;
  app::PlayReport played = app::run_play(fresh_autopilot(1, 60), out, err);
  const std::string results = results_text(played);

  // Every level from 1 to 20 in order, each retried until won.
  int expected = 1;
  for (const app::LevelResult& r : played.results) {
    ASSERT_EQ(r.level, expected) << results;
    if (r.won) ++expected;
  }
  EXPECT_EQ(expected, 21) << results;
  EXPECT_NE(played.ending.find("no way on from scene \"Menu\""), std::string::npos)
      << played.ending;
  EXPECT_NE(played.ending.find("Level21"), std::string::npos) << played.ending;
  EXPECT_NE(played.ending.find("coming soon: Level21"), std::string::npos) << played.ending;
  // It stops as soon as level 21 has answered, not after a long wait on the menu.
  const std::size_t after = played.ending.find(" after ");
  ASSERT_NE(after, std::string::npos) << played.ending;
  EXPECT_LT(std::stod(played.ending.substr(after + 7)), 10.0) << played.ending;
  EXPECT_NE(std::find(played.changed.begin(), played.changed.end(), "EscapeLevel: (none) -> 21"),
            played.changed.end());
  // It stopped: fewer results than asked, so the command answers failure.
  EXPECT_EQ(played.exit_code, 1);

  std::string why;
  auto back = app::RunRecord::parse(played.recording.to_text(), &why);
  ASSERT_TRUE(back) << why;
  app::PlayOptions o;
  o.save_path = ":memory:";
  o.level = 1;
  o.quiet_log = true;
  o.replay = *back;
  std::ostringstream out2, err2;
  app::PlayReport replayed = app::run_play(o, out2, err2);
  EXPECT_EQ(replayed.frames, played.frames);
  EXPECT_EQ(results_text(replayed), results);
  EXPECT_EQ(replayed.events, played.events);
  EXPECT_EQ(replayed.changed, played.changed);
}

// A promotion server that answers the catalogue with one game and every
// picture with a small PNG.
class PromoServer : public vtest::LoopbackServer {
 public:
  PromoServer() {
    server_.Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard lock(m_);
      ++hits;
      if (req.path == "/games/getjson") {
        res.set_content(R"({"title":"More games","games":[{"packagename":"com.x","icon":")" +
                            base() +
                            R"(/img/icon.png","linkofgame":"https://store.example.test/x",)"
                            R"("image":")" +
                            base() + R"(/img/banner.png"}]})",
                        "application/json");
      } else if (req.path.rfind("/img/", 0) == 0) {
        res.set_content(png(), "image/png");
      } else {
        res.status = 404;
      }
    });
    start();
  }
  ~PromoServer() { stop(); }
  int hits = 0;

 private:
  static std::string png() {
    // The signature, the header chunk's length and type, then 48 x 24.
    std::string p = "\x89PNG\r\n\x1a\n";
    p += std::string("\0\0\0\x0dIHDR", 8);
    p += std::string("\0\0\0\x30\0\0\0\x18", 8);
    return p + std::string(32, '\0');
  }
};

TEST(AutopilotRoads, LeavesMenu1ByItsPlayButtonWhenThePromotionServerAnswers) {
  PromoServer server;
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("vostrand_roads_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const std::filesystem::path settings = dir / "settings.json";
  std::ofstream(settings) << R"({"crossPromotionBaseUrl":")" << server.base()
                          << R"(","appId":"com.example.vostrand","dataFolder":")"
                          << (dir / "data").string() << R"("})";

  app::PlayOptions o = fresh_autopilot(0, 1);
  o.settings_path = settings.string();
  std::ostringstream out, err;
  app::PlayReport r = app::run_play(o, out, err);
  const std::string text = out.str();
  std::filesystem::remove_all(dir);

  const std::size_t menu1 = text.find("scene: Menu1");
  ASSERT_NE(menu1, std::string::npos) << text;
  EXPECT_NE(text.find("scene: Menu\n", menu1), std::string::npos) << text;
  ASSERT_EQ(r.results.size(), 1u) << r.ending;
  EXPECT_EQ(r.results[0].level, 1);
  EXPECT_TRUE(r.results[0].won);
  EXPECT_GT(server.hits, 0);
}

}  // namespace
