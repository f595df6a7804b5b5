// `vostrand play`: runs the game headless from the start-up scene (or a
// chosen one, or straight in a level) and prints what happens. The autopilot
// can play it unattended; a run can be recorded and replayed frame for frame.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/run_record.h"
#include "engine/input/input_event.h"

namespace engine {
class World;
}

namespace app {

class Autopilot;

struct PlayOptions {
  std::string save_path;  // empty: the default save; ":memory:": a save that is never written out
  std::uint64_t seed = 1;
  // Game seconds before the run stops; 0: 5 s, or with the autopilot
  // kAutopilotSecondsPerLevel for each level it is asked to play.
  double seconds = 0;
  std::string scene;  // empty: the start-up scene
  int level = 0;      // above 0: start straight in this level of the gameplay scene
  std::string mode;   // "escape", "riot" or "survival" (empty: escape)
  std::string settings_path;
  bool events = false;  // print analytics texts
  bool quiet_log = false;
  bool autopilot = false;
  int levels = 0;                   // above 0: stop after this many level results
  std::string record_path;          // write the run's header and inputs here
  std::string replay_path;          // play the inputs of this recording instead of a player
  std::optional<RunRecord> replay;  // the same, from memory (tests); wins over replay_path
};

inline constexpr double kAutopilotSecondsPerLevel = 420;

struct LevelResult {
  int level = 0;
  bool won = false;
  double seconds = 0;  // game time of the result
  std::string note;    // after a loss under the autopilot: what it was up against
  std::string mode;    // "escape", "survival", "riot", "wave" or "dragon hunt"
  bool operator==(const LevelResult&) const = default;
};

// What a run did, for the command's closing lines and for tests.
struct PlayReport {
  int exit_code = 0;
  std::vector<LevelResult> results;
  std::vector<std::string> events;   // every analytics text, in order
  std::vector<std::string> changed;  // saved values that changed: "key: before -> after"
  std::uint64_t frames = 0;
  std::string ending;   // why the run stopped, as a sentence
  RunRecord recording;  // the header and every input event, as --record writes them
};

// One run of the command, stepped by the caller: set up, then step until it
// answers false, then finish.
class PlayRun {
 public:
  PlayRun(PlayOptions options, std::ostream& out, std::ostream& err);
  ~PlayRun();

  // Builds the world and loads the first scene; false (after a message on
  // `err`, with the report's exit code set) when the run cannot start.
  bool start();
  // Runs one frame, the autopilot first; false once the run is over.
  bool step();
  // Prints the closing lines, writes the recording, and answers the report.
  PlayReport finish();

  engine::World& world() { return *world_; }
  const PlayReport& report() const { return report_; }

 private:
  bool over();
  void note_hunt_result();
  bool starts_in_level() const;
  std::string describe_start() const;
  std::string settings_line() const;

  PlayOptions o_;
  std::ostream& out_;
  std::ostream& err_;
  std::unique_ptr<engine::World> world_;
  std::unique_ptr<Autopilot> pilot_;
  PlayReport report_;
  std::string save_hash_;
  std::string clock_start_;
  std::vector<std::pair<std::string, std::string>> prefs_before_;
  std::uint64_t frame_limit_ = 0;
  std::uint64_t replay_frames_ = 0;
  bool replaying_ = false;
  bool started_ = false;
  double results_done_at_ = -1;  // game time the last asked-for result came
  bool hunt_result_shown_ = false;
};

// The whole command in process.
PlayReport run_play(const PlayOptions& options, std::ostream& out, std::ostream& err);
// Answers the process exit code.
int play(const PlayOptions& options, std::ostream& out, std::ostream& err);

std::string default_save_path();

// The game keeps run state in static fields (as its engine allowed); a second
// run in the same process starts from their start values again.
void reset_game_statics();

}  // namespace app
