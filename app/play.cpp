/*
 * Runs one headless session of the game. run_play drives a PlayRun in a fixed order: start builds
 * the world, opens the save and loads the first scene, step advances one frame at a time until
 * over names an ending, and finish prints the summary and writes the recording. Level results
 * reach report_.results by two ways, the analytics callback set in start and the check for a
 * hunt's result screen after each step; over and finish both read them. A replay goes through the
 * same start, but is fed recorded inputs and web answers where an unattended run has its
 * autopilot.
 */
#include "app/play.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <map>
#include <ostream>
#include <sstream>

#include "app/autopilot.h"
#include "app/run_record.h"
#include "combat/air_strike_script.h"
#include "combat/bg_music.h"
#include "combat/broken_screen.h"
#include "combat/mine_item_script.h"
#include "combat/pool_handler.h"
#include "content/persistent_objects.h"
#include "content/scenes.h"
#include "content/scenes/dragon_hunt.h"
#include "content/scenes/wave_level.h"
#include "core/constants.h"
#include "core/methods.h"
#include "core/preference_manager.h"
#include "core/temp_env_color.h"
#include "core/test_world_labels.h"
#include "enemies/enemy_petrol.h"
#include "engine/input/input_driver.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/net/file_store.h"
#include "engine/net/web_request.h"
#include "engine/prefs/prefs.h"
#include "engine/resources/json.h"
#include "engine/resources/settings_file.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/services/analytics.h"
#include "level_content/fire_tutorial.h"
#include "level_content/level19_cine1.h"
#include "level_content/level2_cinematics.h"
#include "level_content/move_customer_out_from_store.h"
#include "level_content/pant_donkey.h"
#include "level_content/player_level_end_escape.h"
#include "level_content/stop_player_to_open_door.h"
#include "level_content/tutorial_scripts.h"
#include "level_flow/hud_script_old.h"
#include "level_flow/level_win_fail.h"
#include "level_flow/level_win_fail_old.h"
#include "level_flow/scope_shooter_records.h"
#include "level_flow/switch_screen_script.h"
#include "menus/energy_manager.h"
#include "menus/level_button_controller.h"
#include "menus/new_store_script.h"
#include "menus/scene_spawn_manager.h"
#include "menus/services/call_for_data.h"
#include "menus/services/load_image.h"
#include "menus/top_bar_script.h"
#include "modes/tank/tank_mode_statics.h"
#include "modes/wave/level_complete_fail_script.h"
#include "modes/wave/wave_mode_statics.h"
#include "player/camera_rotation.h"
#include "player/smooth_follow.h"

namespace app {

namespace {

// As the save path this keeps the saved values in memory: start then hashes no file, makes no
// folder and notes the save hash as "none".
constexpr const char* kMemorySave = ":memory:";
// After the last asked-for result the run goes on until the result screen
// shows (its set-up saves the coins), but no longer than this.
constexpr double kResultScreenWait = 6;

// Taken in start and again in finish, as text, so that the two can be compared and printed without
// regard to the type of a value.
std::vector<std::pair<std::string, std::string>> saved_values(engine::World& world) {
  std::vector<std::pair<std::string, std::string>> out;
  for (const auto& [key, value] : world.service<engine::Prefs>().all())
    out.emplace_back(key, engine::to_string(value));
  return out;
}

// "Mission7:Success" -> {7, true}; anything else answers false.
bool parse_result(const std::string& text, int& level, bool& won) {
  constexpr std::string_view kMission = "Mission";
  // Searching backwards from position 0 can match only at position 0, so this is a plain test of
  // the prefix.
  if (text.rfind(kMission, 0) != 0) return false;
  std::size_t i = kMission.size(), digits = i;
  while (digits < text.size() && std::isdigit(static_cast<unsigned char>(text[digits]))) ++digits;
  // At least one digit is needed, or std::stoi below would throw. A minus sign is no digit, so
  // "Mission-1:Success" is turned down here as well.
  if (digits == i) return false;
  std::string rest = text.substr(digits);
  // The whole rest has to match: "Mission7:Success" leaves ":Success" and passes, while
  // "Mission7:Failed" is no result. level and won are written only after this test, so a refused
  // text leaves them as they were.
  if (rest != ":Success" && rest != ":Fail") return false;
  level = std::stoi(text.substr(i, digits - i));
  won = rest == ":Success";
  return true;
}

// The mode a result belongs to: the hunt and the wave by their scene, the
// rest by the mode the menu or the command chose.
std::string result_mode(const engine::World& world) {
  if (world.active_scene() == content::kDragonHuntSceneName) return "dragon hunt";
  if (world.active_scene() == content::kWaveLevelSceneName) return "wave";
  switch (Constants::SelectedGameMode) {
    case Constants::GAME_MODE::RIOT:
      return "riot";
    case Constants::GAME_MODE::SURVIVAL:
      return "survival";
    // Leaves the switch for the common return below, which also answers for a mode that has no
    // case here.
    case Constants::GAME_MODE::ESCAPE:
      break;
  }
  return "escape";
}

std::string fixed2(double v) {
  std::ostringstream s;
  s << std::fixed << std::setprecision(2) << v;
  return s.str();
}

// An object of one of the three result screen types is not enough; it has to be active and
// enabled. over uses this to end a run, note_hunt_result to notice the end of a hunt.
bool result_screen_shown(engine::World& world) {
  for (auto* screen : world.find_objects_of_type<LevelWinFail>())
    if (screen->is_active_and_enabled()) return true;
  for (auto* screen : world.find_objects_of_type<LevelWinFail_old>())
    if (screen->is_active_and_enabled()) return true;
  for (auto* screen : world.find_objects_of_type<LevelCompleteFailScript>())
    if (screen->is_active_and_enabled()) return true;
  return false;
}

}  // namespace

// Takes the first variable that is set and not empty, and the temporary folder when neither is.
// With no XDG_DATA_HOME and HOME=/home/u the answer is /home/u/.local/share/vostrand/save.db. It
// only builds the path, as main calls it for the help text too; start creates the folders.
std::string default_save_path() {
  namespace fs = std::filesystem;
  fs::path base;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    base = xdg;
  else if (const char* home = std::getenv("HOME"); home && *home)
    base = fs::path(home) / ".local" / "share";
  else
    base = fs::temp_directory_path();
  return (base / "vostrand" / "save.db").string();
}

// These statics live as long as the process, so a second run in it would otherwise begin with what
// the first one left behind. start calls this before it builds the world and before it sets the
// level and mode, which this would wipe. Game code that gains a static changed during play needs
// it reset here, or a replay in the same process may go differently.
void reset_game_statics() {
  Constants::reset_for_tests();
  Methods::reset_for_tests();
  EnergyManager::reset_for_tests();
  tutorialScripts::reset_for_tests();
  FireTutorial::isPlayer = false;
  NewStoreScript::reset_for_tests();
  LevelButtonController::reset_statics();
  LoadImage::reset_for_tests();
  CallForData::reset_for_tests();
  SwitchScreenScript::Target = "Quorvale";
  PlayerLevelEndEscape::HINT_COUNT = 0;
  PantDonkey::MOVE_BUYER = false;
  StopPlayerToOpenDoor::hintCount = 0;
  StopPlayerToOpenDoor::isPlayerHasKey = false;
  StopPlayerToOpenDoor::isPlayerShoot = false;
  Level19Cine1::playerGetFirstHint = 0;
  Level2Cinematics::policeSurroundPlayer = false;
  MoveCustomerOutFromStore::isAllowToGetOut = false;
  EnemyPetrol::is_reached_at_destination = false;
  CameraRotation::isBtnClicked = false;
  CameraRotation::x = CameraRotation::y = CameraRotation::rotationFactor = 0;
  SmoothFollow::localHeight = 10;
  SmoothFollow::minFactor = 10;
  PreferenceManager::NumberOfTimesGameIsPlayed = 0;
  BgMusic::objectCounts = 0;
  LevelWinFail_old::isAdshowing = false;
  // The handler lists are emptied so that nothing registered during an earlier run is called in
  // this one.
  HudScript_old::OnRefillBtnPressed.clear();
  AirStrikeScript::OnAirstrikeComplete.clear();
  MineItemScript::OnMineRecycled.clear();
  // The shared instances are let go for the same reason: they belong to the world of the earlier
  // run.
  PoolHandler::Instance.reset();
  TopBarScript::Instance.reset();
  SceneSpawnManager::instance.reset();
  reset_tank_mode_statics();
  reset_wave_mode_statics();
  TestWorldLabels::reset_statics();
  TempEnvColor::reset_statics();
  scope_shooter::reset_statics();
  BrokenScreen::reset_statics();
}

// --- one run ---------------------------------------------------------------------------

PlayRun::PlayRun(PlayOptions options, std::ostream& out, std::ostream& err)
    : o_(std::move(options)), out_(out), err_(err) {}

// Defaulted here, where the headers of the world and the autopilot are included, because an owning
// pointer needs the complete type to delete it.
PlayRun::~PlayRun() = default;

// A mode alone names the level to start in, unless a scene is named: there
// it is the mode the autopilot picks where a menu asks.
bool PlayRun::starts_in_level() const {
  // Level 3 answers true with or without a scene. Mode "riot" alone answers true and means level
  // 1, while "riot" together with a scene answers false.
  return o_.level > 0 || (!o_.mode.empty() && o_.scene.empty());
}

// This text goes into the header of a recording and is compared at a replay, so a change of
// wording makes older recordings differ. Mode "riot" without a level gives "level 1 riot".
std::string PlayRun::describe_start() const {
  if (starts_in_level())
    return "level " + std::to_string(o_.level > 0 ? o_.level : 1) + " " +
           (o_.mode.empty() ? "escape" : o_.mode);
  if (!o_.scene.empty()) return "scene " + o_.scene;
  return "start-up";
}

// Writes the settings as a JSON object on one line, "{}" when there are none. Like the start, it
// is part of the header that a replay is checked against.
std::string PlayRun::settings_line() const {
  std::string line = "{";
  bool first = true;
  for (const auto& [key, value] : world_->settings().all()) {
    if (!first) line += ",";
    first = false;
    line += engine::Json::quote(key) + ":" + engine::Json::quote(value);
  }
  return line + "}";
}

// Each refusal leaves started_ false, so a later step or finish does no work. The order matters:
// the settings are loaded and the save is hashed before the replay's header check, and that check
// comes before a scene is loaded.
bool PlayRun::start() {
  reset_game_statics();
  auto refuse = [this](const std::string& why) {
    err_ << "vostrand: " << why << "\n";
    report_.exit_code = 2;
    report_.ending = why;
    return false;
  };

  // A recording handed over in the options goes before a path; the file is read only when there is
  // none.
  std::optional<RunRecord> recording = o_.replay;
  const std::string replay_name = o_.replay ? "the recording" : o_.replay_path;
  if (!recording && !o_.replay_path.empty()) {
    std::string why;
    recording = RunRecord::load(o_.replay_path, &why);
    if (!recording) return refuse("cannot replay " + o_.replay_path + ": " + why);
  }
  if (recording) {
    if (o_.autopilot) return refuse("a replay plays the recorded inputs; it takes no --autopilot");
    replaying_ = true;
  }
  // Found out now, not after a long run whose recording would then be lost.
  if (!o_.record_path.empty()) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const bool existed = fs::exists(o_.record_path, ec);
    // Opened for appending, so a file that already exists keeps its content while it is tested.
    std::ofstream probe(o_.record_path, std::ios::binary | std::ios::app);
    const bool writable = probe.good() && !fs::is_directory(o_.record_path, ec);
    probe.close();
    // Only a file that the test itself created is taken away again.
    if (!existed) fs::remove(o_.record_path, ec);
    if (!writable) return refuse("cannot write the recording to " + o_.record_path);
  }

  engine::WorldOptions wo;
  wo.seed = o_.seed;
  world_ = std::make_unique<engine::World>(wo);
  engine::World& world = *world_;

  // The wall clock of the run: the machine's at a recording, the recorded one
  // at a replay (the energy refill and the dates in the save depend on it).
  // Kept to whole seconds, as its text form is.
  clock_start_ = replaying_ ? recording->header.clock_start : engine::SystemClock().now().to_text();
  world.use_simulated_clock(engine::DateTime::parse_or_min(clock_start_));

  // Stamps use the unscaled time, while the seconds of a result use the game's own time, so the
  // two can drift apart when the game changes its time scale.
  auto stamp = [this] { return fixed2(world_->time().unscaled_time()); };
  if (!o_.quiet_log)
    world.log().set_printer([this, stamp](const engine::LogLine& l) {
      out_ << "[" << stamp() << "] log " << engine::to_string(l.level) << ": " << l.text << "\n";
    });
  world.on_scene_loaded = [this, stamp](const std::string& name) {
    out_ << "[" << stamp() << "] scene: " << name << "\n";
  };
  // The callbacks are set before the first scene is loaded, so events raised while it loads are
  // caught too. They hold this, so the PlayRun has to stay at its address while its world runs.
  // pilot_ is tested because it is made later, and only for an unattended run.
  world.service<engine::AnalyticsRecorder>().on_event = [this](const engine::AnalyticsEvent& e) {
    report_.events.push_back(e.text);
    if (o_.events) out_ << "event: " << e.text << "\n";
    LevelResult r;
    if (parse_result(e.text, r.level, r.won)) {
      r.seconds = world_->time().time();
      r.mode = result_mode(*world_);
      if (!r.won && pilot_) r.note = pilot_->loss_note();
      report_.results.push_back(r);
    }
  };

  if (!o_.settings_path.empty() &&
      !engine::load_settings_file(o_.settings_path, world.settings(), world.log()))
    return refuse("cannot use settings file " + o_.settings_path);
  // A level's navigation bake is kept between runs in the data folder.
  world.service<engine::NavMesh>().disk_cache = engine::NavBakeCache(
      (std::filesystem::path(world.service<engine::FileStore>().root()) / "navcache").string());

  std::string save = o_.save_path.empty() ? default_save_path() : o_.save_path;
  if (save == kMemorySave) {
    world.service<engine::Prefs>().use_memory();
    save_hash_ = "none";
  } else {
    // Hashed before Prefs opens the file, so that the header describes the save as the run found
    // it.
    save_hash_ = hash_file(save);
    std::error_code ec;
    // The error is not looked at here: without the folder the open below fails, and the run goes
    // on without saving.
    std::filesystem::create_directories(std::filesystem::path(save).parent_path(), ec);
    if (!world.service<engine::Prefs>().open_file(save, world.log()))
      err_ << "vostrand: the save " << save << " cannot be written; playing without saving\n";
  }
  // Taken before a scene is loaded, so that what the first scene writes also shows up as a change
  // in finish.
  prefs_before_ = saved_values(world);

  if (replaying_) {
    // The clock in this header was itself taken from the recording, so it cannot be the part that
    // differs; the seed, settings, save, program version and start can.
    RunHeader now{o_.seed,    settings_line(),   clock_start_,
                  save_hash_, program_version(), describe_start()};
    std::string differs = header_mismatch(recording->header, now);
    if (!differs.empty()) return refuse("cannot replay " + replay_name + ": " + differs);
    replay_frames_ = recording->frames;
    // recording is a local copy that nothing below reads again, so its answers and inputs can be
    // moved out.
    world.service<engine::WebClient>().set_answer_frames(std::move(recording->answers));
    world.service<engine::InputDriver>().play(std::move(recording->inputs));
  }

  content::register_scenes(world);
  const bool straight_to_level = starts_in_level();
  std::string first = o_.scene.empty() ? content::startup_scene_name() : o_.scene;
  if (straight_to_level) {
    // Riot nights play in their own scene, the other modes in the gameplay scene.
    const bool riot = o_.mode == "riot";
    const std::string& level_scene =
        riot ? Constants::SceneName::Riot : Constants::SceneName::Gameplay;
    // A named scene is accepted beside a level only if it is the one that level plays in. The riot
    // scene with a level but no mode is refused, because no mode counts as escape.
    if (!o_.scene.empty() && o_.scene != level_scene)
      return refuse("--level and --mode " + (o_.mode.empty() ? std::string("escape") : o_.mode) +
                    " play in " + level_scene + ", not in '" + o_.scene + "'");
    first = level_scene;
    // Set before load_scene below, so that the scene's set-up already finds the level and mode it
    // is to build.
    Constants::Selected_Level = o_.level > 0 ? o_.level : 1;
    Constants::SelectedGameMode = riot                    ? Constants::GAME_MODE::RIOT
                                  : o_.mode == "survival" ? Constants::GAME_MODE::SURVIVAL
                                                          : Constants::GAME_MODE::ESCAPE;
    Constants::Current_Scene = Constants::Android_Scene::GAMEPLAY;
  }
  if (!world.has_scene(first)) return refuse("no scene named '" + first + "'");
  // Played without the start-up scene and the menu, a scene still finds what
  // they would have left running.
  if (first != content::startup_scene_name()) content::create_persistent_objects(world);
  world.load_scene(first);

  double seconds = o_.seconds;
  // Written as a negation so that NaN gets the default too. With the autopilot and 3 levels the
  // default is three times the allowance for a level; with no level count it is one.
  if (!(seconds > 0))
    seconds = o_.autopilot ? kAutopilotSecondsPerLevel * std::max(1, o_.levels) : 5;
  // Held to what a recording may hold, so the count cannot overflow.
  const double frames =
      std::min(seconds / world.options().frame_time + 0.5, static_cast<double>(kMaxRecordedFrames));
  // The half added above makes this cut round to the nearest frame: 5 s at 0.02 s a frame is
  // 250.5, cut to 250. A quotient just under a whole number would lose a frame without it.
  frame_limit_ = static_cast<std::uint64_t>(frames);
  if (o_.autopilot) {
    // A replay does not get here with the autopilot on, having been refused above, so the recorded
    // inputs are not mixed with the pilot's.
    pilot_ = std::make_unique<Autopilot>(world);
    pilot_->set_mode(o_.mode);
  }
  started_ = true;
  return true;
}

// Asked after each frame. The first condition that holds names the ending, so a game that quits is
// reported as such even on the last frame allowed.
bool PlayRun::over() {
  engine::World& world = *world_;
  const std::uint64_t frame = world.time().frame_count();
  if (world.quit_requested()) {
    report_.ending = "the game quit";
    return true;
  }
  // The limit is applied only if o_.seconds was given. frame_limit_ also holds the default of 5 s,
  // which would cut a longer recording short.
  if (replaying_) {
    // --seconds bounds a replay too.
    if (o_.seconds > 0 && frame >= frame_limit_ && frame < replay_frames_) {
      report_.ending = "time limit of " + fixed2(frame_limit_ * world.options().frame_time) +
                       " s reached after " + std::to_string(frame) + " of " +
                       std::to_string(replay_frames_) + " recorded frames";
      return true;
    }
    if (frame < replay_frames_) return false;
    report_.ending = "replayed " + std::to_string(replay_frames_) + " frames";
    return true;
  }
  if (o_.levels > 0 && static_cast<int>(report_.results.size()) >= o_.levels) {
    // Negative means not yet noted. It is set once, so the wait runs from the first frame with
    // enough results: noted at 100 s, the run ends by about 106 s even if no result screen
    // appears.
    if (results_done_at_ < 0) results_done_at_ = world.time().unscaled_time();
    if (result_screen_shown(world) ||
        world.time().unscaled_time() - results_done_at_ >= kResultScreenWait) {
      report_.ending =
          "played " + std::to_string(o_.levels) + " level result" + (o_.levels == 1 ? "" : "s");
      return true;
    }
  }
  if (pilot_ && !pilot_->stuck().empty()) {
    report_.ending = "the autopilot stopped: " + pilot_->stuck();
    return true;
  }
  if (frame < frame_limit_) return false;
  report_.ending =
      "time limit of " + fixed2(frame_limit_ * world.options().frame_time) + " s reached";
  if (pilot_) {
    // An unattended run that fell short of its results also tells the level and what the pilot was
    // doing. One that reached them, or had no count and got at least one, just reports the time
    // limit.
    const bool asked_more = o_.levels > 0 && static_cast<int>(report_.results.size()) < o_.levels;
    if (asked_more || report_.results.empty()) {
      report_.ending +=
          " in level " + std::to_string(Constants::Selected_Level) + " before it ended";
      report_.ending = report_.ending + ": " + pilot_->situation();
    }
  }
  return true;
}

// The pilot acts before the world steps, so its input is there for the frame about to run. The
// hunt's result is noted before over is asked, so it counts towards --levels in the same frame.
bool PlayRun::step() {
  if (!started_) return false;
  if (pilot_) pilot_->tick();
  world_->step();
  note_hunt_result();
  return !over();
}

// A hunt reports no ":Success" or ":Fail" (its level is -1): its result is
// taken when its result screen comes up.
void PlayRun::note_hunt_result() {
  engine::World& world = *world_;
  // The negative level keeps this away from numbered levels, whose results come in through the
  // analytics callback and would otherwise be counted twice.
  const bool shown = Constants::Selected_Level < 0 && result_screen_shown(world);
  // The screen stays up for many frames, but only the frame in which it appears adds a result.
  // Once it has gone the flag falls back, and the next hunt can count.
  if (shown && !hunt_result_shown_) {
    LevelResult r;
    r.level = Constants::Selected_Level;
    r.won = !Constants::isGameOver;
    r.seconds = world.time().time();
    r.mode = result_mode(world);
    if (!r.won && pilot_) r.note = pilot_->loss_note();
    report_.results.push_back(r);
  }
  hunt_result_shown_ = shown;
}

// To be called once, after the last step: it quits the game and appends to report_.changed, so a
// second call would list each change twice. After a refused start it hands back the report as
// start left it, with exit code 2.
PlayReport PlayRun::finish() {
  if (!started_) return report_;
  engine::World& world = *world_;
  // Comes first, so that what the game saves on quitting is among the values compared below.
  world.application_quit();
  report_.frames = world.time().frame_count();
  // save_hash_ is the one taken in start. The game may have written to the save since, and a
  // replay has to begin from the save as it was then.
  report_.recording.header = {o_.seed,    settings_line(),   clock_start_,
                              save_hash_, program_version(), describe_start()};
  report_.recording.frames = report_.frames;
  report_.recording.answers = world.service<engine::WebClient>().taken();
  report_.recording.inputs = world.service<engine::InputDriver>().recorded();

  out_ << "[" << fixed2(world.time().unscaled_time()) << "] stopped after " << report_.frames
       << " frames (" << fixed2(world.time().time()) << " s of game time) in scene "
       << world.active_scene() << ": " << report_.ending << "\n";
  if (world.time().target_frame_rate() > 0)
    out_ << "target frame rate: " << world.time().target_frame_rate() << "\n";

  if (pilot_ || !report_.results.empty()) {
    out_ << "results:\n";
    if (report_.results.empty()) out_ << "  none\n";
    for (const LevelResult& r : report_.results)
      out_ << "  level " << r.level << " (" << r.mode << "): " << (r.won ? "won" : "lost") << " at "
           << fixed2(r.seconds) << " s" << (r.note.empty() ? "" : ": " + r.note) << "\n";
  }

  // Compares the two snapshots key by key, in sorted order. A value that went from 100 to 150 is
  // listed as "100 -> 150", a new key starts from "(none)", and unchanged ones are left out.
  std::map<std::string, std::string> before(prefs_before_.begin(), prefs_before_.end());
  std::map<std::string, std::string> after;
  for (auto& [k, v] : saved_values(world)) after[k] = v;
  for (const auto& [k, v] : after) {
    auto it = before.find(k);
    if (it == before.end())
      report_.changed.push_back(k + ": (none) -> " + v);
    else if (it->second != v)
      report_.changed.push_back(k + ": " + it->second + " -> " + v);
  }
  // The loop above goes over the later keys only, so keys that have vanished need this second
  // pass.
  for (const auto& [k, v] : before)
    if (!after.count(k)) report_.changed.push_back(k + ": " + v + " -> (deleted)");
  out_ << "saved values changed:" << (report_.changed.empty() ? " none" : "") << "\n";
  for (const std::string& line : report_.changed) out_ << "  " << line << "\n";

  // Without the autopilot the results have no say in the exit code.
  if (pilot_) {
    // Unattended, the run counts as done when it got every asked-for result
    // and the last one is a win. A survival run has no win: it is done when
    // the hero has fallen.
    const bool enough = o_.levels <= 0 || static_cast<int>(report_.results.size()) >= o_.levels;
    const bool ended_well = !report_.results.empty() && (report_.results.back().won ||
                                                         report_.results.back().mode == "survival");
    // 1 means the run was played but not done, as against 2 for a refused start or a recording
    // that could not be written.
    if (!enough || !ended_well) report_.exit_code = 1;
  }

  if (!o_.record_path.empty()) {
    const RunRecord& r = report_.recording;
    std::string why;
    // Saved last, so a failure here replaces an exit code of 1 with 2. The report still carries
    // the recording in memory.
    if (!r.save(o_.record_path, &why)) {
      err_ << "vostrand: " << why << "\n";
      report_.exit_code = 2;
    } else {
      out_ << "recorded " << r.inputs.events.size() << " input events to " << o_.record_path
           << "\n";
    }
  }
  return report_;
}

PlayReport run_play(const PlayOptions& options, std::ostream& out, std::ostream& err) {
  PlayRun run(options, out, err);
  if (!run.start()) return run.report();
  // The body is empty because step does all the work and answers false once an ending is set.
  while (run.step()) {
  }
  return run.finish();
}

int play(const PlayOptions& options, std::ostream& out, std::ostream& err) {
  return run_play(options, out, err).exit_code;
}

}  // namespace app
