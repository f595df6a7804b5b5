// The save file: one SQLite table of typed values. Only the preference store
// uses this; SQLite itself stays inside the source file.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/prefs/prefs.h"

namespace engine {

enum class SqliteOpenStatus {
  Ok,
  CannotOpen,  // nothing usable at that path (for example a missing folder)
  Busy,        // another connection holds the file; it may well be sound
  Unusable,    // opened, but corrupt or not ours: not a preference store
  ReadOnly,    // a sound store that cannot be written; `backend` holds a copy in memory
  IoError,     // the file could not be read (permissions, a failing disk): it may well be sound
};

struct SqliteOpenResult {
  SqliteOpenStatus status = SqliteOpenStatus::CannotOpen;
  std::unique_ptr<PrefBackend> backend;
  std::string error;
};

// Errors after a successful open (a failed write, a failed read) go to `on_error`.
using PrefErrorSink = std::function<void(const std::string&)>;

SqliteOpenResult open_sqlite_backend(const std::string& path, PrefErrorSink on_error);

// Renames `path` (and its journal files) to "<path>.corrupt-YYYYMMDD-HHMMSS",
// the time in UTC, adding "-2", "-3", ... when that name is taken: nothing is
// ever overwritten. Answers the new name, or nothing with `error` set.
std::optional<std::string> move_aside(const std::string& path, std::string& error);

}  // namespace engine
