// Typed data assets, loaded by path from the content's resources folder as
// JSON. A missing or broken asset answers empty and the log names the file and
// what is wrong, so a bad level file never takes the game down.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/resources/json.h"
#include "engine/scene/service.h"

namespace engine {

class GameObject;
class World;

class Resources final : public Service {
 public:
  explicit Resources(World& world);  // logs to the world's log
  Resources(Log& log, std::string root);
  explicit Resources(World& world, std::string root);

  // The content's resources folder of this build.
  static std::string default_root();
  const std::string& root() const { return root_; }
  void set_root(std::string root) { root_ = std::move(root); }

  // "LevelDetails_Harlune/Lvl3" -> "<root>/LevelDetails_Harlune/Lvl3.json".
  // Absolute paths and "." or ".." steps are refused: assets live under the root.
  // Empty (and logged) when refused, missing or malformed.
  std::optional<Json> load_json(const std::string& path);
  // The file an asset path names; empty when the path is refused.
  std::optional<std::string> file_for(const std::string& path) const;
  bool exists(const std::string& path) const;

  // Reads a record with its `read(JsonReader&, T&)` function. Every field error
  // is logged ("Lvl3: guards[2].health: expected a number, found a string").
  template <class T>
  requires requires(JsonReader& r, T& t) { read(r, t); }
  std::optional<T> load(const std::string& path) {
    std::optional<Json> json = load_json(path);
    if (!json) return std::nullopt;
    JsonReader reader(*json, path);
    T out{};
    if (!json->is_object())
      reader.fail(std::string("expected an object, found ") + describe(json->type()));
    else
      read(reader, out);
    if (reader.ok()) return out;
    for (const auto& e : reader.errors()) log_->error(e);
    return std::nullopt;
  }

  // Packaged object templates ("BloodSplat", "BarrelBlasts/BarrelBlasts"): the
  // content names a builder per path; the first load builds the template in
  // this world and later loads answer the same one. Empty (and logged) for a
  // path nobody registered, so a missing effect skips only itself.
  using TemplateBuilder = std::function<GameObject*(World&)>;
  void register_template(const std::string& path, TemplateBuilder build);
  GameObject* load_template(const std::string& path);
  bool has_template(const std::string& path) const;

 private:
  Log* log_;
  World* world_ = nullptr;
  std::string root_;
  struct TemplateEntry {
    TemplateBuilder build;
    GameObject* built = nullptr;  // templates live as long as the world
  };
  std::unordered_map<std::string, TemplateEntry> templates_;
};

}  // namespace engine
