#include "engine/prefs/sqlite_backend.h"

#include <sqlite3.h>

#include <cstdio>
#include <ctime>
#include <filesystem>

#include <limits>
#include <set>
#include <vector>
#include "engine/prefs/memory_backend.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

// How each value is tagged in the table, so a read of the wrong type can tell.
enum class Tag : int { Int = 0, Float = 1, Text = 2 };

struct CloseDb {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Db = std::unique_ptr<sqlite3, CloseDb>;

struct FinalizeStatement {
  void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

// Resets a prepared statement however the use ends, so it can run again and
// holds no pointer to the caller's key.
class StatementUse {
 public:
  explicit StatementUse(const Statement& s) : s_(s.get()) {}
  ~StatementUse() {
    sqlite3_reset(s_);
    sqlite3_clear_bindings(s_);
  }
  StatementUse(const StatementUse&) = delete;
  StatementUse& operator=(const StatementUse&) = delete;
  sqlite3_stmt* get() const { return s_; }
  void bind_text(int i, const std::string& text) const {
    sqlite3_bind_text(s_, i, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
  }

 private:
  sqlite3_stmt* s_;
};

// The set statement's key, type and value; the value's type is stored beside
// it so a read of another type answers the default.
void bind_write(const StatementUse& use, const std::string& key, const PrefValue& value) {
  use.bind_text(1, key);
  sqlite3_bind_int(use.get(), 2, static_cast<int>(value.index()));
  if (auto* i = std::get_if<int>(&value)) {
    sqlite3_bind_int(use.get(), 3, *i);
  } else if (auto* f = std::get_if<float>(&value)) {
    sqlite3_bind_double(use.get(), 3, static_cast<double>(*f));
  } else {
    use.bind_text(3, std::get<std::string>(value));
  }
}

std::string error_of(sqlite3* db, int rc) {
  std::string text = sqlite3_errstr(rc);
  if (db) {
    const char* msg = sqlite3_errmsg(db);
    if (msg && text != msg) text += std::string(" (") + msg + ")";
  }
  return text;
}

int prepare(sqlite3* db, const char* sql, Statement& out) {
  sqlite3_stmt* s = nullptr;
  int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr);
  out.reset(s);
  return rc;
}

// Runs one statement and answers its result codes and the text of each row's first column.
int run(sqlite3* db, const char* sql, std::vector<std::string>* rows = nullptr) {
  Statement s;
  int rc = prepare(db, sql, s);
  if (rc != SQLITE_OK) return rc;
  while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
    if (!rows) continue;
    const unsigned char* text = sqlite3_column_text(s.get(), 0);
    rows->push_back(text ? reinterpret_cast<const char*>(text) : "");
  }
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

bool is_busy(int rc) {
  int primary = rc & 0xff;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// Whether a failure says the file itself is not a sound database (rather
// than that it could not be read just now).
bool is_not_a_store(int rc) {
  int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// `out_of_range` is set for an integer the game's integers cannot hold.
std::optional<PrefValue> read_row(sqlite3_stmt* s, int tag_column, bool* out_of_range = nullptr) {
  int tag = sqlite3_column_int(s, tag_column);
  int value = tag_column + 1;
  int stored = sqlite3_column_type(s, value);
  switch (static_cast<Tag>(tag)) {
    case Tag::Int: {
      if (stored != SQLITE_INTEGER) return std::nullopt;
      sqlite3_int64 n = sqlite3_column_int64(s, value);
      if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) {
        if (out_of_range) *out_of_range = true;
        return std::nullopt;
      }
      return PrefValue(static_cast<int>(n));
    }
    case Tag::Float:
      // SQLite keeps a NaN as NULL.
      if (stored == SQLITE_NULL) return PrefValue(std::numeric_limits<float>::quiet_NaN());
      if (stored != SQLITE_FLOAT && stored != SQLITE_INTEGER) return std::nullopt;
      return PrefValue(static_cast<float>(sqlite3_column_double(s, value)));
    case Tag::Text: {
      if (stored != SQLITE_TEXT) return std::nullopt;
      const char* text = reinterpret_cast<const char*>(sqlite3_column_text(s, value));
      int bytes = sqlite3_column_bytes(s, value);
      return PrefValue(std::string(text ? text : "", static_cast<std::size_t>(bytes)));
    }
  }
  return std::nullopt;  // a tag this build does not know: read as missing
}

class SqliteBackend final : public PrefBackend {
 public:
  SqliteBackend(Db db, PrefErrorSink on_error)
      : db_(std::move(db)), on_error_(std::move(on_error)) {}

  int prepare_all() { return prepare_all(db_.get()); }

  // Prepares every statement against `db` (this store's own, or one only being checked).
  int prepare_all(sqlite3* db) {
    int rc = SQLITE_OK;
    if ((rc = prepare(db, "SELECT type, value FROM prefs WHERE key = ?1", get_)) ||
        (rc =
             prepare(db,
                     "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
                     "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value",
                     set_)) ||
        (rc = prepare(db, "DELETE FROM prefs WHERE key = ?1", remove_)) ||
        (rc = prepare(db, "DELETE FROM prefs", clear_)) ||
        (rc = prepare(db, "SELECT key, type, value FROM prefs ORDER BY key", all_)))
      return rc;
    return SQLITE_OK;
  }

  std::optional<PrefValue> get(const std::string& key) const override {
    StatementUse use(get_);
    use.bind_text(1, key);
    int rc = sqlite3_step(use.get());
    if (rc == SQLITE_ROW) {
      bool out_of_range = false;
      auto v = read_row(use.get(), 0, &out_of_range);
      if (out_of_range) report_out_of_range(key, sqlite3_column_int64(use.get(), 1));
      return v;
    }
    if (rc != SQLITE_DONE) report("read of \"" + key + "\"", rc);
    return std::nullopt;
  }

  // Autocommit: each statement is its own transaction, durable when step returns.
  void set(const std::string& key, const PrefValue& value) override {
    StatementUse use(set_);
    bind_write(use, key, value);
    step_done(use, "write of \"" + key + "\"");
  }

  void remove(const std::string& key) override {
    StatementUse use(remove_);
    use.bind_text(1, key);
    step_done(use, "delete of \"" + key + "\"");
  }

  void clear() override {
    StatementUse use(clear_);
    step_done(use, "delete of all preferences");
  }

  std::map<std::string, PrefValue> all() const override {
    std::map<std::string, PrefValue> out;
    StatementUse use(all_);
    int rc;
    while ((rc = sqlite3_step(use.get())) == SQLITE_ROW) {
      const char* key = reinterpret_cast<const char*>(sqlite3_column_text(use.get(), 0));
      int bytes = sqlite3_column_bytes(use.get(), 0);
      std::string name(key ? key : "", static_cast<std::size_t>(bytes));
      bool out_of_range = false;
      if (auto v = read_row(use.get(), 1, &out_of_range))
        out.emplace(name, *v);
      else if (out_of_range)
        report_out_of_range(name, sqlite3_column_int64(use.get(), 2));
    }
    if (rc != SQLITE_DONE) report("read of all preferences", rc);
    return out;
  }

  void checkpoint() override {
    int rc =
        sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (rc != SQLITE_OK && !is_busy(rc)) report("checkpoint", rc);
  }

  // --- all-or-none commits ----------------------------------------------------
  // One transaction for the whole group; the write lock is taken up front so a
  // busy file fails before anything is written, and any later failure rolls
  // every write of the group back.
  bool commit(const std::vector<PrefTransaction::Write>& writes) override {
    int rc = run(db_.get(), "BEGIN IMMEDIATE");
    if (rc != SQLITE_OK)
      return roll_back("commit of " + std::to_string(writes.size()) + " values", rc);
    for (const auto& [key, value] : writes) {
      StatementUse use(set_);
      bind_write(use, key, value);
      rc = sqlite3_step(use.get());
      if (rc != SQLITE_DONE) return roll_back("write of \"" + key + "\"", rc);
    }
    rc = run(db_.get(), "COMMIT");
    if (rc != SQLITE_OK) return roll_back("commit", rc);
    return true;
  }
  // --- end of all-or-none commits ---------------------------------------------

 private:
  // The types line up with the table's tags.
  static_assert(std::is_same_v<std::variant_alternative_t<0, PrefValue>, int>);
  static_assert(std::is_same_v<std::variant_alternative_t<1, PrefValue>, float>);
  static_assert(std::is_same_v<std::variant_alternative_t<2, PrefValue>, std::string>);

  void step_done(const StatementUse& use, const std::string& what) {
    int rc = sqlite3_step(use.get());
    if (rc != SQLITE_DONE) report(what, rc);
  }

  // --- all-or-none commits ----------------------------------------------------
  bool roll_back(const std::string& what, int rc) {
    report(what + " (nothing of the group was kept)", rc);
    // A failed COMMIT may have ended the transaction already; then there is
    // nothing left to roll back.
    if (!sqlite3_get_autocommit(db_.get())) run(db_.get(), "ROLLBACK");
    return false;
  }
  // --- end of all-or-none commits ---------------------------------------------

  void report(const std::string& what, int rc) const {
    if (on_error_) on_error_("Preferences: " + what + " failed: " + error_of(db_.get(), rc));
  }

  // Once per key: a save edited by hand would otherwise fill the log each frame.
  void report_out_of_range(const std::string& key, sqlite3_int64 n) const {
    if (!reported_.insert(key).second || !on_error_) return;
    on_error_("Preferences: \"" + key + "\" holds " + std::to_string(n) +
              ", beyond the range of an integer; it reads as its default");
  }

  Db db_;
  PrefErrorSink on_error_;
  mutable std::set<std::string> reported_;
  Statement get_, set_, remove_, clear_, all_;
};

SqliteOpenResult failure(SqliteOpenStatus status, std::string error) {
  SqliteOpenResult r;
  r.status = status;
  r.error = std::move(error);
  return r;
}

SqliteOpenResult failure(sqlite3* db, int rc, const std::string& during) {
  SqliteOpenStatus status = is_busy(rc)          ? SqliteOpenStatus::Busy
                            : is_not_a_store(rc) ? SqliteOpenStatus::Unusable
                                                 : SqliteOpenStatus::IoError;
  return failure(status, during + ": " + error_of(db, rc));
}

// A file path as the path part of an SQLite "file:" address.
std::string uri_path(const std::string& path) {
  std::string out;
  for (char c : path) {
    if (c == '%' || c == '?' || c == '#') {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", static_cast<unsigned char>(c));
      out += hex;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

SqliteOpenResult open_sqlite_backend(const std::string& path, PrefErrorSink on_error) {
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  Db db(raw);
  if (rc != SQLITE_OK) {
    // A file that cannot even be opened has not shown it is not ours: it stays
    // where it is. A folder or a missing parent is simply no place for a save.
    std::error_code ec;
    bool file = fs::is_regular_file(fs::symlink_status(path, ec));
    return failure(file ? SqliteOpenStatus::IoError : SqliteOpenStatus::CannotOpen,
                   "open: " + error_of(db.get(), rc));
  }
  const bool read_only = sqlite3_db_readonly(db.get(), "main") == 1;
  if (read_only) {
    // Nothing is read yet. Without a journal beside it, the file is read as it
    // stands, leaving no journal or index files of our own next to it.
    std::error_code ec;
    const bool journal = fs::exists(fs::symlink_status(path + "-wal", ec));
    db.reset();
    raw = nullptr;
    rc = journal ? sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr)
                 : sqlite3_open_v2(("file:" + uri_path(path) + "?immutable=1").c_str(), &raw,
                                   SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    db.reset(raw);
    if (rc != SQLITE_OK) return failure(SqliteOpenStatus::IoError, "open: " + error_of(raw, rc));
  }
  sqlite3_extended_result_codes(db.get(), 1);
  // Until the file has passed its checks, closing must not fold a journal into
  // it: a file that fails is moved aside exactly as it was found.
  sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

  // The first real read is where a file of garbage shows ("file is not a database").
  std::vector<std::string> rows;
  if ((rc = run(db.get(), "PRAGMA quick_check", &rows)) != SQLITE_OK)
    return failure(db.get(), rc, "check");
  if (rows.empty() || rows.front() != "ok")
    return failure(SqliteOpenStatus::Unusable, "check: " + (rows.empty() ? "no answer" : rows[0]));

  rows.clear();
  if ((rc = run(db.get(), "SELECT name FROM sqlite_master WHERE type = 'table'", &rows)) !=
      SQLITE_OK)
    return failure(db.get(), rc, "schema");
  bool has_table = false;
  for (const auto& name : rows) has_table = has_table || name == "prefs";
  if (has_table) {
    rows.clear();
    // table_info rows: cid, name, ... ; take the names.
    Statement info;
    if ((rc = prepare(db.get(), "SELECT name FROM pragma_table_info('prefs') ORDER BY cid",
                      info)) != SQLITE_OK)
      return failure(db.get(), rc, "schema");
    while ((rc = sqlite3_step(info.get())) == SQLITE_ROW)
      rows.push_back(reinterpret_cast<const char*>(sqlite3_column_text(info.get(), 0)));
    if (rc != SQLITE_DONE) return failure(db.get(), rc, "schema");
    if (rows != std::vector<std::string>{"key", "type", "value"})
      return failure(SqliteOpenStatus::Unusable, "schema: the prefs table has other columns");
    // Every statement the store runs must fit the table (its key must be
    // unique, say) before anything, the journal mode included, is written.
    SqliteBackend trial(nullptr, nullptr);
    if ((rc = trial.prepare_all(db.get())) != SQLITE_OK)
      return failure(SqliteOpenStatus::Unusable, "schema: " + error_of(db.get(), rc));
  } else if (!rows.empty()) {
    // Someone else's database: keep it whole rather than write into it.
    return failure(SqliteOpenStatus::Unusable, "schema: not a preference file");
  }

  if (read_only) {
    // Played from, never written: a copy of its values in memory.
    SqliteOpenResult copy;
    copy.status = SqliteOpenStatus::ReadOnly;
    copy.error = "the file is read-only";
    auto memory = std::make_unique<MemoryBackend>();
    if (has_table) {
      SqliteBackend reader(std::move(db), on_error);
      if ((rc = reader.prepare_all()) != SQLITE_OK)
        return failure(SqliteOpenStatus::IoError, "read: " + std::string(sqlite3_errstr(rc)));
      for (const auto& [key, value] : reader.all()) memory->set(key, value);
    }
    copy.backend = std::move(memory);
    return copy;
  }

  // WAL with synchronous NORMAL: a commit costs no fsync, and a process crash
  // loses nothing that was committed (only a power cut can lose the last few).
  rows.clear();
  if ((rc = run(db.get(), "PRAGMA journal_mode = WAL", &rows)) != SQLITE_OK)
    return failure(db.get(), rc, "journal mode");
  if ((rc = run(db.get(), "PRAGMA synchronous = NORMAL")) != SQLITE_OK)
    return failure(db.get(), rc, "synchronous mode");
  if (!has_table &&
      (rc = run(db.get(),
                "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) "
                "WITHOUT ROWID")) != SQLITE_OK)
    return failure(db.get(), rc, "create");

  // Sound: a clean close may now fold the journal in and remove it.
  sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  auto backend = std::make_unique<SqliteBackend>(std::move(db), std::move(on_error));
  if ((rc = backend->prepare_all()) != SQLITE_OK)
    return failure(SqliteOpenStatus::IoError, "prepare: " + std::string(sqlite3_errstr(rc)));
  SqliteOpenResult ok;
  ok.status = SqliteOpenStatus::Ok;
  ok.backend = std::move(backend);
  if (!rows.empty() && rows.front() != "wal") ok.error = "journal mode is " + rows.front();
  return ok;
}

std::optional<std::string> move_aside(const std::string& path, std::string& error) {
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);

  std::error_code ec;
  auto taken = [&ec](const std::string& p) {
    return fs::exists(fs::symlink_status(p, ec)) || fs::exists(fs::symlink_status(p + "-wal", ec));
  };
  std::string base = path + ".corrupt-" + stamp;
  std::string target = base;
  for (int n = 2; taken(target); ++n) target = base + "-" + std::to_string(n);

  fs::rename(path, target, ec);
  if (ec) {
    error = ec.message();
    return std::nullopt;
  }
  // A journal travels with its file: left behind, it would be replayed into the
  // fresh one. An empty one holds nothing, and the shared-memory index is only a
  // cache of the journal, so those are just removed.
  fs::remove(path + "-shm", ec);
  for (const char* suffix : {"-wal", "-journal"}) {
    std::string from = path + suffix;
    if (!fs::exists(fs::symlink_status(from, ec))) continue;
    if (fs::is_regular_file(from, ec) && fs::file_size(from, ec) == 0) {
      fs::remove(from, ec);
      continue;
    }
    fs::rename(from, target + suffix, ec);
    if (ec) {
      // Deleting it would lose data; opening beside it would replay it. Neither.
      error = "moved to " + target + ", but not its journal " + from + ": " + ec.message();
      return std::nullopt;
    }
  }
  return target;
}

}  // namespace engine
