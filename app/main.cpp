// The vostrand command.
#include <CLI/CLI.hpp>

#include <iostream>

#include "app/play.h"
#include "engine/core/large_pages.h"

// Reads the command line into one PlayOptions and hands it to app::play, whose result becomes the
// exit code of the process. The large pages are asked for before anything else in main. Each
// option writes straight into its field during parsing, so play has to exist before the options
// are added and outlive the parse. A wrong or missing option ends main inside CLI11_PARSE, before
// a world is built.
int main(int argc, char** argv) {
  engine::use_large_pages(engine::kGameHeapReserve);
  CLI::App cli{"Vostrand: the stealth game, played headless"};
  cli.require_subcommand(1);

  app::PlayOptions play;
  CLI::App* p = cli.add_subcommand("play", "Run the game headless and print what happens");
  p->add_option("--save", play.save_path,
                "The SQLite save file (default: " + app::default_save_path() + ")");
  // The default shown in the help is the seed as PlayOptions holds it at this moment, before
  // parsing.
  p->add_option("--seed", play.seed, "Seed of the random source")->capture_default_str();
  p->add_option("--seconds", play.seconds,
                "Time limit in game seconds (default: 5, or with --autopilot " +
                    std::to_string(static_cast<int>(app::kAutopilotSecondsPerLevel)) +
                    " for each level of --levels)")
      ->check(CLI::PositiveNumber);
  p->add_option("--scene", play.scene, "Start in this scene instead of the start-up scene");
  // Numbers outside 1 to 21 fail the parse, so a level typed here passes the "level > 0" test by
  // which play.cpp tells an asked-for level from none.
  p->add_option("--level", play.level, "Start straight in this level of the gameplay scene")
      ->check(CLI::Range(1, 21));
  p->add_option("--mode", play.mode, "Game mode of the level: escape, riot or survival")
      ->check(CLI::IsMember({"escape", "riot", "survival"}));
  p->add_option("--settings", play.settings_path, "JSON file of the game's outside settings")
      ->check(CLI::ExistingFile);
  p->add_flag("--autopilot", play.autopilot,
              "Play unattended: walk to each hint and out, fight back, press Next or Retry");
  p->add_option("--levels", play.levels, "Stop after this many level results")
      ->check(CLI::PositiveNumber);
  // The pointer is kept so that --replay can exclude this option.
  auto* record = p->add_option("--record", play.record_path,
                               "Write the run's header and every input event to this file");
  p->add_option("--replay", play.replay_path,
                "Replay a recorded run (refused when its seed, settings, save or start differ)")
      ->check(CLI::ExistingFile)
      ->excludes(record);
  p->add_flag("--events", play.events, "Print every analytics text as 'event: ...'");
  p->add_flag("--quiet", play.quiet_log, "Do not print log lines");

  CLI11_PARSE(cli, argc, argv);
  if (p->parsed()) return app::play(play, std::cout, std::cerr);
  return 0;
}
