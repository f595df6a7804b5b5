// `vostrand play`: runs the game headless from the start-up scene (or a
// chosen one) and prints what happens.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

namespace app {

struct PlayOptions {
  std::string save_path;  // empty: the default save under the user's data folder
  std::uint64_t seed = 1;
  double seconds = 5;  // game seconds before the run stops
  std::string scene;   // empty: the start-up scene
  int level = 0;       // above 0: start straight in this level of the gameplay scene
  std::string mode;    // "escape" or "survival" (empty: escape)
  std::string settings_path;
  bool events = false;  // print analytics texts
  bool quiet_log = false;
};

// Answers the process exit code.
int play(const PlayOptions& options, std::ostream& out, std::ostream& err);

std::string default_save_path();

}  // namespace app
