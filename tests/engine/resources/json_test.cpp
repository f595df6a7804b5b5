/*
 * Checks JSON handling in two layers: Json, a tree that answers defaults instead of failing, and
 * JsonReader, which fills C++ records from such a tree and gathers errors. Text goes through
 * Json::parse, whose result carries either a value or a message with the position. The reader then
 * walks the tree through the read() functions for Guard and Level, which name the fields and their
 * order. A failed field adds an error under its path and leaves the target as it was, so reading
 * goes on and the caller asks ok() at the end.
 */
#include "engine/resources/json.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using engine::Json;
using engine::JsonReader;
using engine::Vec3;

// A failed parse is recorded but doesn't stop the test: the caller then goes on with the null
// value that a failure yields.
Json parse_ok(const std::string& text) {
  auto r = Json::parse(text, "test");
  EXPECT_TRUE(r.ok) << r.error;
  return r.value;
}

// --- parsing -----------------------------------------------------------------------

struct ParseFailure {
  std::string text;
  // Lines and columns count from 1. In "[1, 2,, 3]" the second of the two commas is the seventh
  // character, hence 1:7.
  const char* where;  // "<source>:<line>:<column>"
};

class JsonParseFailure : public ::testing::TestWithParam<ParseFailure> {};

TEST_P(JsonParseFailure, NamesTheSourceLineAndColumn) {
  auto r = Json::parse(GetParam().text, "Levels/Lvl3.json");
  EXPECT_FALSE(r.ok);
  EXPECT_TRUE(r.value.is_null());
  // rfind with start 0 can match at the very beginning only, so this is a "starts with" test.
  EXPECT_EQ(r.error.rfind(std::string(GetParam().where) + ": ", 0), 0u) << r.error;
  // The reason follows, without the library's own prefix.
  EXPECT_EQ(r.error.find("json.exception"), std::string::npos) << r.error;
  // The ": " takes two of the extra characters, so the reason itself must have at least four.
  EXPECT_GT(r.error.size(), std::string(GetParam().where).size() + 5) << r.error;
}

// In the nesting case, six characters come before the first bracket, so column 262 is the 256th
// bracket. With the outer object counted, that is level 257, the first one refused. The brackets
// are balanced, so depth is the sole reason to fail.
INSTANTIATE_TEST_SUITE_P(Cases, JsonParseFailure,
                         ::testing::Values(
                             // A missing colon on the third line, at the value.
                             ParseFailure{"{\n  \"a\": 1,\n  \"b\" 2\n}", "Levels/Lvl3.json:3:7"},
                             ParseFailure{"[1, 2,, 3]", "Levels/Lvl3.json:1:7"},
                             ParseFailure{"", "Levels/Lvl3.json:1:1"},
                             ParseFailure{"{\"a\": 1}\n\nx", "Levels/Lvl3.json:3:1"},
                             ParseFailure{"{\n\n\n  \"a\": tru }", "Levels/Lvl3.json:4:11"},
                             // Numbers beyond double range, at the number's last digit.
                             ParseFailure{"{\"a\":\n 1e400}", "Levels/Lvl3.json:2:6"},
                             ParseFailure{"[0, -1E+999]", "Levels/Lvl3.json:1:11"},
                             // Nesting that would recurse the reader off its stack.
                             ParseFailure{
                                 "{\"a\": " + std::string(300, '[') + std::string(300, ']') + "}",
                                 "Levels/Lvl3.json:1:262"}));

// --- the tree ----------------------------------------------------------------------

TEST(Json, ReadsEveryKindAndAnswersDefaultsForTheWrongOne) {
  Json j = parse_ok(R"({"b": true, "i": 12, "f": 2.5, "s": "text", "a": [1, "x", null],
                        "o": {"k": 1}, "n": null})");
  EXPECT_TRUE(j.is_object());
  EXPECT_EQ(j.size(), 7u);
  EXPECT_TRUE(j["b"].as_bool());
  EXPECT_EQ(j["i"].as_int(), 12);
  EXPECT_TRUE(j["i"].is_integer());
  EXPECT_FALSE(j["f"].is_integer());
  EXPECT_FLOAT_EQ(j["f"].as_float(), 2.5f);
  EXPECT_FLOAT_EQ(j["i"].as_float(), 12.0f);
  EXPECT_EQ(j["s"].as_string(), "text");
  EXPECT_TRUE(j["n"].is_null());
  // Indexing gives null both for a member holding null and for one that isn't there; contains()
  // and find() tell them apart.
  EXPECT_TRUE(j.contains("n"));
  EXPECT_FALSE(j.contains("missing"));
  EXPECT_TRUE(j["missing"].is_null());
  EXPECT_FALSE(j.find("missing").has_value());

  // Wrong kinds answer the default rather than converting.
  EXPECT_EQ(j["s"].as_int(-1), -1);
  EXPECT_EQ(j["i"].as_string("d"), "d");
  EXPECT_TRUE(j["i"].as_bool(true));
  EXPECT_EQ(j["b"].as_int(-1), -1);
  EXPECT_EQ(j["a"].size(), 3u);
  // size() counts the children of arrays and objects, not the characters of a string.
  EXPECT_EQ(j["s"].size(), 0u);
  EXPECT_EQ(j["a"][1].as_string(), "x");
  // An index past the end, a number on an object and a key on an array all answer null, so lookups
  // can be chained without checks.
  EXPECT_TRUE(j["a"][3].is_null());
  EXPECT_TRUE(j["o"][0].is_null());
  EXPECT_TRUE(j["a"]["k"].is_null());
  EXPECT_EQ(j["o"]["k"].as_int(), 1);
}

TEST(Json, IteratesItemsAndMembersInOrder) {
  Json j = parse_ok(R"({"z": [3, 1, 2], "a": 1, "m": 2})");
  std::vector<std::string> keys;
  for (const auto& [key, value] : j.members()) keys.push_back(key);
  // Members come sorted by key, not in the order of the text, where z stands first. Array items
  // keep their own order.
  EXPECT_EQ(keys, (std::vector<std::string>{"a", "m", "z"}));
  std::vector<int> items;
  for (const Json& item : j["z"].items()) items.push_back(item.as_int());
  EXPECT_EQ(items, (std::vector<int>{3, 1, 2}));
  // The wrong kind gives an empty range, so a loop over it just doesn't run.
  EXPECT_TRUE(j["a"].items().empty());
  EXPECT_TRUE(j["z"].members().empty());
}

TEST(Json, APartKeepsItsDocumentAlive) {
  Json inner;
  {
    Json doc = parse_ok(R"({"guards": [{"name": "Gate"}]})");
    // doc goes out of scope before inner is read, so the part must share ownership of the tree and
    // not merely point into it.
    inner = doc["guards"][0];
  }
  EXPECT_EQ(inner["name"].as_string(), "Gate");
}

TEST(Json, DumpReadsBackTheSameTree) {
  const char* text = R"({"a":[1,2.5,"x\"y",null,true],"b":{"c":"\u00e9"}})";
  Json j = parse_ok(text);
  // Both sides end as compact dumps, so the layout chosen by dump(2) drops out and what is
  // compared is the content.
  EXPECT_EQ(j.dump(), parse_ok(j.dump(2)).dump());
  EXPECT_EQ(parse_ok(j.dump())["a"][2].as_string(), "x\"y");
  EXPECT_EQ(Json().dump(), "null");
}

TEST(Json, AsIntTruncatesAndClamps) {
  // Fractions are cut toward zero: -2.9 gives -2, where rounding down would give -3. Values
  // outside int stop at the nearest limit. 18446744073709551615 is the largest unsigned 64-bit
  // number, and a plain cast through a signed type would turn it into -1 rather than the maximum.
  struct Case {
    const char* text;
    int expected;
  } cases[] = {{"2.9", 2},
               {"-2.9", -2},
               {"1e20", std::numeric_limits<int>::max()},
               {"-1e20", std::numeric_limits<int>::min()},
               {"18446744073709551615", std::numeric_limits<int>::max()},
               {"-9223372036854775808", std::numeric_limits<int>::min()},
               {"-2147483648", std::numeric_limits<int>::min()}};
  for (const auto& c : cases)
    EXPECT_EQ(parse_ok(std::string("[") + c.text + "]")[0].as_int(), c.expected) << c.text;
}

// --- the record reader ---------------------------------------------------------------

enum class Drop { None = 0, Time = 1, Health = 2 };

// The initial values matter: they are what a guard keeps when an optional field is absent, such as
// health 100.
struct Guard {
  std::string name;
  int health = 100;
  Vec3 spawn;
  Drop drop = Drop::None;
  std::vector<Vec3> patrol;
};

struct Level {
  bool isEscapeLevel = false;
  float timeLimit = 120;
  std::vector<int> stars;
  std::vector<Guard> guards;
};

// The reader calls this for each element of Level's guards. It is found through Guard's own
// namespace, so it has to stay beside the type.
void read(JsonReader& r, Guard& g) {
  r.field("name", g.name).optional("health", g.health).field("spawn", g.spawn);
  // The value may be a listed name or its number: "TIME" and 1 both mean Drop::Time. An absent
  // drop is no error and keeps the old value, but a number outside the list, such as 5, is
  // refused.
  r.enumeration("drop", g.drop, {{"NONE", 0}, {"TIME", 1}, {"HEALTH", 2}});
  r.optional("patrol", g.patrol);
}

void read(JsonReader& r, Level& l) {
  r.field("isEscapeLevel", l.isEscapeLevel);
  r.optional("timeLimit", l.timeLimit);
  r.optional("stars", l.stars);
  r.field("guards", l.guards);
}

TEST(JsonReader, ReadsARecordWithNestedRecordsVectorsAndEnumerations) {
  // A Vec3 may be an array of three numbers or an object with x, y and z, and the patrol list
  // mixes both. The timeLimit inside the second guard is not a Guard field and passes without an
  // error.
  Json j = parse_ok(R"({
    "isEscapeLevel": true, "stars": [1, 3],
    "guards": [
      {"name": "Gate", "health": 150, "spawn": [1, 0, -2.5], "drop": "TIME",
       "patrol": [[0, 0, 0], {"x": 4, "y": 0, "z": 4}]},
      {"name": "Yard", "spawn": {"x": -3, "y": 1, "z": 8}, "drop": 2, "timeLimit": null}
    ]})");
  Level level;
  JsonReader r(j, "Lvl3");
  read(r, level);
  ASSERT_TRUE(r.ok()) << r.error();
  EXPECT_TRUE(level.isEscapeLevel);
  EXPECT_FLOAT_EQ(level.timeLimit, 120);  // missing optional keeps the default
  EXPECT_EQ(level.stars, (std::vector<int>{1, 3}));
  // Stops the test here if the count is wrong, since the lines below index into the list.
  ASSERT_EQ(level.guards.size(), 2u);
  EXPECT_EQ(level.guards[0].health, 150);
  EXPECT_EQ(level.guards[0].spawn, Vec3(1, 0, -2.5f));
  EXPECT_EQ(level.guards[0].drop, Drop::Time);
  ASSERT_EQ(level.guards[0].patrol.size(), 2u);
  EXPECT_EQ(level.guards[0].patrol[1], Vec3(4, 0, 4));
  EXPECT_EQ(level.guards[1].health, 100);
  EXPECT_EQ(level.guards[1].spawn, Vec3(-3, 1, 8));
  EXPECT_EQ(level.guards[1].drop, Drop::Health);
}

TEST(JsonReader, CollectsEveryErrorWithItsPathAndKeepsOldValues) {
  Json j = parse_ok(R"({
    "timeLimit": "soon", "stars": [1, 2.5],
    "guards": [
      {"name": "Gate", "spawn": [0, 0, 0]},
      {"name": "Yard", "spawn": [0, 0, 0]},
      {"name": 7, "health": "lots", "spawn": [1, 2], "drop": "SHOES"},
      {"name": "Roof", "spawn": {"x": 1, "z": "2"}, "drop": 5, "patrol": [[0, 0, 0], 3]},
      "not a guard"
    ]})");
  Level level;
  // Differs from the default of 120, so the last check can tell a value left alone from one reset
  // to the default.
  level.timeLimit = 60;
  JsonReader r(j, "LevelDetails_Harlune/Lvl3");
  read(r, level);
  EXPECT_FALSE(r.ok());
  const std::string p = "LevelDetails_Harlune/Lvl3: ";
  // Errors follow the order of the calls in read(), not of the text, and indices count from 0. A
  // Vec3 array of the wrong length is one error, while an object reports each bad component. The
  // last guard, being a string, gives one error instead of one per missing field.
  const std::vector<std::string> expected{
      p + "isEscapeLevel: missing",
      p + "timeLimit: expected a number, found a string",
      p + "stars[1]: expected an integer, found 2.5",
      p + "guards[2].name: expected a string, found a number",
      p + "guards[2].health: expected a number, found a string",
      p + "guards[2].spawn: expected 3 numbers, found 2",
      p + "guards[2].drop: unknown value \"SHOES\" (expected one of NONE, TIME, HEALTH)",
      p + "guards[3].spawn.y: missing",
      p + "guards[3].spawn.z: expected a number, found a string",
      p + "guards[3].drop: unknown value 5 (expected one of NONE, TIME, HEALTH)",
      p + "guards[3].patrol[1]: expected an array or an object, found a number",
      p + "guards[4]: expected an object, found a string",
  };
  EXPECT_EQ(r.errors(), expected);
  std::string joined;
  // Newlines go between the messages, with none after the last.
  for (const auto& e : expected) joined += (joined.empty() ? "" : "\n") + e;
  EXPECT_EQ(r.error(), joined);
  EXPECT_FLOAT_EQ(level.timeLimit, 60);  // a field that failed keeps its value
}

TEST(JsonReader, CallbacksReadRecordsAndListsOfRecords) {
  Json j = parse_ok(R"({"boss": {"name": "Warden"}, "guards": [{"name": "A"}, {"name": 1}]})");
  Guard boss;
  std::vector<Guard> guards;
  // A callback takes the place of read() for Guard, so the missing spawn, required there, is not
  // reported here.
  auto name_only = [](JsonReader& g, Guard& out) { g.field("name", out.name); };
  JsonReader r(j, "Lvl1");
  r.required("boss", boss, name_only).field("guards", guards, name_only);
  EXPECT_EQ(boss.name, "Warden");
  // The element whose name failed still takes its place in the list, so indices match those of the
  // document.
  ASSERT_EQ(guards.size(), 2u);
  EXPECT_EQ(guards[0].name, "A");
  EXPECT_EQ(r.error(), "Lvl1: guards[1].name: expected a string, found a number");

  Guard missing;
  JsonReader r2(j, "Lvl1");
  // An absent optional record passes in silence, while field() reports one.
  r2.optional("sidekick", missing, name_only).field("henchman", missing, name_only);
  EXPECT_EQ(r2.error(), "Lvl1: henchman: missing");
}

TEST(JsonReader, ANonObjectIsReportedOnce) {
  Json j = parse_ok("[1, 2]");
  Level level;
  JsonReader r(j, "Lvl1");
  read(r, level);
  // Level has two required fields, which could each be reported missing. The wrong kind of root is
  // named instead, and with no field path after the source.
  EXPECT_EQ(r.errors(), (std::vector<std::string>{"Lvl1: expected an object, found an array"}));
}

TEST(JsonReader, NumbersOutOfRangeAreErrorsNotWraparounds) {
  // 3000000000 is above the int limit of 2147483647, and 1e300 is far beyond what a float holds.
  // 4.0 goes into an int because nothing is lost, unlike the 2.5 refused among the stars earlier.
  Json j = parse_ok(R"({"i": 3000000000, "f": 1e300, "whole": 4.0})");
  int i = 1, whole = 0;
  float f = 1;
  JsonReader r(j, "x");
  r.field("i", i).field("f", f).field("whole", whole);
  EXPECT_EQ(r.errors(), (std::vector<std::string>{"x: i: integer out of range: 3000000000",
                                                  "x: f: number out of range: 1e+300"}));
  // The targets start at 1, so a value clamped, wrapped or zeroed would show.
  EXPECT_EQ(i, 1);
  EXPECT_FLOAT_EQ(f, 1);
  EXPECT_EQ(whole, 4);
}

}  // namespace
