// The level records of the escape episodes (title, texts, rewards), read
// from the packaged resources. The menu's level screen and the result
// screen's Next copy a level's record into Constants, so a level never shows
// another level's texts.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {
class JsonReader;
class World;
}  // namespace engine

struct LevelRecord {
  std::string Title, Message1, Objective, Target, Intel, Message2;
  std::string WinCaseMessage, FailCaseMessage;
  int CashCost = 0;
  int EnergyCost = 0;
  int RecommendedGunId = 0;
  int MinimumXP = 0;
  int LevelNumber = 0;
};

struct LevelEpisode {
  std::string EpisodeName;
  int LevelToUnlockEpisode = 10;
  std::vector<LevelRecord> LevelData;
};

struct LevelRecordsFile {
  std::vector<LevelEpisode> EpisodeData;
};

void read(engine::JsonReader& r, LevelRecordsFile& out);

namespace level_records {

// Resource path of the records file.
inline const std::string kPath = "LevelRecords";

// The record whose LevelNumber is `level`; empty when the file is missing,
// broken (logged) or has no such level.
std::optional<LevelRecord> find(engine::World& world, int level, const std::string& path = kPath);

// Copies a record into Constants as choosing the level on the level screen does.
void apply(const LevelRecord& record);

}  // namespace level_records
