/*
 * Reads a JSON object of settings in two passes: the first checks and collects the values, the
 * second hands them to Settings. load_settings_file only fetches the text and passes it to
 * load_settings_text, which does the checking. Any wrong type ends the load before the second
 * pass.
 */
#include "engine/resources/settings_file.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/resources/json.h"
#include "engine/scene/settings.h"

namespace engine {

namespace {

bool is_known(const std::string& key) {
  // kKeys ends with a null pointer, which is what stops the loop.
  for (const char* const* k = Settings::kKeys; *k; ++k)
    if (key == *k) return true;
  return false;
}

bool is_switch(const std::string& key) {
  return key == "devMode" || key == "clearPrefs";
}

}  // namespace

bool load_settings_file(const std::string& path, Settings& settings, Log& log) {
  std::error_code ec;
  // This also turns away folders, which some platforms let a stream open.
  if (!std::filesystem::is_regular_file(path, ec)) {
    log.error("Settings file not found: " + path);
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    log.error("Settings file unreadable: " + path);
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return load_settings_text(text.str(), path, settings, log);
}

bool load_settings_text(const std::string& text, const std::string& path, Settings& settings,
                        Log& log) {
  JsonParseResult parsed = Json::parse(text, path);
  if (!parsed.ok) {
    log.error("Settings file is not valid JSON: " + parsed.error);
    return false;
  }
  if (!parsed.value.is_object()) {
    log.error("Settings file " + path + ": expected an object, found " +
              describe(parsed.value.type()));
    return false;
  }

  // Check everything before changing anything, so a bad file leaves no half-set state.
  std::vector<std::pair<std::string, std::string>> values;
  // A wrong type clears this but the loop goes on, so one run reports every bad key. With
  // "devMode": "yes" and "clearPrefs": 1, two errors are logged and nothing is set.
  bool ok = true;
  for (const auto& [key, value] : parsed.value.members()) {
    if (!is_known(key)) {
      log.warning("Settings file " + path + ": unknown key \"" + key + "\" ignored");
      // An unknown key leaves ok alone, so the other settings still load.
      continue;
    }
    Json::Type wanted = is_switch(key) ? Json::Type::Bool : Json::Type::String;
    if (value.type() != wanted) {
      log.error("Settings file " + path + ": \"" + key + "\" expected " + describe(wanted) +
                ", found " + describe(value.type()));
      ok = false;
      continue;
    }
    // Settings are handed over as text, so a switch becomes the word "true" or "false". The type
    // check above makes the matching accessor the right one.
    values.emplace_back(key,
                        is_switch(key) ? (value.as_bool() ? "true" : "false") : value.as_string());
  }
  if (!ok) return false;
  for (auto& [key, value] : values) settings.set(key, std::move(value));
  return true;
}

}  // namespace engine
