// The preference store: integer, float and text values under text keys.
// Every read names its own default; a read of a missing key, or of a key that
// holds another type, answers that default. Backed by one SQLite file (each
// set is committed at once) or, for tests, by memory.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "engine/scene/service.h"

namespace engine {

class Log;

using PrefValue = std::variant<int, float, std::string>;

class PrefBackend {
 public:
  virtual ~PrefBackend() = default;
  virtual std::optional<PrefValue> get(const std::string& key) const = 0;
  virtual void set(const std::string& key, const PrefValue& value) = 0;
  virtual void remove(const std::string& key) = 0;
  virtual void clear() = 0;
  virtual std::map<std::string, PrefValue> all() const = 0;
  // Folds pending journal pages into the file; called where a pause does not show.
  virtual void checkpoint() {}
};

class Prefs final : public Service {
 public:
  Prefs();  // starts in memory
  ~Prefs() override;

  // Opens or creates the save file. A file that cannot be opened or is corrupt
  // is moved aside under a dated name and a fresh file is used; the log says
  // so. Answers false only when no file could be used at all (memory then).
  bool open_file(const std::string& path, Log& log);
  void use_memory();
  const std::string& path() const { return path_; }

  int get_int(const std::string& key, int def = 0) const;
  float get_float(const std::string& key, float def = 0) const;
  std::string get_string(const std::string& key, const std::string& def = "") const;
  void set_int(const std::string& key, int v);
  void set_float(const std::string& key, float v);
  void set_string(const std::string& key, const std::string& v);
  bool has(const std::string& key) const;
  void remove(const std::string& key);
  void clear();
  std::map<std::string, PrefValue> all() const;

  // SQLite checkpoints its journal now and then on a commit, which can take a few
  // milliseconds; doing it at scene loads keeps that off the frames that matter.
  void checkpoint();
  void scene_unloaded(World&) override { checkpoint(); }

 private:
  std::unique_ptr<PrefBackend> backend_;
  std::string path_;
};

std::string to_string(const PrefValue& v);

}  // namespace engine
