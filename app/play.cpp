#include "app/play.h"

#include <cstdlib>
#include <filesystem>
#include <iomanip>
#include <ostream>
#include <sstream>

#include "content/persistent_objects.h"
#include "content/scenes.h"
#include "core/constants.h"
#include "engine/prefs/prefs.h"
#include "engine/resources/settings_file.h"
#include "engine/scene/world.h"
#include "engine/services/analytics.h"

namespace app {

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

int play(const PlayOptions& o, std::ostream& out, std::ostream& err) {
  engine::WorldOptions wo;
  wo.seed = o.seed;
  engine::World world(wo);
  world.use_simulated_clock(engine::SystemClock().now());

  auto stamp = [&world] {
    std::ostringstream s;
    s << std::fixed << std::setprecision(2) << world.time().unscaled_time();
    return s.str();
  };
  if (!o.quiet_log)
    world.log().set_printer([&out, &stamp](const engine::LogLine& l) {
      out << "[" << stamp() << "] log " << engine::to_string(l.level) << ": " << l.text << "\n";
    });
  world.on_scene_loaded = [&out, &stamp](const std::string& name) {
    out << "[" << stamp() << "] scene: " << name << "\n";
  };
  if (o.events)
    world.service<engine::AnalyticsRecorder>().on_event = [&out](const engine::AnalyticsEvent& e) {
      out << "event: " << e.text << "\n";
    };

  if (!o.settings_path.empty() &&
      !engine::load_settings_file(o.settings_path, world.settings(), world.log())) {
    err << "vostrand: cannot use settings file " << o.settings_path << "\n";
    return 2;
  }

  std::string save = o.save_path.empty() ? default_save_path() : o.save_path;
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(save).parent_path(), ec);
  if (!world.service<engine::Prefs>().open_file(save, world.log()))
    err << "vostrand: the save " << save << " could not be used; playing without saving\n";

  content::register_scenes(world);
  const bool straight_to_level = o.level > 0 || !o.mode.empty();
  std::string first = o.scene.empty() ? content::startup_scene_name() : o.scene;
  if (straight_to_level) {
    if (!o.scene.empty() && o.scene != Constants::SceneName::Gameplay) {
      err << "vostrand: --level and --mode play in " << Constants::SceneName::Gameplay
          << ", not in '" << o.scene << "'\n";
      return 2;
    }
    first = Constants::SceneName::Gameplay;
    Constants::Selected_Level = o.level > 0 ? o.level : 1;
    Constants::SelectedGameMode =
        o.mode == "survival" ? Constants::GAME_MODE::SURVIVAL : Constants::GAME_MODE::ESCAPE;
    Constants::Current_Scene = Constants::Android_Scene::GAMEPLAY;
  }
  // Played without the start-up scene and the menu, a scene still finds what
  // they would have left running.
  if (first != content::startup_scene_name() && world.has_scene(first))
    content::create_persistent_objects(world);
  if (!world.has_scene(first)) {
    err << "vostrand: no scene named '" << first << "'\n";
    return 2;
  }
  world.load_scene(first);
  world.step();

  int frames_limit = static_cast<int>(o.seconds / world.options().frame_time + 0.5);
  for (int i = 1; i < frames_limit; ++i) world.step();
  world.application_quit();

  out << "[" << stamp() << "] stopped after " << world.time().frame_count() << " frames ("
      << std::fixed << std::setprecision(2) << world.time().time() << " s of game time) in scene "
      << world.active_scene() << "\n";
  return 0;
}

}  // namespace app
