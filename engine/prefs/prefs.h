// The preference store: integer, float and text values under text keys.
// Every read names its own default; a read of a missing key, or of a key that
// holds another type, answers that default. Backed by one SQLite file (each
// set is committed at once) or, for tests, by memory.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/scene/service.h"

namespace engine {

class Log;

using PrefValue = std::variant<int, float, std::string>;

// --- all-or-none commits ------------------------------------------------------
// Writes gathered to land together: a purchase takes the price and records the
// gun in one commit, so a failure can never leave one without the other.
class PrefTransaction {
 public:
  using Write = std::pair<std::string, PrefValue>;
  PrefTransaction& set_int(const std::string& key, int v) { return add(key, v); }
  PrefTransaction& set_float(const std::string& key, float v) { return add(key, v); }
  PrefTransaction& set_string(const std::string& key, const std::string& v) { return add(key, v); }
  const std::vector<Write>& writes() const { return writes_; }

 private:
  PrefTransaction& add(const std::string& key, PrefValue v) {
    writes_.emplace_back(key, std::move(v));
    return *this;
  }
  std::vector<Write> writes_;
};
// --- end of all-or-none commits ---------------------------------------------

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
  // Applies every write or none; answers whether they landed.
  virtual bool commit(const std::vector<PrefTransaction::Write>& writes) = 0;
};

class Prefs final : public Service {
 public:
  Prefs();  // starts in memory
  ~Prefs() override;

  // Opens or creates the save file. A file that is corrupt or not a preference
  // store is moved aside, exactly as it was, under a dated name and a fresh
  // file is used; the log says so. A read-only store is played from a copy in
  // memory and left untouched; a file that cannot be read is left where it is
  // and the store starts empty in memory. Answers false whenever this run's
  // progress will not be written to the file.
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
  // Every write of `t` lands, or none does and the store is as it was (the
  // failure is logged as a failed set is). Later writes of a key win.
  bool commit(const PrefTransaction& t);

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
