/*
 * Forwards every preference call to a single backend, which is memory until open_file swaps in
 * what it opened. The backend is never null, so the accessors use it unchecked. The path is set
 * only while the SQLite file itself is in use, and stays empty for memory and read-only runs.
 */
#include "engine/prefs/prefs.h"

#include <charconv>

#include "engine/core/log.h"
#include "engine/prefs/memory_backend.h"
#include "engine/prefs/sqlite_backend.h"

namespace engine {

Prefs::Prefs() : backend_(std::make_unique<MemoryBackend>()) {}

Prefs::~Prefs() = default;

bool Prefs::open_file(const std::string& path, Log& log) {
  // Close the current file first: reopening the same path must not hold it twice.
  backend_ = std::make_unique<MemoryBackend>();
  path_.clear();

  // The log belongs to the world, which outlives its services.
  PrefErrorSink sink = [&log](const std::string& message) { log.error(message); };
  SqliteOpenResult opened = open_sqlite_backend(path, sink);

  if (opened.status == SqliteOpenStatus::Unusable) {
    std::string why = opened.error;
    std::string error;
    auto moved = move_aside(path, error);
    // Also empty when the file moved but its journal did not; a fresh file opened at this path
    // would replay that journal.
    if (!moved) {
      // Writing over it would destroy whatever the player still has in it.
      log.error("Save file " + path + " cannot be used (" + why + ") nor moved aside (" + error +
                "); preferences are kept in memory for this run");
      return false;
    }
    log.warning("Save file " + path + " cannot be used (" + why + "); moved aside to " + *moved +
                "; starting a fresh store");
    // The path is now free, so this normally creates a new file. The result goes through the
    // checks below, and a second Unusable ends in the last of them.
    opened = open_sqlite_backend(path, sink);
  }

  // The backend here is a memory copy of the file's values, so sets work but last only for this
  // run.
  if (opened.status == SqliteOpenStatus::ReadOnly) {
    log.warning("Save file " + path +
                " is read-only: playing from its values, but progress of "
                "this run will not be kept");
    backend_ = std::move(opened.backend);
    return false;
  }
  if (opened.status == SqliteOpenStatus::IoError) {
    log.error("Save file " + path + " could not be read (" + opened.error +
              "); it is left as it is and preferences are kept in memory for this run");
    return false;
  }
  // Catches a busy file, a path that cannot be opened and a failed second attempt; the memory
  // backend installed at the start stays.
  if (opened.status != SqliteOpenStatus::Ok) {
    log.error("Save file " + path + " cannot be opened (" + opened.error +
              "); preferences are kept in memory for this run");
    return false;
  }
  // An Ok result can still carry a message, such as a journal mode other than WAL; the store is
  // used all the same.
  if (!opened.error.empty()) log.warning("Save file " + path + ": " + opened.error);
  backend_ = std::move(opened.backend);
  path_ = path;
  return true;
}

void Prefs::use_memory() {
  backend_ = std::make_unique<MemoryBackend>();
  path_.clear();
}

int Prefs::get_int(const std::string& key, int def) const {
  auto v = backend_->get(key);
  // No conversion between types: a key holding the float 2.0 answers def here, as a missing key
  // does.
  auto* i = v ? std::get_if<int>(&*v) : nullptr;
  return i ? *i : def;
}

float Prefs::get_float(const std::string& key, float def) const {
  auto v = backend_->get(key);
  auto* f = v ? std::get_if<float>(&*v) : nullptr;
  return f ? *f : def;
}

std::string Prefs::get_string(const std::string& key, const std::string& def) const {
  auto v = backend_->get(key);
  auto* s = v ? std::get_if<std::string>(&*v) : nullptr;
  return s ? *s : def;
}

void Prefs::set_int(const std::string& key, int v) {
  // The value's type replaces the stored one, so after this a get_float of the same key answers
  // its default.
  backend_->set(key, v);
}
void Prefs::set_float(const std::string& key, float v) {
  backend_->set(key, v);
}
void Prefs::set_string(const std::string& key, const std::string& v) {
  backend_->set(key, v);
}
bool Prefs::has(const std::string& key) const {
  // True for a value of any type, so a typed read may still answer its default.
  return backend_->get(key).has_value();
}
void Prefs::remove(const std::string& key) {
  backend_->remove(key);
}
void Prefs::clear() {
  backend_->clear();
}
std::map<std::string, PrefValue> Prefs::all() const {
  return backend_->all();
}
bool Prefs::commit(const PrefTransaction& t) {
  return backend_->commit(t.writes());
}
void Prefs::checkpoint() {
  backend_->checkpoint();
}

std::string to_string(const PrefValue& v) {
  if (auto* i = std::get_if<int>(&v)) return std::to_string(*i);
  if (auto* f = std::get_if<float>(&v)) {
    char buf[32];
    auto end = std::to_chars(buf, buf + sizeof buf, *f).ptr;  // shortest text that reads back
    // to_chars writes no terminator, so end marks the length. 0.1f gives "0.1", and 1.0f gives
    // "1", the same text as the integer 1.
    return std::string(buf, end);
  }
  return std::get<std::string>(v);
}

}  // namespace engine
