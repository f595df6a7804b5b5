// The escape levels as the level screen shows them: each level's record with
// its lock and selection marks, grouped in chapters of levels ("episodes").
#pragma once

#include <string>
#include <vector>

#include "level_flow/level_records.h"

struct OrvantLevelData : LevelRecord {
  // Recomputed from the saved escape level each time a chapter is built.
  bool IsLocked = false;
  bool IsSelected = false;
};

struct OrvantLevelInfo {
  std::string EpisodeName;
  // The number of levels before this chapter: its windows count from here.
  int LevelToUnlockEpisode = 10;
  std::vector<OrvantLevelData> LevelData;
};
