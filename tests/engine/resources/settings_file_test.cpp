/*
 * Checks how load_settings_file fills Settings from a JSON file and what it writes to the Log.
 * Each load gets a fresh Settings and Log, so the values and messages found belong to that one
 * file. An unknown key is logged and skipped while the load still succeeds. A missing file, broken
 * JSON, a root that is not an object or a value of the wrong type makes the call answer false and
 * leaves the settings untouched.
 */
#include "engine/resources/settings_file.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/scene/settings.h"

namespace {

using engine::Log;
using engine::Settings;

std::string data(const char* name) {
  return std::string(VOSTRAND_TEST_DATA "/settings/") + name;
}

TEST(SettingsFile, EveryKeyIsEmptyOrOffUntilSet) {
  Settings s;
  // kKeys ends with a null pointer, which stops the loop. A new boolean key has to be named in the
  // condition below to be read with get_bool.
  for (const char* const* k = Settings::kKeys; *k; ++k) {
    if (std::string(*k) == "devMode" || std::string(*k) == "clearPrefs")
      EXPECT_FALSE(s.get_bool(*k)) << *k;
    else
      EXPECT_EQ(s.get(*k), "") << *k;
  }
}

TEST(SettingsFile, LoadsEveryKnownKey) {
  Settings s;
  Log log;
  ASSERT_TRUE(engine::load_settings_file(data("full.json"), s, log));
  EXPECT_EQ(s.get("crossPromotionBaseUrl"), "https://promo.example.test");
  EXPECT_EQ(s.get("appId"), "com.example.vostrand");
  EXPECT_EQ(s.get("privacyUrl"), "https://example.test/privacy");
  EXPECT_EQ(s.get("promoRecordUrl"), "https://promo.example.test/record");
  EXPECT_EQ(s.get("storeUrl"), "https://store.example.test/vostrand");
  EXPECT_EQ(s.get("moreGamesUrl"), "https://store.example.test/developer");
  EXPECT_EQ(s.get("leaderboardCoins"), "board_coins");
  EXPECT_EQ(s.get("leaderboardSurvival"), "board_survival");
  EXPECT_TRUE(s.get_bool("devMode"));
  EXPECT_FALSE(s.get_bool("clearPrefs"));
  EXPECT_TRUE(log.lines().empty());
}

TEST(SettingsFile, UnknownKeysAreLoggedAndIgnored) {
  Settings s;
  Log log;
  ASSERT_TRUE(engine::load_settings_file(data("unknown_key.json"), s, log));
  EXPECT_TRUE(log.contains("unknown key \"adminPassword\" ignored"));
  EXPECT_FALSE(log.contains("\"ignored\""));  // the value is never echoed
  EXPECT_FALSE(s.has("adminPassword"));
  EXPECT_EQ(s.get("appId"), "com.example.vostrand");
  EXPECT_TRUE(s.get_bool("devMode"));
}

TEST(SettingsFile, FailuresAreClearAndChangeNothing) {
  struct Case {
    const char* file;
    // Each of these fragments must appear in the log. wrong_type.json lists two, so reading has to
    // go on past the first bad value to report the second.
    std::vector<std::string> logged;
  } cases[] = {
      {"wrong_type.json",
       {"\"storeUrl\" expected a string, found a number",
        "\"devMode\" expected a boolean, found a string"}},
      {"bad_json.json", {"Settings file is not valid JSON: " + data("bad_json.json") + ":3:"}},
      {"not_object.json", {"expected an object, found an array"}},
      // Beyond double range: refused with its place, never thrown out of the reader.
      {"huge_number.json",
       {"Settings file is not valid JSON: " + data("huge_number.json") + ":2:", "1e400"}},
      {"no_such_file.json", {"Settings file not found: " + data("no_such_file.json")}},
  };
  for (const auto& c : cases) {
    Settings s;
    Log log;
    EXPECT_FALSE(engine::load_settings_file(data(c.file), s, log)) << c.file;
    for (const auto& text : c.logged) EXPECT_TRUE(log.contains(text)) << c.file << ": " << text;
    // Not even the keys that were fine.
    EXPECT_EQ(s.all(), Settings().all()) << c.file;
  }
}

}  // namespace
