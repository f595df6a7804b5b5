#include "level_flow/level_records.h"

#include <fstream>
#include <sstream>

#include "core/constants.h"
#include "engine/resources/json.h"
#include "engine/resources/resources.h"
#include "engine/scene/world.h"

namespace {

// The records as last read, with the text they were read from. Every Next
// asks for them, and reading the same text again gives the same records, so
// only a changed file (or another one) is parsed again.
struct RecordsCache final : engine::Service {
  std::string file, text;
  LevelRecordsFile records;
};

std::optional<std::string> text_of(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void read_record(engine::JsonReader& r, LevelRecord& out) {
  r.optional("Title", out.Title);
  r.optional("Message1", out.Message1);
  r.optional("Objective", out.Objective);
  r.optional("Target", out.Target);
  r.optional("Intel", out.Intel);
  r.optional("Message2", out.Message2);
  r.optional("WinCaseMessage", out.WinCaseMessage);
  r.optional("FailCaseMessage", out.FailCaseMessage);
  r.optional("CashCost", out.CashCost);
  r.optional("EnergyCost", out.EnergyCost);
  r.optional("RecommendedGunId", out.RecommendedGunId);
  r.optional("MinimumXP", out.MinimumXP);
  r.field("LevelNumber", out.LevelNumber);
}

void read_episode(engine::JsonReader& r, LevelEpisode& out) {
  r.optional("EpisodeName", out.EpisodeName);
  r.optional("LevelToUnlockEpisode", out.LevelToUnlockEpisode);
  r.field("LevelData", out.LevelData, read_record);
}

}  // namespace

void read(engine::JsonReader& r, LevelRecordsFile& out) {
  r.field("EpisodeData", out.EpisodeData, read_episode);
}

namespace level_records {

std::optional<LevelRecord> find(engine::World& world, int level, const std::string& path) {
  engine::Resources& resources = world.service<engine::Resources>();
  RecordsCache& cache = world.service<RecordsCache>();
  const std::optional<std::string> file = resources.file_for(path);
  std::optional<std::string> text = file ? text_of(*file) : std::nullopt;
  if (!text || *file != cache.file || *text != cache.text) {
    // Read as before, with whatever it logs; only records that read cleanly are kept.
    std::optional<LevelRecordsFile> loaded = resources.load<LevelRecordsFile>(path);
    cache.file.clear();
    cache.text.clear();
    if (!loaded) return std::nullopt;
    cache.records = std::move(*loaded);
    // The load reads the file again: the records are kept against the text
    // only when the file still holds it, so an edit between the two reads
    // cannot pair one text with the other's records.
    if (text && text_of(*file) == text) {
      cache.file = *file;
      cache.text = std::move(*text);
    }
  }
  for (const LevelEpisode& episode : cache.records.EpisodeData)
    for (const LevelRecord& record : episode.LevelData)
      if (record.LevelNumber == level) return record;
  return std::nullopt;
}

void apply(const LevelRecord& record) {
  Constants::MissionTitle = record.Title;
  Constants::Objective = record.Objective;
  Constants::Target = record.Target;
  Constants::Intel = record.Intel;
  Constants::WinMessage = record.WinCaseMessage;
  Constants::FailMessage = record.FailCaseMessage;
  Constants::CashReward = record.CashCost;
  Constants::Level_Message = record.Message1;
  Constants::Level_XP = record.MinimumXP;
  Constants::Selected_Level = record.LevelNumber;
  Constants::CurrentLevelRequiresSniper = true;
}

}  // namespace level_records
