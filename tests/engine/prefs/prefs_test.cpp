/*
 * Tests a key-value store of ints, floats and strings that lives either in memory or in an SQLite
 * file. A Prefs object starts in memory, and open_file switches it to a file. One group of tests
 * runs the same checks on both kinds; others work on real files in a scratch folder, where they
 * kill a writer, or lock, damage or forbid the save, and then look at what the store answers, what
 * the log says and which files are left. Reopening a path with a second Prefs is how the tests
 * prove that a value reached the disk.
 */
#include "engine/prefs/prefs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace {

namespace fs = std::filesystem;
using engine::Log;
using engine::Prefs;
using engine::PrefValue;

// A scratch folder per test: save files are real files, removed afterwards.
class ScratchDir {
 public:
  // Names of parameterised tests contain slashes, which would make nested folders, so characters
  // that aren't letters or digits become underscores. The process id keeps test runs going on at
  // the same time apart, and leftovers under the same name are deleted before use.
  ScratchDir() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "-" + info->name();
    for (char& c : name)
      if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    path_ =
        fs::temp_directory_path() / ("vostrand-prefs-" + std::to_string(::getpid()) + "-" + name);
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~ScratchDir() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  std::string file(const std::string& name) const { return (path_ / name).string(); }
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(path_)) out.push_back(e.path().filename().string());
    // A directory iterator gives no fixed order; sorting lets two listings be compared directly.
    std::sort(out.begin(), out.end());
    return out;
  }

 private:
  fs::path path_;
};

std::string read_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string everything(const Log& log) {
  std::string out;
  for (const auto& l : log.lines()) out += l.text + "\n";
  return out;
}

// "save.db.corrupt-YYYYMMDD-HHMMSS", nothing more.
bool is_dated_name(const std::string& name) {
  const std::string prefix = "save.db.corrupt-";
  // The 15 characters after the prefix are 8 for the date, a dash and 6 for the time. The exact
  // length also rules out a moved journal, whose name is the same plus "-wal".
  if (name.rfind(prefix, 0) != 0 || name.size() != prefix.size() + 15) return false;
  for (std::size_t i = prefix.size(); i < name.size(); ++i) {
    bool dash = i == prefix.size() + 8;
    if (dash ? name[i] != '-' : !std::isdigit(static_cast<unsigned char>(name[i]))) return false;
  }
  return true;
}

void write_bytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// --- behaviour shared by the file and the memory store ----------------------

enum class Backing { Memory, File };

class PrefsStore : public ::testing::TestWithParam<Backing> {
 protected:
  void SetUp() override {
    if (GetParam() == Backing::File) {
      ASSERT_TRUE(prefs.open_file(dir.file("save.db"), log));
    }
  }
  // Members are destroyed in reverse order, so prefs goes first: its file is closed before the
  // folder is deleted, and the log it was given outlives it.
  ScratchDir dir;
  Log log;
  Prefs prefs;
};

TEST_P(PrefsStore, MissingKeysAnswerTheCallersDefault) {
  EXPECT_FALSE(prefs.has("PlayerCash"));
  EXPECT_EQ(prefs.get_int("PlayerCash", 1200), 1200);
  EXPECT_EQ(prefs.get_int("PlayerCash"), 0);
  EXPECT_FLOAT_EQ(prefs.get_float("Energy", 2.5f), 2.5f);
  EXPECT_EQ(prefs.get_string("LastDate", "never"), "never");
  EXPECT_EQ(prefs.get_string("LastDate"), "");
}

TEST_P(PrefsStore, ValuesReadBackExactly) {
  const std::string nul_text("a\0b", 3);
  prefs.set_int("min", std::numeric_limits<int>::min());
  prefs.set_int("max", std::numeric_limits<int>::max());
  prefs.set_float("tiny", std::numeric_limits<float>::denorm_min());
  prefs.set_float("big", std::numeric_limits<float>::max());
  prefs.set_float("third", 1.0f / 3.0f);
  prefs.set_float("inf", -std::numeric_limits<float>::infinity());
  // SQLite stores a NaN bound as a double as NULL, yet the read below must still answer NaN and
  // not the default.
  prefs.set_float("nan", std::numeric_limits<float>::quiet_NaN());
  prefs.set_string("empty", "");
  prefs.set_string("nul", nul_text);
  prefs.set_string("utf8", "Vostrand \xC3\xA9t\xC3\xA9 \xE2\x98\x85");
  // Keys are bound, never pasted into SQL.
  prefs.set_int("x'); DROP TABLE prefs; --", 5);

  // The defaults passed from here on differ from the stored values, so a lost key can't pass for a
  // correct read. Floats are compared with EXPECT_EQ, since not even the last bit may change.
  EXPECT_EQ(prefs.get_int("min", 1), std::numeric_limits<int>::min());
  EXPECT_EQ(prefs.get_int("max", 1), std::numeric_limits<int>::max());
  EXPECT_EQ(prefs.get_float("tiny", 1), std::numeric_limits<float>::denorm_min());
  EXPECT_EQ(prefs.get_float("big", 1), std::numeric_limits<float>::max());
  EXPECT_EQ(prefs.get_float("third", 1), 1.0f / 3.0f);
  EXPECT_EQ(prefs.get_float("inf", 1), -std::numeric_limits<float>::infinity());
  EXPECT_TRUE(std::isnan(prefs.get_float("nan", 1)));
  EXPECT_TRUE(prefs.has("empty"));
  EXPECT_EQ(prefs.get_string("empty", "default"), "");
  EXPECT_EQ(prefs.get_string("nul"), nul_text);
  EXPECT_EQ(prefs.get_string("utf8"), "Vostrand \xC3\xA9t\xC3\xA9 \xE2\x98\x85");
  EXPECT_EQ(prefs.get_int("x'); DROP TABLE prefs; --"), 5);
  EXPECT_EQ(prefs.get_int("max", 1), std::numeric_limits<int>::max());
}

TEST_P(PrefsStore, AReadOfTheWrongTypeAnswersTheDefault) {
  prefs.set_int("n", 7);
  prefs.set_float("f", 3.0f);
  prefs.set_string("s", "12");

  EXPECT_FLOAT_EQ(prefs.get_float("n", -1.5f), -1.5f);
  EXPECT_EQ(prefs.get_string("n", "d"), "d");
  EXPECT_EQ(prefs.get_int("f", -1), -1);  // a whole float is still not an int
  EXPECT_EQ(prefs.get_string("f", "d"), "d");
  EXPECT_EQ(prefs.get_int("s", -1), -1);  // nor is a text of digits
  EXPECT_FLOAT_EQ(prefs.get_float("s", -1.5f), -1.5f);
  EXPECT_TRUE(prefs.has("n") && prefs.has("f") && prefs.has("s"));

  // A set of another type replaces the value and its type.
  prefs.set_float("n", 0.5f);
  EXPECT_EQ(prefs.get_int("n", -1), -1);
  EXPECT_FLOAT_EQ(prefs.get_float("n"), 0.5f);
}

TEST_P(PrefsStore, RemoveClearAndListing) {
  prefs.set_int("LVL1", 1);
  prefs.set_int("LVL2", 1);
  prefs.set_float("Energy", 4.5f);
  prefs.set_string("Date", "2026-01-01T00:00:00Z");
  prefs.set_int("LVL2", 0);  // overwrite, not a second row

  EXPECT_EQ(prefs.all(),
            (std::map<std::string, PrefValue>{
                {"Date", "2026-01-01T00:00:00Z"}, {"Energy", 4.5f}, {"LVL1", 1}, {"LVL2", 0}}));
  prefs.remove("LVL1");
  // Removing an absent key does nothing; the empty log at the end shows that it isn't reported
  // either.
  prefs.remove("no such key");
  EXPECT_FALSE(prefs.has("LVL1"));
  EXPECT_EQ(prefs.get_int("LVL1", 9), 9);
  EXPECT_TRUE(prefs.has("LVL2"));

  prefs.clear();
  EXPECT_TRUE(prefs.all().empty());
  EXPECT_FALSE(prefs.has("Energy"));
  prefs.set_int("after", 1);  // still usable
  EXPECT_EQ(prefs.get_int("after"), 1);
  EXPECT_TRUE(log.lines().empty()) << everything(log);
}

INSTANTIATE_TEST_SUITE_P(Backings, PrefsStore, ::testing::Values(Backing::Memory, Backing::File),
                         [](const auto& info) {
                           return info.param == Backing::Memory ? "Memory" : "File";
                         });

// --- all-or-none commits -----------------------------------------------------

TEST_P(PrefsStore, ACommitLandsEveryWriteOfItsGroup) {
  // An existing value and new keys go into one group, so the commit has to both overwrite and
  // insert. PlayerCash goes from 1200 to 200 and then to 150 within the group.
  prefs.set_int("PlayerCash", 1200);
  engine::PrefTransaction buy;
  buy.set_int("PlayerCash", 200)
      .set_int("SERVER_PURCAHSED_WEAPON_ID1", 1)
      .set_float("Energy", 0.5f)
      .set_string("Date", "2026-01-01T00:00:00Z")
      .set_int("PlayerCash", 150);  // the later write of a key wins
  ASSERT_TRUE(prefs.commit(buy));
  EXPECT_EQ(prefs.all(), (std::map<std::string, PrefValue>{{"Date", "2026-01-01T00:00:00Z"},
                                                           {"Energy", 0.5f},
                                                           {"PlayerCash", 150},
                                                           {"SERVER_PURCAHSED_WEAPON_ID1", 1}}));
  EXPECT_TRUE(prefs.commit(engine::PrefTransaction{})) << "an empty group changes nothing";
  EXPECT_EQ(prefs.get_int("PlayerCash"), 150);
  EXPECT_TRUE(log.lines().empty()) << everything(log);
}

// A second connection to the same save, as another process would hold it.
class OtherConnection {
 public:
  explicit OtherConnection(const std::string& path) {
    sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr);
  }
  ~OtherConnection() { sqlite3_close_v2(db_); }
  int exec(const std::string& sql) {
    return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr);
  }

 private:
  sqlite3* db_ = nullptr;
};

struct FailedCommit {
  const char* name;
  // What the other connection does before the commit.
  const char* sql;
};

class PrefsFailedCommit : public ::testing::TestWithParam<FailedCommit> {};

// A group that cannot land whole leaves the save exactly as it was, whether
// it fails before its first write or after some writes went in.
TEST_P(PrefsFailedCommit, ChangesNothingAndSaysSo) {
  ScratchDir dir;
  const std::string path = dir.file("save.db");
  Log log;
  Prefs prefs;
  ASSERT_TRUE(prefs.open_file(path, log));
  prefs.set_int("PlayerCash", 1200);
  // This row has to exist before the commit, because the trigger in the second case fires only on
  // an update of PlayerCoins, not on an insert.
  prefs.set_int("PlayerCoins", 24);
  const auto before = prefs.all();

  OtherConnection other(path);
  // In both cases the SQL leaves something in place, an open write transaction or a trigger, and
  // it lasts until the two clean-up calls further down.
  ASSERT_EQ(other.exec(GetParam().sql), SQLITE_OK);
  engine::PrefTransaction buy;
  buy.set_int("PlayerCash", 200)
      .set_int("SERVER_PURCAHSED_WEAPON_ID1", 1)
      .set_int("PlayerCoins", 0);
  EXPECT_FALSE(prefs.commit(buy));
  EXPECT_EQ(prefs.all(), before);
  EXPECT_THAT(everything(log), ::testing::HasSubstr("nothing of the group was kept"));
  // One clean-up suits each cause, and the other has no effect: ROLLBACK with no transaction open
  // returns an error that isn't looked at, and the DROP has IF EXISTS.
  other.exec("ROLLBACK");
  other.exec("DROP TRIGGER IF EXISTS refuse");

  // The store goes on working, and what it keeps survives reopening.
  EXPECT_TRUE(prefs.commit(buy));
  prefs.use_memory();
  Prefs again;
  ASSERT_TRUE(again.open_file(path, log));
  EXPECT_EQ(again.get_int("PlayerCash"), 200);
  EXPECT_EQ(again.get_int("SERVER_PURCAHSED_WEAPON_ID1"), 1);
  EXPECT_EQ(again.get_int("PlayerCoins"), 0);
}

// BEGIN IMMEDIATE takes SQLite's single write lock at once, so the group fails before its first
// write. In the trigger case PlayerCash has become 200 and the weapon key is in when PlayerCoins
// is refused. RAISE(ABORT) undoes only the statement that failed, so the store must roll back the
// transaction itself to get 1200 back and drop the new key.
INSTANTIATE_TEST_SUITE_P(
    Causes, PrefsFailedCommit,
    ::testing::Values(
        FailedCommit{"FileLockedByAnotherWriter", "BEGIN IMMEDIATE"},
        // The first two writes go in; the third is refused, so they must be undone.
        FailedCommit{"RefusedMidway",
                     "CREATE TRIGGER refuse BEFORE UPDATE ON prefs WHEN NEW.key = 'PlayerCoins' "
                     "BEGIN SELECT RAISE(ABORT, 'refused'); END"}),
    [](const auto& info) { return std::string(info.param.name); });

// --- end of all-or-none commits ----------------------------------------------

TEST(PrefValueText, NumbersReadBackFromTheirText) {
  EXPECT_EQ(engine::to_string(PrefValue(-42)), "-42");
  EXPECT_EQ(std::stof(engine::to_string(PrefValue(0.1f))), 0.1f);
  EXPECT_EQ(engine::to_string(PrefValue(std::string("x"))), "x");
}

// --- the save file -------------------------------------------------------------

// A process that sets values and dies leaves them in the journal beside the file.
// With `bulk`, many pages are written and folded into the file first, so the
// journal then holds only the last set's pages.
void write_and_die(const std::string& path, bool bulk = false) {
  // The child ends with _exit, which runs no destructors, so the database is never closed and
  // SQLite doesn't fold the journal into the file as it would on the last close. The child reports
  // trouble by exit code, since a failed assertion there wouldn't reach the parent; 2 means the
  // open failed.
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    Log log;
    auto* prefs = new Prefs();  // never closed: the process just stops
    if (!prefs->open_file(path, log)) ::_exit(2);
    if (bulk) {
      // 300 values of 100 bytes make at least 30,000 bytes, which takes the main file past the
      // 8192 bytes that the journal case asks for.
      for (int i = 0; i < 300; ++i)
        prefs->set_string("key" + std::to_string(i), std::string(100, 'v'));
      prefs->checkpoint();
    }
    prefs->set_int("SurvMax", 31);
    prefs->set_string("Date", "2026-05-01T10:00:00Z");
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST(PrefsFile, ValuesAndTypesSurviveReopening) {
  ScratchDir dir;
  Log log;
  const std::string path = dir.file("save.db");
  {
    Prefs prefs;
    ASSERT_TRUE(prefs.open_file(path, log));
    EXPECT_EQ(prefs.path(), path);
    prefs.set_int("PlayerCoins", 24);
    prefs.set_float("Energy", 7.25f);
    prefs.set_string("LastPlayed", "2026-12-26T03:40:00Z");
    prefs.set_int("gone", 1);
    prefs.remove("gone");
  }
  Prefs again;
  ASSERT_TRUE(again.open_file(path, log));
  EXPECT_EQ(again.get_int("PlayerCoins", 0), 24);
  EXPECT_FLOAT_EQ(again.get_float("Energy", 0), 7.25f);
  EXPECT_EQ(again.get_string("LastPlayed"), "2026-12-26T03:40:00Z");
  EXPECT_FALSE(again.has("gone"));
  EXPECT_EQ(again.get_int("Energy", -1), -1);  // the type is kept on disk too
  EXPECT_TRUE(log.lines().empty()) << everything(log);
}

TEST(PrefsFile, ASetSurvivesTheProcessDyingRightAfter) {
  ScratchDir dir;
  const std::string path = dir.file("save.db");
  // The child makes no checkpoint, so opening the save has to recover these values from the
  // journal left beside it.
  write_and_die(path);
  Log log;
  Prefs prefs;
  ASSERT_TRUE(prefs.open_file(path, log));
  EXPECT_EQ(prefs.get_int("SurvMax"), 31);
  EXPECT_EQ(prefs.get_string("Date"), "2026-05-01T10:00:00Z");
}

// Each case leaves something at the save path that must not be used, and must not be lost.
struct BadSave {
  const char* name;
  std::function<void(const std::string& path)> make;
  const char* reason;  // as the log gives it
};

// A real save whose schema text is then edited in place (same length, so the
// file stays a sound database): a save that is sound SQLite but not ours.
void write_foreign_database(const std::string& path, const std::string& from,
                            const std::string& to) {
  {
    // Closing the store at the end of this scope folds the journal into the file, so the schema
    // text edited below is found there.
    Log log;
    Prefs prefs;
    ASSERT_TRUE(prefs.open_file(path, log));
    prefs.set_int("PlayerCash", 1);
  }
  ASSERT_EQ(from.size(), to.size());
  std::string bytes = read_bytes(path);
  std::size_t replaced = 0;
  // The search goes on from the same place after a replacement, so the new text must not contain
  // the old one, or the loop wouldn't end. All matches are changed because SQLite's schema holds a
  // table's name in several places that have to agree.
  for (auto at = bytes.find(from); at != std::string::npos; at = bytes.find(from, at)) {
    bytes.replace(at, from.size(), to);
    ++replaced;
  }
  ASSERT_GT(replaced, 0u);
  write_bytes(path, bytes);
}

// Runs SQL on a file directly, as another program (or a hand edit) would.
void run_sql(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
  // The message is copied and freed and the handle closed before the result is asserted, because a
  // failing ASSERT returns at once and would skip the clean-up.
  std::string why = error ? error : "";
  sqlite3_free(error);
  sqlite3_close(db);
  ASSERT_EQ(rc, SQLITE_OK) << why;
}

class PrefsBadSave : public ::testing::TestWithParam<BadSave> {};

TEST_P(PrefsBadSave, IsMovedAsideUnderADatedNameAndAFreshStoreIsUsed) {
  ScratchDir dir;
  const std::string path = dir.file("save.db");
  GetParam().make(path);
  // Taken before open_file touches anything, so the moved file can be compared byte for byte and a
  // journal is expected beside it only if there was one.
  const std::string before = read_bytes(path);
  const bool had_journal = fs::exists(path + "-wal");

  Log log;
  Prefs prefs;
  ASSERT_TRUE(prefs.open_file(path, log));

  EXPECT_TRUE(log.contains("Save file " + path + " cannot be used (" + GetParam().reason + ")"))
      << everything(log);
  EXPECT_TRUE(log.contains("starting a fresh store"));
  EXPECT_TRUE(prefs.all().empty());
  prefs.set_int("PlayerCoins", 24);

  std::vector<std::string> names = dir.names();
  std::vector<std::string> moved;
  for (const auto& n : names)
    if (is_dated_name(n)) moved.push_back(n);
  ASSERT_EQ(moved.size(), 1u) << ::testing::PrintToString(names);
  EXPECT_TRUE(read_bytes(dir.file(moved[0])) == before) << "the old file must be untouched";
  EXPECT_EQ(fs::exists(dir.file(moved[0]) + "-wal"), had_journal);
  EXPECT_TRUE(log.contains("moved aside to " + dir.file(moved[0])));

  // Opened while the first store is still open on the same path. Finding 24 shows that the fresh
  // store is a real file and not the memory fallback.
  Prefs reopened;
  ASSERT_TRUE(reopened.open_file(path, log));
  EXPECT_EQ(reopened.get_int("PlayerCoins"), 24);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrefsBadSave,
    ::testing::Values(
        BadSave{"GarbageBytes",
                [](const std::string& p) {
                  // A fixed formula gives the same junk in each run. It starts with byte 13, so it
                  // can't be taken for SQLite's header, which starts with readable text.
                  std::string junk;
                  for (int i = 0; i < 5000; ++i) junk += static_cast<char>((i * 7919 + 13) % 251);
                  write_bytes(p, junk);
                },
                "check: file is not a database"},
        // Its journal must go with it, or it would be replayed into the fresh file.
        BadSave{"GarbageWithAJournal",
                [](const std::string& p) {
                  // The bulk form matters: its pages are already in the file, so damage there
                  // isn't hidden by newer copies in the journal.
                  write_and_die(p, true);
                  ASSERT_TRUE(fs::exists(p + "-wal"));
                  std::string bytes = read_bytes(p);
                  ASSERT_GT(bytes.size(), 8192u);
                  // Starts after the first 4096 bytes to leave the header alone, so the file still
                  // passes for SQLite and fails only when its pages are checked. Bytes 4096, 4099,
                  // 4102 and so on are overwritten.
                  for (std::size_t i = 4096; i < bytes.size(); i += 3) bytes[i] = '\x5a';
                  write_bytes(p, bytes);
                },
                "check: database disk image is malformed"},
        BadSave{"TextFile", [](const std::string& p) { write_bytes(p, "PlayerCash=1200\n"); },
                "check: file is not a database"},
        BadSave{"DamagedPages",
                [](const std::string& p) {
                  {
                    Log log;
                    Prefs prefs;
                    ASSERT_TRUE(prefs.open_file(p, log));
                    for (int i = 0; i < 300; ++i)
                      prefs.set_string("key" + std::to_string(i), std::string(100, 'v'));
                  }
                  // Keep SQLite's header, scribble over the pages behind it.
                  std::string bytes = read_bytes(p);
                  ASSERT_GT(bytes.size(), 8192u);
                  for (std::size_t i = 4096; i < bytes.size(); i += 3) bytes[i] = '\x5a';
                  write_bytes(p, bytes);
                },
                "check: database disk image is malformed"},
        BadSave{
            "OtherColumns",
            [](const std::string& p) { write_foreign_database(p, "type INTEGER", "kind INTEGER"); },
            "schema: the prefs table has other columns"},
        BadSave{"SomeoneElsesTable",
                [](const std::string& p) { write_foreign_database(p, "prefs", "notes"); },
                "schema: not a preference file"},
        // Right columns, but no unique key: found out only by the statements,
        // which must be tried before the journal mode is switched (that
        // rewrites the file's header).
        BadSave{"KeysNotUnique",
                [](const std::string& p) {
                  // The file is made with SQLite's default journal mode, so a switch made too
                  // early would change its header and fail the byte comparison in the test.
                  run_sql(p,
                          "CREATE TABLE prefs (key TEXT, type INTEGER, value);"
                          "INSERT INTO prefs VALUES ('PlayerCoins', 0, 7000);");
                },
                "schema: SQL logic error (ON CONFLICT clause does not match any PRIMARY KEY or "
                "UNIQUE constraint)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PrefsFile, ASecondBadSaveInTheSameSecondDoesNotOverwriteTheFirst) {
  ScratchDir dir;
  const std::string path = dir.file("save.db");
  Log log;
  for (const char* junk : {"first junk", "second junk"}) {
    write_bytes(path, std::string(junk) + std::string(2000, '#'));
    Prefs prefs;
    ASSERT_TRUE(prefs.open_file(path, log));
  }
  std::vector<std::string> kept;
  // Only the prefix is matched, because two moves within one second can't both have the plain
  // dated name. Eleven characters tell the files apart: "first junk" has ten, so one padding sign
  // follows it, while "second junk" fills all eleven.
  for (const auto& n : dir.names())
    if (n.rfind("save.db.corrupt-", 0) == 0) kept.push_back(read_bytes(dir.file(n)).substr(0, 11));
  EXPECT_THAT(kept, ::testing::UnorderedElementsAre("first junk#", "second junk"));
}

TEST(PrefsFile, AnEmptyFileIsAFreshStoreNotACorruptOne) {
  ScratchDir dir;
  const std::string path = dir.file("save.db");
  // SQLite takes a file of zero bytes as a new, empty database, so there is nothing here to move
  // aside.
  write_bytes(path, "");
  Log log;
  Prefs prefs;
  ASSERT_TRUE(prefs.open_file(path, log));
  prefs.set_int("a", 1);
  EXPECT_EQ(prefs.get_int("a"), 1);
  EXPECT_EQ(dir.names().size(), 3u) << "save.db, -wal and -shm only";
  EXPECT_FALSE(log.contains("moved aside"));
}

TEST(PrefsFile, AnUnopenablePathFallsBackToMemoryAndSaysSo) {
  ScratchDir dir;
  // A folder with something in it stands where the second path expects a file; the check after the
  // loop shows it is still there.
  fs::create_directories(dir.file("folder.db/inside"));
  for (const std::string& path : {dir.file("no/such/folder/save.db"), dir.file("folder.db")}) {
    const auto before = dir.names();
    Log log;
    Prefs prefs;
    prefs.set_int("before", 1);
    EXPECT_FALSE(prefs.open_file(path, log)) << path;
    EXPECT_TRUE(log.contains("Save file " + path + " cannot be opened")) << path;
    EXPECT_TRUE(log.contains("kept in memory")) << path;
    EXPECT_EQ(prefs.path(), "");
    EXPECT_FALSE(prefs.has("before"));  // a fresh store, not the old one
    prefs.set_int("Energy", 3);
    EXPECT_EQ(prefs.get_int("Energy"), 3);
    EXPECT_EQ(dir.names(), before) << "nothing created, nothing moved";
  }
  EXPECT_TRUE(fs::is_directory(dir.file("folder.db/inside")));
}

TEST(PrefsFile, ASavedIntegerBeyond32BitsReadsAsTheDefaultWithOneLogLine) {
  ScratchDir dir;
  const std::string path = dir.file("save.db");
  {
    Log log;
    Prefs prefs;
    ASSERT_TRUE(prefs.open_file(path, log));
    prefs.set_int("PlayerCoins", 1);
    prefs.set_int("EscapeLevel", 4);
  }
  // 4294967301 is 2^32 + 5: it fits SQLite's 64-bit integers but not an int, and cutting it to 32
  // bits would give 5.
  run_sql(path, "UPDATE prefs SET value = 4294967301 WHERE key = 'PlayerCoins'");
  Log log;
  Prefs prefs;
  ASSERT_TRUE(prefs.open_file(path, log));
  // Not 5, as a wrapped read would give.
  EXPECT_EQ(prefs.get_int("PlayerCoins", 24), 24);
  EXPECT_EQ(prefs.get_int("PlayerCoins", 24), 24);
  // The full listing leaves the key out as well. With the two reads above that makes three
  // encounters with the bad value, and the count below allows one log line for them.
  EXPECT_FALSE(prefs.all().count("PlayerCoins"));
  EXPECT_EQ(prefs.get_int("EscapeLevel"), 4);
  int lines = 0;
  for (const auto& l : log.lines())
    if (l.text.find("\"PlayerCoins\" holds 4294967301") != std::string::npos) ++lines;
  EXPECT_EQ(lines, 1) << everything(log);
}

// A save the game may not write, or may not even read: whatever happens, the
// file stays exactly as it is, and a readable one is played from.
struct LockedSave {
  const char* name;
  mode_t mode;
  bool readable;
  const char* logged;
};

class PrefsLockedSave : public ::testing::TestWithParam<LockedSave> {};

TEST_P(PrefsLockedSave, IsLeftUntouchedAndNeverReplaced) {
  ScratchDir dir;
  const std::string path = dir.file("save.db");
  {
    Log log;
    Prefs prefs;
    ASSERT_TRUE(prefs.open_file(path, log));
    prefs.set_int("PlayerCoins", 5000);
    prefs.set_int("EscapeLevel", 12);
  }
  const std::string before = read_bytes(path);
  const auto names_before = dir.names();
  ASSERT_EQ(::chmod(path.c_str(), GetParam().mode), 0);
  // The folder stays open to all: only the file's own permission is in the way.
  ASSERT_EQ(::chmod(fs::path(path).parent_path().c_str(), 0777), 0);
  // EXPECT_EXIT runs its block in a child process, so giving up root there doesn't affect this
  // one. The child collects each mismatch in why, prints it with the log and ends with 1 if there
  // was one; 3 means that it couldn't change user. std::_Exit runs no destructors, so the child's
  // copy of dir doesn't delete the folder that is checked afterwards.
  const LockedSave c = GetParam();
  // Permissions bind only a user who is not root; the run is made as one.
  EXPECT_EXIT(
      {
        if (::geteuid() == 0 && ::setuid(65534) != 0) std::_Exit(3);
        Log log;
        Prefs prefs;
        bool wrote = prefs.open_file(path, log);
        std::string why;
        if (wrote) why += "open_file answered true; ";
        if (!log.contains(c.logged)) why += "log lacks '" + std::string(c.logged) + "'; ";
        if (log.contains("moved aside")) why += "moved aside; ";
        if (prefs.get_int("PlayerCoins") != (c.readable ? 5000 : 0)) why += "wrong coins; ";
        prefs.set_int("PlayerCoins", 1);  // kept for this run only
        if (prefs.get_int("PlayerCoins") != 1) why += "a set did not hold; ";
        std::fputs((why + everything(log)).c_str(), stderr);
        std::_Exit(why.empty() ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
  ::chmod(path.c_str(), 0644);
  // The mode had to go back to 0644 first: for a user who is not root, a file with mode 0000 would
  // read as empty here.
  EXPECT_TRUE(read_bytes(path) == before) << "the save must be untouched";
  EXPECT_EQ(dir.names(), names_before) << "nothing moved aside, nothing new";
}

// Mode 0444 lets the store read but not write, so it plays from the saved values; mode 0000 allows
// neither, so it starts from nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrefsLockedSave,
    ::testing::Values(LockedSave{"ReadOnly", 0444, true, "is read-only: playing from its values"},
                      LockedSave{"Unreadable", 0000, false, "it is left as it is"}),
    [](const auto& info) { return std::string(info.param.name); });

// --- in a running world ------------------------------------------------------------

TEST(PrefsInWorld, StartsInMemoryAndCheckpointsTheFileAtSceneLoads) {
  ScratchDir dir;
  const std::string path = dir.file("save.db");
  engine::World world{engine::WorldOptions{}};
  world.register_scene("Menu", 0, [](engine::World&) {});
  Prefs& prefs = world.service<Prefs>();
  prefs.set_int("PlayerCash", 5);
  EXPECT_EQ(prefs.get_int("PlayerCash"), 5);
  EXPECT_EQ(prefs.path(), "");

  ASSERT_TRUE(prefs.open_file(path, world.log()));
  EXPECT_FALSE(prefs.has("PlayerCash"));
  // 100 values of 400 bytes come to 40,000 bytes, so the growth of more than 20,000 asked for
  // below shows these rows reaching the main file.
  for (int i = 0; i < 100; ++i) prefs.set_string("k" + std::to_string(i), std::string(400, 'x'));
  // Committed pages sit in the journal until a checkpoint folds them into the file.
  auto before = fs::file_size(path);
  world.load_scene("Menu");
  // A frame is stepped before measuring, so the test holds whether the checkpoint comes in
  // load_scene or in the frame after it.
  world.step_frames(1);
  EXPECT_GT(fs::file_size(path), before + 20000);
  EXPECT_EQ(prefs.get_string("k99"), std::string(400, 'x'));
}

}  // namespace
