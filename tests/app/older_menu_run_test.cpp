// Runs of the command in the older 3D menu and the riot nights: the game's own
// request to quit ends a run as a success; the autopilot plays a riot night
// and a survival run from the menu, and their recordings replay; it wins
// every riot night, retries one lost to a catch, fetches the laser card
// before it passes a lit fence and waits for a sniper's light to move on.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>

#include "app/play.h"
#include "combat/health_controller.h"
#include "core/constants.h"
#include "enemies/brain_steps.h"
#include "engine/input/input_driver.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/world.h"
#include "engine/ui/text_mesh.h"
#include "level_flow/enemy_spawn_manager.h"
#include "level_flow/hud_script_old.h"
#include "tests/level_content/sniper_light.h"

namespace {

namespace fs = std::filesystem;

// A save with every tutorial done, written before the run as a player's
// would be.
void write_finished_tutorials_save(const fs::path& path) {
  fs::remove(path);
  engine::World world(engine::WorldOptions{});
  auto& prefs = world.service<engine::Prefs>();
  ASSERT_TRUE(prefs.open_file(path.string(), world.log()));
  for (const char* flag :
       {"MovementTutorial", "FightTutorial", "FireTutorial", "CartTutorial", "SuperMoveTutorial"})
    prefs.set_int(flag, 1);
}

// A folder of this process's own: other checkouts run these tests at the same time.
fs::path scratch(const std::string& name) {
  return fs::temp_directory_path() / (name + "_" + std::to_string(::getpid()));
}

app::PlayOptions older_menu(const fs::path& save) {
  app::PlayOptions o;
  o.save_path = save.string();
  o.scene = "MainMenu";
  o.quiet_log = true;
  o.seconds = 60;
  return o;
}

// Two finished-tutorial saves in `dir`, one to play on and one to replay on,
// and the options of one autopilot result in `mode` from the older menu.
app::PlayOptions autopilot_in(const fs::path& dir, const char* mode) {
  fs::create_directories(dir);
  write_finished_tutorials_save(dir / "played.sqlite3");
  write_finished_tutorials_save(dir / "replayed.sqlite3");
  app::PlayOptions o = older_menu(dir / "played.sqlite3");
  o.seconds = 0;
  o.autopilot = true;
  o.mode = mode;
  o.levels = 1;
  return o;
}

// The autopilot straight in a riot night, on a save that is never written
// out, for `results` level results.
app::PlayOptions riot_night(int night, int results = 1) {
  app::PlayOptions o;
  o.save_path = ":memory:";
  o.mode = "riot";
  o.level = night;
  o.autopilot = true;
  o.levels = results;
  o.quiet_log = true;
  return o;
}

TEST(OlderMenuRun, BackFromTheLevelsAndBackAgainQuitsTheGameAndTheRunEndsWell) {
  const fs::path dir = scratch("vostrand_older_menu_run");
  fs::create_directories(dir);
  write_finished_tutorials_save(dir / "played.sqlite3");
  write_finished_tutorials_save(dir / "replayed.sqlite3");
  std::ostringstream out, err;
  app::PlayRun run(older_menu(dir / "played.sqlite3"), out, err);
  ASSERT_TRUE(run.start()) << err.str();
  engine::World& world = run.world();
  auto& input = world.service<engine::InputDriver>();
  auto play_for = [&](double s) {
    for (int i = 0; i < static_cast<int>(s / world.options().frame_time); ++i)
      ASSERT_TRUE(run.step()) << run.report().ending;
  };
  play_for(1);
  input.press_ui_button("MainMenu/Play");
  play_for(2);
  input.press_ui_button("BackButton/Back");
  play_for(2);
  EXPECT_EQ(world.active_scene(), "MainMenu");
  input.press_ui_button("BackButton/Back");
  int frames_left = 10;
  while (run.step() && --frames_left > 0) {
  }
  EXPECT_GT(frames_left, 0) << "the run went on after the game asked to quit";
  app::PlayReport report = run.finish();
  EXPECT_EQ(report.ending, "the game quit");
  EXPECT_EQ(report.exit_code, 0);

  app::PlayOptions again = older_menu(dir / "replayed.sqlite3");
  again.replay = report.recording;
  std::ostringstream out2, err2;
  app::PlayReport replayed = app::run_play(again, out2, err2);
  EXPECT_EQ(replayed.frames, report.frames) << err2.str();
  EXPECT_EQ(replayed.ending, "the game quit");
  EXPECT_EQ(replayed.exit_code, 0);
  fs::remove_all(dir);
}

TEST(OlderMenuRun, TheAutopilotPlaysTheFirstRiotNightFromTheOlderMenuAndTheRecordingReplays) {
  const fs::path dir = scratch("vostrand_older_menu_riot");
  app::PlayOptions o = autopilot_in(dir, "riot");
  std::ostringstream out, err;
  app::PlayReport played = app::run_play(o, out, err);
  EXPECT_EQ(played.exit_code, 0) << played.ending << "\n" << err.str();
  ASSERT_EQ(played.results.size(), 1u) << played.ending;
  EXPECT_EQ(played.results[0].level, 1);
  EXPECT_EQ(played.results[0].mode, "riot");
  EXPECT_TRUE(played.results[0].won) << played.results[0].note;
  EXPECT_NE(std::find(played.events.begin(), played.events.end(),
                      "SplashStart:MainMenuScreen:PlayButtonMainMenu:MissionScreen:Mission1"),
            played.events.end());
  EXPECT_NE(std::find(played.changed.begin(), played.changed.end(), "RiotLevel: (none) -> 2"),
            played.changed.end());

  app::PlayOptions again = older_menu(dir / "replayed.sqlite3");
  again.seconds = 0;
  again.replay = played.recording;
  std::ostringstream out2, err2;
  app::PlayReport replayed = app::run_play(again, out2, err2);
  EXPECT_EQ(replayed.results, played.results) << err2.str();
  EXPECT_EQ(replayed.frames, played.frames);
  fs::remove_all(dir);
}

TEST(OlderMenuRun, TheAutopilotFightsOneSurvivalRunToItsEndAndTheOlderMenuShowsItsCounts) {
  const fs::path dir = scratch("vostrand_older_menu_survival");
  app::PlayOptions o = autopilot_in(dir, "survival");
  std::ostringstream out, err;
  app::PlayReport played = app::run_play(o, out, err);
  EXPECT_EQ(played.exit_code, 0) << played.ending << "\n" << err.str() << out.str();
  ASSERT_EQ(played.results.size(), 1u) << played.ending;
  EXPECT_EQ(played.results[0].level, 1);
  EXPECT_EQ(played.results[0].mode, "survival");
  EXPECT_FALSE(played.results[0].won) << "a survival run ends only when the hero falls";
  EXPECT_NE(out.str().find("scene: LoadingScene"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("scene: Quorvale"), std::string::npos) << out.str();

  // The run's kills are its last score and, on a fresh save, its best.
  auto saved = [&](const std::string& key) {
    const std::string head = key + ": (none) -> ";
    for (const std::string& line : played.changed)
      if (line.rfind(head, 0) == 0) return std::stoi(line.substr(head.size()));
    return -1;
  };
  const int kills = saved("SurvLast");
  EXPECT_GT(kills, 0) << "the autopilot fought before it fell";
  EXPECT_EQ(saved("SurvMax"), kills);

  app::PlayOptions again = older_menu(dir / "replayed.sqlite3");
  again.seconds = 0;
  again.replay = played.recording;
  std::ostringstream out2, err2;
  app::PlayReport replayed = app::run_play(again, out2, err2);
  ASSERT_EQ(replayed.results.size(), 1u) << err2.str();
  // Without the autopilot a replay has no note on what brought the hero down.
  EXPECT_EQ(replayed.results[0].seconds, played.results[0].seconds);
  EXPECT_EQ(replayed.results[0].mode, "survival");
  EXPECT_FALSE(replayed.results[0].won);
  EXPECT_EQ(replayed.frames, played.frames);
  EXPECT_EQ(replayed.changed, played.changed);

  // Back in the older menu on the same save, the survival caption shows both counts.
  app::PlayOptions menu = older_menu(dir / "played.sqlite3");
  std::ostringstream out3, err3;
  app::PlayRun run(menu, out3, err3);
  ASSERT_TRUE(run.start()) << err3.str();
  engine::World& world = run.world();
  auto play_for = [&](double s) {
    for (int i = 0; i < static_cast<int>(s / world.options().frame_time); ++i)
      ASSERT_TRUE(run.step()) << run.report().ending;
  };
  play_for(1);
  world.service<engine::InputDriver>().press_ui_button("MainMenu/Play");
  play_for(1);
  auto caption = [&](const char* name) {
    engine::GameObject* g = world.find(std::string("MainMenu/LevelsMain/ModeObj/Survival/") + name);
    auto* t = g ? g->get<engine::TextMesh>() : nullptr;
    return t ? t->text : std::string("<none>");
  };
  EXPECT_EQ(caption("SurvLast"), std::to_string(kills));
  EXPECT_EQ(caption("SurvMax"), std::to_string(kills));
  run.finish();
  fs::remove_all(dir);
}

TEST(OlderMenuRun, TheAutopilotWinsEveryRiotNightFromItsMissionStart) {
  for (int night = 1; night <= 8; ++night) {
    SCOPED_TRACE("night " + std::to_string(night));
    app::PlayOptions o = riot_night(night);
    std::ostringstream out, err;
    app::PlayReport report = app::run_play(o, out, err);
    EXPECT_EQ(report.exit_code, 0) << report.ending << "\n" << err.str();
    ASSERT_EQ(report.results.size(), 1u) << report.ending;
    EXPECT_EQ(report.results[0].level, night);
    EXPECT_EQ(report.results[0].mode, "riot");
    EXPECT_TRUE(report.results[0].won) << report.results[0].note;
  }
}

TEST(OlderMenuRun, AfterANightLostToACatchTheAutopilotRetriesItFromTheEarlierPanel) {
  app::PlayOptions o = riot_night(3, 2);
  std::ostringstream out, err;
  app::PlayRun run(o, out, err);
  ASSERT_TRUE(run.start()) << err.str();
  engine::World& world = run.world();
  auto started = [&] {
    auto* hud = world.find_object_of_type<HudScript_old>();
    return hud && hud->missionStarted;
  };
  for (int i = 0; i < 60 * 20 && !started(); ++i) ASSERT_TRUE(run.step());
  ASSERT_TRUE(started());
  catchTheHero(world, world.find_with_tag(Constants::MORLUN_TAG_PLAYER));
  while (run.step()) {
  }
  app::PlayReport report = run.finish();
  ASSERT_EQ(report.results.size(), 2u) << report.ending;
  EXPECT_FALSE(report.results[0].won);
  EXPECT_EQ(report.results[1].level, 3) << "retried, not moved on to the next night";
  EXPECT_TRUE(report.results[1].won) << report.results[1].note;
  EXPECT_EQ(report.exit_code, 0);
}

// The only doorway between night 5's start and its way out.
constexpr engine::Vec3 kNightFiveDoorway{109, 0, 7};

// Night 5 played by the autopilot with a hazard `place` stands across the
// only doorway between the start and the way out (the night leaves it open);
// `each` runs after every frame. The largest loss of health in one frame
// tells whether the hero walked into it.
struct HazardRun {
  app::PlayReport report;
  float worst_drop = 0;
};
HazardRun night_five_with(const std::function<engine::GameObject*(engine::World&)>& place,
                          const std::function<void(engine::World&, engine::GameObject&)>& each) {
  HazardRun out;
  std::ostringstream log, err;
  app::PlayRun run(riot_night(5), log, err);
  if (!run.start()) {
    ADD_FAILURE() << err.str();
    return out;
  }
  engine::World& world = run.world();
  for (int i = 0; i < 5; ++i) run.step();
  engine::GameObject* hazard = place(world);
  hazard->transform().set_position(kNightFiveDoorway);
  auto* health = world.find_with_tag(Constants::MORLUN_TAG_PLAYER)->get<HealthController>();
  float last = health->health;
  while (run.step()) {
    each(world, *hazard);
    out.worst_drop = std::max(out.worst_drop, last - health->health);
    last = health->health;
  }
  out.report = run.finish();
  return out;
}

TEST(OlderMenuRun, TheAutopilotFetchesTheLaserCardBeforeItPassesALitFence) {
  HazardRun r = night_five_with(
      [](engine::World& world) {
        engine::GameObject* fence =
            world.find_object_of_type<EnemySpawnManager>()->LaserFence[0].get();
        fence->set_active(true);
        return fence;
      },
      [](engine::World&, engine::GameObject&) {});
  ASSERT_EQ(r.report.results.size(), 1u) << r.report.ending;
  EXPECT_TRUE(r.report.results[0].won) << r.report.results[0].note;
  EXPECT_TRUE(Constants::CardEquiped);
  EXPECT_LT(r.worst_drop, 110) << "the hero walked into the fence without the card";
}

TEST(OlderMenuRun, TheAutopilotWaitsForASnipersLightToSweepOffItsWay) {
  // The light stays over the doorway for the first 14 s.
  HazardRun r = night_five_with(
      [](engine::World& world) { return vtest::sniper_light(world, kNightFiveDoorway); },
      [](engine::World& world, engine::GameObject& light) {
        if (world.time().time() >= 14) light.transform().set_position({101, 0, 19});
      });
  ASSERT_EQ(r.report.results.size(), 1u) << r.report.ending;
  EXPECT_TRUE(r.report.results[0].won) << r.report.results[0].note;
  EXPECT_GT(r.report.results[0].seconds, 14) << "out only once the light had moved on";
  EXPECT_LT(r.worst_drop, 110) << "the hero walked into the light";
}

TEST(OlderMenuRun, TheRiotModeStartsStraightInTheRiotSceneOnItsNight) {
  app::PlayOptions o;
  o.save_path = ":memory:";
  o.mode = "riot";
  o.level = 2;
  o.quiet_log = true;
  o.seconds = 1;
  std::ostringstream out, err;
  app::PlayReport report = app::run_play(o, out, err);
  EXPECT_EQ(report.exit_code, 0) << err.str();
  EXPECT_NE(out.str().find("scene: hintMode"), std::string::npos) << out.str();
  EXPECT_NE(std::find(report.events.begin(), report.events.end(), "Mission2:Start"),
            report.events.end());

  o.scene = "Quorvale";
  std::ostringstream out2, err2;
  EXPECT_EQ(app::run_play(o, out2, err2).exit_code, 2);
  EXPECT_NE(err2.str().find("play in hintMode"), std::string::npos) << err2.str();
}

}  // namespace
