/*
 * Turns asset paths into JSON files below one root folder and parses them, and keeps a table of
 * object templates built on first use. Path checks sit in file_for, which works on the text alone,
 * so a refused path never reaches the disk. Templates must be registered before they are loaded,
 * and only an instance made with a World can build them.
 */
#include "engine/resources/resources.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

#ifndef VOSTRAND_CONTENT_DIR
#error "VOSTRAND_CONTENT_DIR must name the content folder"
#endif

namespace engine {

namespace fs = std::filesystem;

Resources::Resources(World& world) : Resources(world, default_root()) {}

Resources::Resources(World& world, std::string root) : Resources(world.log(), std::move(root)) {
  // Set after the delegated constructor has run. An instance made from a Log alone keeps this
  // null, and load_template then answers null.
  world_ = &world;
}

Resources::Resources(Log& log, std::string root) : log_(&log), root_(std::move(root)) {}

std::string Resources::default_root() {
  return std::string(VOSTRAND_CONTENT_DIR) + "/resources";
}

std::optional<std::string> Resources::file_for(const std::string& path) const {
  // A null byte would cut the name short at the operating system, and a backslash separates
  // folders on Windows only.
  if (path.empty() || path.find('\0') != std::string::npos || path.find('\\') != std::string::npos)
    return std::nullopt;
  fs::path p(path);
  if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) return std::nullopt;
  // Steps are compared whole: "a/../b" is refused, while "a..b/c" passes.
  for (const auto& step : p) {
    if (step == "." || step == ".." || step.empty()) return std::nullopt;
  }
  if (path.back() == '/') return std::nullopt;
  return root_ + "/" + path + ".json";
}

bool Resources::exists(const std::string& path) const {
  auto file = file_for(path);
  // With an error code the query answers false on failure instead of throwing.
  std::error_code ec;
  return file && fs::is_regular_file(*file, ec);
}

std::optional<Json> Resources::load_json(const std::string& path) {
  auto file = file_for(path);
  if (!file) {
    log_->error("Resource path refused: " + path);
    return std::nullopt;
  }
  std::error_code ec;
  if (!fs::is_regular_file(*file, ec)) {
    log_->error("Resource not found: " + path);
    return std::nullopt;
  }
  std::ifstream in(*file, std::ios::binary);
  if (!in) {
    log_->error("Resource unreadable: " + *file);
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  JsonParseResult parsed = Json::parse(text.str(), *file);
  if (!parsed.ok) {
    log_->error(parsed.error);
    return std::nullopt;
  }
  return parsed.value;
}

void Resources::register_template(const std::string& path, TemplateBuilder build) {
  TemplateEntry& e = templates_[path];
  e.build = std::move(build);
  // Registering a path again drops the remembered object, so the next load runs the new builder.
  e.built = nullptr;
}

bool Resources::has_template(const std::string& path) const {
  return templates_.count(path) > 0;
}

GameObject* Resources::load_template(const std::string& path) {
  auto it = templates_.find(path);
  if (it == templates_.end() || !it->second.build || !world_) {
    log_->error("Resource not found: " + path);
    return nullptr;
  }
  TemplateEntry& e = it->second;
  // A null or non-template result is not kept, so the next load calls the builder again.
  if (!e.built) {
    e.built = e.build(*world_);
    if (e.built && !e.built->is_template()) {
      log_->error("Resource is not a template: " + path);
      e.built = nullptr;
    }
  }
  return e.built;
}

}  // namespace engine
