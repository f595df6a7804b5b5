/*
 * Looks up chapters by index and builds them from the level records file. FromRecords starts from
 * an empty list, so a failed load returns no chapters.
 */
#include "menus/orvant_episode_info.h"

#include "engine/resources/resources.h"
#include "engine/scene/world.h"

// The pointer leads into EpisodeData itself, so it must not be kept across a change that resizes
// or replaces that vector.
OrvantLevelInfo* OrvantEpisodeInfo::episode(int index) {
  if (index < 0 || index >= static_cast<int>(EpisodeData.size())) return nullptr;
  return &EpisodeData[static_cast<std::size_t>(index)];
}

const OrvantLevelInfo* OrvantEpisodeInfo::episode(int index) const {
  return const_cast<OrvantEpisodeInfo*>(this)->episode(index);
}

std::vector<OrvantLevelInfo> OrvantEpisodeInfo::FromRecords(engine::World& world,
                                                            const std::string& path) {
  std::vector<OrvantLevelInfo> out;
  std::optional<LevelRecordsFile> file =
      world.service<engine::Resources>().load<LevelRecordsFile>(path);
  if (!file) return out;
  for (const LevelEpisode& source : file->EpisodeData) {
    OrvantLevelInfo& episode = out.emplace_back();
    episode.EpisodeName = source.EpisodeName;
    episode.LevelToUnlockEpisode = source.LevelToUnlockEpisode;
    for (const LevelRecord& record : source.LevelData) {
      OrvantLevelData& level = episode.LevelData.emplace_back();
      // Assigns the LevelRecord part alone; IsLocked and IsSelected keep their false defaults.
      static_cast<LevelRecord&>(level) = record;
    }
  }
  return out;
}
